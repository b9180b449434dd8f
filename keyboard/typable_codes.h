// The check that every code key.dat gives a drill, a lesson or a word is one a key of the
// keyboard can type: a code no key types leaves the child with a line of "?" or a lesson that
// never lets a finger pass. The keyboard is the one the tables are read against
// (KeyTables::keyboard). Plain C++, no Qt; used by the key layout reader.
#pragma once

#include <string>

#include "keyboard/key_layout.h"

// True when every rowKeys entry is 0 or a key's unshifted character, every fingerKeys slot 1
// to 4 is 0, 13, -1 or such a character, every slot 5 to 8 is 0, 13, -1 or a key's shifted
// character, and every character of every word is one of the keyboard's characters or a
// blank (the space bar). Run after the fixed entries are applied. Otherwise `problem` names
// the field, as a phrase to follow the file's name.
bool CheckTypableCodes(const KeyTables& tables, std::string& problem);
