// The layout names the faces of its time (MS Sans Serif, Arial, Courier New, Times New Roman,
// Comic Sans MS). These map them to their installed metric twins, once, at start-up.
// A control's font is drawn at the layout's size times the screen scale; the layout's own
// size is remembered on the control, so the font follows a change of scale exactly.
#pragma once

#include <QFont>

#include "platform/geometry.h"

class QWidget;

namespace platform {

void RegisterFontSubstitutions();
QFont MakeFont(const FontSpec& wanted);  // at the layout's own size

void SetLayoutFont(QWidget& control, const FontSpec& wanted);  // at the current scale
void RescaleLayoutFont(QWidget& control);  // to the current scale; other fonts untouched
QFont LayoutFont(const QWidget& control);  // the control's font at the layout's own size

}  // namespace platform
