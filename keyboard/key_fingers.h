// The words a screen reader or the speech service says for a key, with the finger that
// presses it as the keyboard taught describes it: "F, left index finger". Plain C++: no
// window, no Qt.
#pragma once

#include <string>

#include "keyboard/key_layout.h"

// The finger (1 left little .. 8 right index) that presses the key button; 0 for no button.
int FingerOfButton(const KeyTables& tables, int button);

// The key button that types the character code; 0 for none (space, Enter's 13 gives 87).
int ButtonOfCode(const KeyTables& tables, int code);

// "left index finger"; empty for 0.
std::string FingerWords(const KeyTables& tables, int finger);

// A key button's caption with its finger: "F, left index finger", "Shift, right little finger".
std::string ButtonWords(const KeyTables& tables, int button, const std::string& caption);

// What to say for a character to type: "f, left index finger", "capital F, left index finger,
// with right Shift", "space bar, a thumb", "Enter, right little finger".
std::string CodeWords(const KeyTables& tables, int code);

// The same for a speech service, which names a character itself ("a" as the letter, ";" as
// "semicolon"): words before it, the character alone (UTF-8), and the words after it.
struct SpokenKey {
    std::string lead;       // "capital", or empty
    std::string character;  // empty for the space bar and Enter, which are words
    std::string rest;       // "left index finger, with right Shift"
};
SpokenKey SpokenCodeWords(const KeyTables& tables, int code);
