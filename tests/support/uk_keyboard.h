// A second keyboard, for the tests only: shaped like the UK's as far as the characters key.dat
// can place (codes 33 to 126). Shift with 2 gives the double quote, Shift with the apostrophe
// gives @, and one more key, backslash and bar, lies between the left Shift (narrower) and Z.
// Its pound sign and its hash-and-tilde key are left out. tests/fixtures/uk_key.dat is the
// key layout file written for it.
#pragma once

#include "keyboard/keyboard_description.h"

const KeyboardDescription& UkKeyboard();
