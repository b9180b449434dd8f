// The layout names the faces of its time (MS Sans Serif, Arial, Courier New, Times New Roman,
// Comic Sans MS). These map them to their installed metric twins, once, at start-up.
#pragma once

#include <QFont>

#include "platform/geometry.h"

namespace platform {

void RegisterFontSubstitutions();
QFont MakeFont(const FontSpec& wanted);

}  // namespace platform
