#include "platform/scaled_style.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

#include "platform/screen_scale.h"
#include "platform/side_window.h"
#include "platform/window.h"

namespace platform {

namespace {

// In one of the program's windows or side windows, or in a message box over one.
bool InProgramWindow(const QWidget* widget) {
    if (widget == nullptr) return false;
    const QWidget* window = widget->window();
    if (qobject_cast<const Window*>(window) != nullptr || InSideWindow(*window)) return true;
    const QWidget* owner = window->parentWidget();
    return owner != nullptr && (qobject_cast<const Window*>(owner->window()) != nullptr ||
                                InSideWindow(*owner->window()));
}

}  // namespace

ScaledStyle::ScaledStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (size <= 0 || !InProgramWindow(widget)) return size;
    // A side window may be drawn below the program's scale, to fit its screen.
    if (InSideWindow(*widget))
        return static_cast<int>(std::lround(size * SideWindowScale(*widget)));
    return ScaledPixels(size);
}

void UseStyleForScreenScale() {
    const QStyle* current = QApplication::style();
    if (ScreenScale() != kSmallestScale) {
        if (qobject_cast<const ScaledStyle*>(current) == nullptr)
            QApplication::setStyle(new ScaledStyle);
        return;
    }
    if (current->name() != QLatin1String("fusion")) QApplication::setStyle("Fusion");
}

}  // namespace platform
