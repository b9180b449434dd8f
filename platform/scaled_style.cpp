#include "platform/scaled_style.h"

#include <QApplication>
#include <QWidget>

#include "platform/screen_scale.h"
#include "platform/window.h"

namespace platform {

ScaledStyle::ScaledStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    const bool ours = widget != nullptr && qobject_cast<const Window*>(widget->window()) != nullptr;
    return ours && size > 0 ? ScaledPixels(size) : size;
}

void UseScaledStyle() {
    if (qobject_cast<ScaledStyle*>(QApplication::style()) != nullptr) return;
    QApplication::setStyle(new ScaledStyle);
}

}  // namespace platform
