/*
 * Positions, names, paints and stacks widgets for layouts measured in twips. Place, SetTop and
 * SetLeft record the twips on the widget before moving it in pixels, and Placement reads those
 * records back, so rounding does not build up when a value is read, changed and set again. The
 * functions keep no state of their own; what they remember lives in the widget's properties.
 */
#include "platform/control.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

#include "platform/surface.h"
#include "platform/window.h"

namespace platform {

namespace {

void Record(QWidget& control, const char* property, int twips) {
    control.setProperty(property, twips);
}

// The pixel value is used only when nothing was recorded. A move or resize made directly through
// Qt does not update the record, so Placement would go on returning the older twips.
int Recorded(const QWidget& control, const char* property, int pixels) {
    const QVariant value = control.property(property);
    return value.isValid() ? value.toInt() : PixelsToTwips(pixels);
}

// Decides which controls StackFrontToBack sends behind the rest; a new kind that belongs there
// must be added here.
bool DrawnOnSurface(QWidget* control) {
    return qobject_cast<Shape*>(control) != nullptr || qobject_cast<Line*>(control) != nullptr ||
           qobject_cast<Image*>(control) != nullptr || qobject_cast<Label*>(control) != nullptr;
}

}  // namespace

void Place(QWidget& control, const TwipRect& twips) {
    Record(control, "twipLeft", twips.left);
    Record(control, "twipTop", twips.top);
    Record(control, "twipWidth", twips.width);
    Record(control, "twipHeight", twips.height);
    // The origin is in pixels and is added after conversion, so the recorded twips stay relative
    // to the layout.
    const QPoint origin = LayoutOriginOf(control);
    control.setGeometry(origin.x() + TwipsToPixels(twips.left),
                        origin.y() + TwipsToPixels(twips.top), TwipsToPixels(twips.width),
                        TwipsToPixels(twips.height));
}

void SetTop(QWidget& control, int twips) {
    Record(control, "twipTop", twips);
    // The current x is reused as it is, so changing the top cannot shift the control sideways by
    // rounding.
    control.move(control.x(), LayoutOriginOf(control).y() + TwipsToPixels(twips));
}

void SetLeft(QWidget& control, int twips) {
    Record(control, "twipLeft", twips);
    control.move(LayoutOriginOf(control).x() + TwipsToPixels(twips), control.y());
}

// Each value is looked up separately: after SetTop(control, 1200) alone, the top reads 1200 while
// the other three are converted from pixels.
TwipRect Placement(const QWidget& control) {
    return {Recorded(control, "twipLeft", control.x()), Recorded(control, "twipTop", control.y()),
            Recorded(control, "twipWidth", control.width()),
            Recorded(control, "twipHeight", control.height())};
}

void Name(QWidget& control, const std::string& name) {
    control.setObjectName(QString::fromStdString(name));
}

void Name(QWidget& control, const std::string& group, int index) {
    control.setObjectName(QString::fromStdString(group + "(" + std::to_string(index) + ")"));
}

void Show(QWidget& control) {
    control.show();
}
void Hide(QWidget& control) {
    control.hide();
}
bool IsShown(const QWidget& control) {
    return !control.isHidden();
}
void Enable(QWidget& control, bool enabled) {
    control.setEnabled(enabled);
}
void Focus(QWidget& control) {
    control.setFocus(Qt::OtherFocusReason);
}

void PaintNow(QWidget& control) {
    control.repaint();
}

void PaintWaitingChanges(QWidget& control) {
    // The marked changes wait as one posted update request of the top-level window; sending
    // it now paints only them, and handles no input on the way.
    QCoreApplication::sendPostedEvents(control.window(), QEvent::UpdateRequest);
}

// Links neighbours pair by pair, in list order as Qt requires. A null entry is skipped and the
// chain closes over it: a, null, b links a to b. Every listed control becomes a tab stop, so
// SkipTabStop on one of them has to come afterwards.
void SetTabOrder(const std::vector<QWidget*>& byTabIndex) {
    QWidget* previous = nullptr;
    for (QWidget* control : byTabIndex) {
        if (control == nullptr) continue;
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void SkipTabStop(QWidget& control) {
    control.setFocusPolicy(Qt::ClickFocus);
}

// For the list key, label, box, raising gives key, label, box from the front, and lowering the
// label then gives key, box, label. Siblings not listed end up behind the listed controls but in
// front of the lowered ones.
void StackFrontToBack(const std::vector<QWidget*>& frontToBack) {
    // Raising from the back forward leaves the first listed on top.
    for (auto it = frontToBack.rbegin(); it != frontToBack.rend(); ++it) {
        if (*it != nullptr) (*it)->raise();
    }
    // Each lower() goes beneath all before it, so lowering in list order keeps the surface
    // controls' own front-to-back order while putting all of them behind the rest.
    for (QWidget* control : frontToBack) {
        if (control != nullptr && DrawnOnSurface(control)) control->lower();
    }
}

}  // namespace platform
