// What a screen reader hears of the on-screen keyboard: each key's name with the finger that
// presses it ("F, left index finger"), and, whenever a new key is asked for, the guidance
// "Press f, left index finger" (in a drill line with the place in the line) announced on the
// display, with the key itself described as the one to press.
#pragma once

#include "app/state/main_window.h"

// Once the key tables are read: every key button is named with its finger.
void NameKeysForScreenReaders(MainWindow& w);

// The key the child is asked to type next; called wherever that key is lit.
void AnnounceKeyToType(MainWindow& w, int code);

// No key is asked for any more (the keyboard is reset): the guidance and the mark go.
void ForgetKeyToType(MainWindow& w);
