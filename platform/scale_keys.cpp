#include "platform/scale_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/window.h"

namespace platform {

namespace {

ScaleKey WithControl(int key) {
    switch (key) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:  // the plus key without Shift
            return ScaleKey::kLarger;
        case Qt::Key_Minus:
        case Qt::Key_Underscore:  // the minus key with Shift
            return ScaleKey::kSmaller;
        case Qt::Key_0:
            return ScaleKey::kFit;
        default:
            return ScaleKey::kNone;
    }
}

// The top-level window of a receiver that is one of the program's own windows.
bool InProgramWindow(QObject* receiver) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    return widget != nullptr && qobject_cast<Window*>(widget->window()) != nullptr;
}

}  // namespace

ScaleKey ScaleKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers others =
        event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (others == Qt::NoModifier) {
        if (event.key() == Qt::Key_F11) return ScaleKey::kFullScreen;
        if (event.key() == Qt::Key_Escape) return ScaleKey::kLeaveFullScreen;
        return ScaleKey::kNone;
    }
    if (others == Qt::ControlModifier) return WithControl(event.key());
    return ScaleKey::kNone;
}

ScaleKeyWatch::ScaleKeyWatch(std::function<void(ScaleKey)> onKey) : onKey_(std::move(onKey)) {
    QCoreApplication::instance()->installEventFilter(this);
}

ScaleKeyWatch::~ScaleKeyWatch() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool ScaleKeyWatch::eventFilter(QObject* receiver, QEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // The release is taken too, so no control sees half of the key.
    if (!press && event->type() != QEvent::KeyRelease) return false;
    const ScaleKey key = ScaleKeyOf(*static_cast<QKeyEvent*>(event));
    if (key == ScaleKey::kNone || !InProgramWindow(receiver)) return false;
    if (press && onKey_) onKey_(key);
    return true;
}

}  // namespace platform
