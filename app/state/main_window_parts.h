// The main window is built in parts, one file each: the controls of the window and its frames,
// and the on-screen keyboard inside picKeys. main_window.cpp puts them together and then sets
// the tab order and the stacking, which span the parts.
#pragma once

#include "app/state/main_window.h"

void BuildWindowControls(MainWindow& w);  // everything but the keyboard's own keys
void BuildKeyboard(MainWindow& w);        // needs picKeys
