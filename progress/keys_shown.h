// Characters seen as the keys of the on-screen keyboard: which key button types a character,
// and the character the key is known by ("h" for both "h" and "H"). The report counts and
// names keys this way, so its words agree with the keyboard a parent looks at. The keyboard is
// the one the tables are for (KeyTables::keyboard). Plain C++.
#pragma once

#include "keyboard/key_layout.h"

namespace progress {

inline constexpr int kSpaceBar = 0;  // the space bar, beside the cmdKey buttons

// The key that types `code` (13 Enter, 32 the space bar, a character or its shifted form);
// -1 for a code the keyboard has no key for.
int KeyOf(const KeyTables& keys, int code);

// The key's own, unshifted character: "h" for "H", "1" for "!"; any other code as it is.
int KeyCharacter(const KeyTables& keys, int code);

// True for a character typed with Shift ("H", "!").
bool TypedWithShift(const KeyTables& keys, int code);

}  // namespace progress
