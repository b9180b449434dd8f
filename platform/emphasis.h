// The emphasised face of a 3-D button or panel: a strong dark blue inside a thick black border,
// which stands out from the light grey keys by its lightness alone (a contrast of about 9 : 1),
// so it reads in greyscale and for every colour vision, with the lit keys' yellow caption on it.
#pragma once

class QPainter;
class QRect;

namespace platform {

void PaintEmphasisedFace(QPainter& painter, const QRect& face);

}  // namespace platform
