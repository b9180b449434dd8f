// The keyboard the program teaches, as tables: which character lies on which key, which
// finger presses it, which Shift key it needs, its shifted partner, the word lists of the word
// drill, and the names the guidance texts are built from. ReadKeyLayout fills them from the
// text of "key.dat", read against the keyboard the tables are for (keyboard/
// keyboard_description.h); the derived tables are built from that description. Plain C++: no
// window, no Qt.
//
// Two row numberings: lesson rows 1 Home, 2 Top, 3 Bottom, 4 Number, 5 the space bar; screen
// rows from the top of the keyboard picture, 1 Number, 2 Top, 3 Home, 4 Bottom. Index 0 of
// every table exists and stays empty. The codes in the tables are those of platform/vocabulary.h:
// key::kNone, key::kEnter, key::kShiftSlot for a Shift key, else a character.
#pragma once

#include <cstdint>
#include <istream>
#include <string>

#include "keyboard/us_keyboard.h"
#include "platform/table.h"
#include "platform/vocabulary.h"

inline constexpr int kKeyLayoutFields = 756;  // 90 + 48 + 48 + 288 + 282

// The shape of the file's blocks, for whatever reads or checks its fields.
inline constexpr int kWordsPerRow = 30;        // block 1: the words of rows 1..3
inline constexpr int kRowKeyPlaces = 12;       // block 2, and the key buttons of a screen row
inline constexpr int kFingerKeySlots = 9;      // block 4: slot 0, the count, and slots 1..8
inline constexpr int kRowKeysFirstField = 91;  // the first fields of blocks 2, 4 and 5, from 1
inline constexpr int kFingerKeysFirstField = 187;
inline constexpr int kKeyPlaceFirstField = 475;

struct KeyTables {
    const KeyboardDescription* keyboard = &UsKeyboard();  // what the tables are read against
    platform::Table<std::string, 4, 31> wordList;         // lesson row 1..3, word 1..30
    platform::Table<int16_t, 5, 13> rowKeys;              // lesson row 1..4, place 1..12
    platform::Table<int16_t, 9, 5, 9> fingerKeys;         // finger 1..8, lesson row 1..4, slot 0..8
    platform::Table<int16_t, 127, 4> keyPlace;            // code 33..126, field 1..3
    platform::Table<int16_t, 123> shiftedChar;            // unshifted code 0..122
    platform::Table<int16_t, 5, 13> keyButton;            // screen row 1..4, position 1..12
    platform::Table<int16_t, 6> rowTop;                   // lesson row 1..5, twips
    platform::Table<std::string, 3> handName;             // 1 left, 2 right
    platform::Table<std::string, 5> fingerName;           // 1 little .. 4 index
    platform::Table<std::string, 5> rowWord;              // 1 home .. 4 number
};

// The current finger's key set (slots 1 to 3 are filled).
struct FingerKeySlots {
    platform::Table<int16_t, 5> fingerKeyCodes;
    platform::Table<std::string, 5> fingerKeyNames;
};

// The word of a lesson row 1..4 in texts and messages: "home", "top", "bottom", "number".
const char* LessonRowWord(int lessonRow);

// Reads the five blocks of the key layout file and applies the fixed overrides (the left
// Shift on the left little finger's Bottom row, Enter on the right little finger's Home row,
// the two cleared rowKeys places). Rejects, naming the field, a file that ends early, a field
// that is not a number or leaves the 16-bit range, a block-3 code outside 0..255, a keyPlace
// of a key-board character that names no key button, a rowKeys row with no usable key, and a
// code or word character that no key types (keyboard/typable_codes.h), all against
// tables.keyboard. Fills wordList, rowKeys, fingerKeys and keyPlace only, and only when the whole
// file is good. On failure the tables are left untouched and `problem` says what is wrong, as a
// phrase to follow the file's name: "ends after field 300 of its 756", "is damaged: field 12 is not
// a whole number".
bool ReadKeyLayout(std::istream& in, KeyTables& tables, std::string& problem);

// The tables built in code, keyButton and shiftedChar from tables.keyboard: keyButton,
// shiftedChar, handName, fingerName, rowWord.
void BuildFixedTables(KeyTables& tables);

// rowTop from the Top of the keys "A", "Q", left Shift, "1" and of the space bar.
void SetRowTops(KeyTables& tables, int homeTop, int topTop, int bottomTop, int numberTop,
                int spaceTop);

// Fills one slot of the current key set from fingerKeys(fingerIndex, row, slot + shiftOffset):
// the code, and its name ("Enter" for 13, the character for codes above 13, "Shift" else).
// Indexes outside fingerKeys read as 0 (a Shift); a slot outside the set changes nothing.
void FillFingerKeySlot(const KeyTables& tables, int fingerIndex, int row, int shiftOffset, int slot,
                       FingerKeySlots& set);

// A character as the reader's messages name it: "a" in quotes, "the double quote", or "the
// character code 9" for one that does not print.
std::string ShownCharacter(int code);

// The name a key has in the guidance texts: "Enter" for 13, the character for codes above 13,
// "Shift" for the rest.
std::string KeyName(int code);

// The lesson row of a screen row (1 -> 4, 2 -> 2, 3 -> 1, 4 -> 3); 0 for any other value.
int LessonRowOfScreenRow(int screenRow);
