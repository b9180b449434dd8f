/*
 * Gives a button an Alt shortcut and moves keyboard focus off controls that have gone from the
 * screen. An event filter on the window and its descendants notes a hide and queues one check,
 * which later walks the focus chain for a replacement. The descendants are gathered once, so
 * KeepFocusOnScreen has to be called after the controls exist.
 */
#include "platform/keyboard_access.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

bool TakesTabFocus(const QWidget* control) {
    return control->isVisible() && control->isEnabled() &&
           (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// Watches the hiding of the window's controls. The check waits until the event that hid them
// is done, as an operation hides one frame and shows the next.
class FocusKeeper : public QObject {
  public:
    explicit FocusKeeper(QWidget& window) : QObject(&window), window_(&window) {
        window.installEventFilter(this);
        for (QWidget* child : window.findChildren<QWidget*>()) child->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Hiding a frame sends Hide to its visible children too; the flag folds that burst into
        // one check.
        if (event->type() == QEvent::Hide && !checkQueued_) {
            checkQueued_ = true;
            QMetaObject::invokeMethod(
                this, [this] { Check(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void Check() {
        checkQueued_ = false;
        if (!window_ || !window_->isVisible()) return;
        QWidget* focused = window_->focusWidget();
        // isVisible is also false when just an ancestor is hidden, so focus inside a hidden frame
        // is moved as well.
        if (!focused || focused == window_ || focused->isVisible()) return;
        for (QWidget* next = window_->nextInFocusChain(); next && next != window_;
             next = next->nextInFocusChain()) {
            if (TakesTabFocus(next) && next->window() == window_) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        window_->setFocus(Qt::OtherFocusReason);
    }

    QPointer<QWidget> window_;
    bool checkQueued_ = false;
};

}  // namespace

// Call it after the caption is set: setText replaces the shortcut with the caption's own mnemonic,
// or with none.
void SetAccessKey(QAbstractButton& button, char letter) {
    button.setShortcut(QKeySequence(QString("Alt+") + QLatin1Char(letter)));
}

void KeepFocusOnScreen(QWidget& window) {
    new FocusKeeper(window);
}

}  // namespace platform
