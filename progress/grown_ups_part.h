// The grown-ups' part of the progress window: a heading and the switches a parent sets, each
// a check box over one preference of app/state/preferences, kept the moment it is clicked. A
// switch is one row of the table in grown_ups_part.cpp. Nothing here is on a child's screens.
#pragma once

#include "app/state/preferences.h"

class QWidget;

namespace progress {

// The part, a child of `parent`, its boxes ticked as `preferences` say; `preferences` must
// outlive it.
QWidget* MakeGrownUpsPart(QWidget* parent, Preferences& preferences);

}  // namespace progress
