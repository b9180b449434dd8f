/*
 * Renders an SVG into a new image, stretched to the requested size without keeping its
 * proportions.
 */
#include "platform/picture_drawing.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {

QImage DrawPicture(const QString& svg, QSize pixels) {
    QSvgRenderer picture(svg);
    if (!picture.isValid() || pixels.isEmpty()) return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage is uninitialised, so pixels the picture leaves uncovered would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace platform
