/*
 * Paints the face in two fills: the border colour over the whole rectangle, then the blue over the
 * same rectangle shrunk by the scaled border on each side.
 */
#include "platform/emphasis.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include "platform/screen_scale.h"

namespace platform {

namespace {

const QColor kEmphasisFace(0, 0, 128);
const QColor kEmphasisBorder(0, 0, 0);
constexpr int kBorderWidth = 4;  // layout pixels

}  // namespace

void PaintEmphasisedFace(QPainter& painter, const QRect& face) {
    const int border = ScaledPixels(kBorderWidth);
    painter.fillRect(face, kEmphasisBorder);
    painter.fillRect(face.adjusted(border, border, -border, -border), kEmphasisFace);
}

}  // namespace platform
