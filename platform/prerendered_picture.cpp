/*
 * Serves a picture from raw pixels in the resources, or draws the SVG when no usable copy of that
 * exact size is stored. PictureAt takes a null image from PrerenderedPicture, whatever its cause,
 * as the signal to draw.
 */
#include "platform/prerendered_picture.h"

#include <QResource>

#include "platform/picture_drawing.h"

namespace platform {

namespace {

constexpr int kBytesPerPixel = 4;

void ReleaseBytes(void* bytes) {
    delete static_cast<QByteArray*>(bytes);
}

}  // namespace

QString PrerenderedName(const QString& svg, QSize pixels) {
    const QString stem = svg.endsWith(QLatin1String(".svg")) ? svg.chopped(4) : svg;
    return QStringLiteral("%1-%2x%3.argb32").arg(stem).arg(pixels.width()).arg(pixels.height());
}

QImage PrerenderedPicture(const QString& svg, QSize pixels) {
    if (pixels.isEmpty()) return {};
    const QResource stored(PrerenderedName(svg, pixels));
    if (!stored.isValid()) return {};
    // The image keeps the unpacked bytes rather than a copy of them.
    auto* bytes = new QByteArray(stored.uncompressedData());
    const qsizetype rowBytes = qsizetype{pixels.width()} * kBytesPerPixel;
    // QImage cannot check the buffer's length, so a short one would be read past its end. 315 x
    // 350 needs 1260 * 350 = 441000 bytes.
    if (bytes->size() != rowBytes * pixels.height()) {
        delete bytes;
        return {};
    }
    return QImage(reinterpret_cast<const uchar*>(bytes->constData()), pixels.width(),
                  pixels.height(), rowBytes, QImage::Format_ARGB32_Premultiplied, ReleaseBytes,
                  bytes);
}

QImage PictureAt(const QString& svg, QSize pixels) {
    QImage stored = PrerenderedPicture(svg, pixels);
    return stored.isNull() ? DrawPicture(svg, pixels) : stored;
}

}  // namespace platform
