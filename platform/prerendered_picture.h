// The pictures drawn when the program was built, at the sizes they are usually shown at: an
// SVG of the resources drawn at WIDTH x HEIGHT device pixels lies beside it as raw
// premultiplied ARGB32 ("logo.svg" beside "logo-315x350.argb32"), which the resource compiler
// compresses. Reading one back costs a small part of drawing the SVG, or of decoding a PNG,
// and does not touch QtSvg; a size the build did not store is drawn from the SVG, the same
// way the build drew it (platform/picture_drawing.h).
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// Where the build stores `svg` drawn at `pixels`.
QString PrerenderedName(const QString& svg, QSize pixels);
// The stored drawing; a null image when none of that size was stored.
QImage PrerenderedPicture(const QString& svg, QSize pixels);
// The stored drawing when there is one, else the SVG drawn at that size.
QImage PictureAt(const QString& svg, QSize pixels);

}  // namespace platform
