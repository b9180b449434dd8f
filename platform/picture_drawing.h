// An SVG picture drawn to fill a size in device pixels: antialiased, on transparent, as raw
// premultiplied ARGB32. The build draws the pictures' usual sizes with it
// (tools/prerender_picture) and the program draws any other size with it, so a stored
// picture and a drawn one are the same pixels. Needs QtSvg and nothing of the program.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform {

// A null image when the SVG cannot be read or the size is empty.
QImage DrawPicture(const QString& svg, QSize pixels);

}  // namespace platform
