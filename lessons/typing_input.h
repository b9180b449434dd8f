// Every character typed in the lessons, Keyboard Practice and the Character and Word Drills
// is judged here against the one expected key, answered with a sound, and moves the activity
// on: key steps counted to three, the row lesson's fingers, Shift stages and hands, practice
// targets, and drill lines echoed cell by cell and closed with a speed. The Timed Drill's text
// box has its own small handler.
#pragma once

#include "app/state/main_window.h"

void HandleTypedKey(MainWindow& w, int code);
void HandleTimedDrillKey(MainWindow& w, int& code);  // code 0 on return drops the key
