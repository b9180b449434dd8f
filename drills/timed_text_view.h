// The Timed Drill's text stays readable under its result: the "Your Speed" frame stands over
// the lower part of the text box, so while it is shown the box shows its text above the frame
// only, scrolled to the last line typed. No control moves, and nothing of the text changes.
#pragma once

#include "app/state/main_window.h"

void KeepLastLineAboveSpeed(MainWindow& w);  // before the result is painted
void ShowWholeTimedText(MainWindow& w);      // when an attempt starts
