// The key teaching step of one finger: builds its key set for the current row and shift
// stage, writes the guidance text (a row lesson names every key of the set; Keyboard
// Practice only the finger), lights the first key and prints its "Press ... three times: "
// prompt with no line end, where the typing input handler echoes the presses.
#pragma once

#include "app/state/main_window.h"

void ShowFingerKeys(MainWindow& w);
