// The US keyboard: the one the program ships and teaches, with the 45 character keys of its
// letter, digit and symbol rows (no backslash or backquote key), Enter, two Shift keys and
// the space bar, as the on-screen keyboard draws them. Plain C++: no Qt.
#pragma once

#include "keyboard/keyboard_description.h"

const KeyboardDescription& UsKeyboard();
