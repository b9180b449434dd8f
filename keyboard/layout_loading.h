// The key tables of the main window: read from appFolder + "key.dat" once at start-up, with
// the row arrow's positions taken from the key buttons; and the current finger key set,
// refilled one slot at a time for the finger guidance.
#pragma once

#include <string>

#include "app/state/main_window.h"

// False when "key.dat" cannot be used; `problem` then names the file and what is wrong.
bool LoadKeyLayout(MainWindow& w, std::string& problem);

// Slot 1..4 of the current set, from finger.fingerIndex, target.currentRow and
// target.shiftOffset.
void LoadFingerKey(MainWindow& w, int slot);
