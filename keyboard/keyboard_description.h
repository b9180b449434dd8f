// One keyboard the program can teach, written once as data: its four screen rows as the
// on-screen keyboard shows them (each key's place and caption), each character key's unshifted
// and shifted character and the finger that presses it, the home keys, Enter, the two Shift
// keys and the space bar. Every unit that needs a fact about the keyboard asks the readers
// below and names no key itself. What key.dat says (the rows' words, each finger's keys as the
// lessons show them) is read against a description, never the other way round.
// Plain C++: no Qt.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"

// A finger number is 4 × (hand − 1) + finger, as key.dat counts them: hands 1 left, 2 right;
// fingers 1 little, 2 ring, 3 middle, 4 index.
struct CharacterKey {
    int16_t plain;        // the code typed without Shift
    int16_t shifted;      // the code typed with Shift held
    const char* caption;  // the key's face, which never changes
    int8_t finger;        // 1..8
    bool home = false;    // a finger rests here
};

enum class WideKeyRole : std::uint8_t { kEnter, kLeftShift, kRightShift };

// Enter and the Shift keys: wider than a character key, with a word for a caption.
struct WideKey {
    WideKeyRole role;
    const char* caption;
    int left;  // twips, in the keyboard picture; the top is its row's
    int width;
    int8_t finger;  // 1..8
};

// A screen row: 1 Number, 2 Top, 3 Home, 4 Bottom, from the top of the picture.
struct KeyRow {
    int top;        // twips
    int firstLeft;  // of the first character key; each next one lies keyPitch further right
    std::span<const CharacterKey> keys;  // left to right: position 1, 2, ...
    std::span<const WideKey> before;     // wide keys left of the character keys
    std::span<const WideKey> after;      // and right of them
};

struct KeyboardDescription {
    const char* name;
    std::array<KeyRow, 4> rows;  // screen rows 1..4
    int keyPitch;                // twips from one character key's left to the next
    int keyWidth;                // of a character key
    int keyHeight;               // of every key and the space bar
    platform::TwipRect spaceBar;
};

// The key buttons are cmdKey(kFirstKeyButton) onwards, numbered in reading order: each screen
// row's wide keys before, its character keys, its wide keys after, from the top row down. A
// row has at most 12 character keys, and there are three wide keys.
inline constexpr int kFirstKeyButton = 52;
inline constexpr int kMostKeyButtons = 4 * 12 + 3;
inline constexpr int kLastKeyButton = kFirstKeyButton + kMostKeyButtons - 1;

struct KeyButton {
    int index;  // cmdKey index
    const char* caption;
    platform::TwipRect place;  // twips, in the keyboard picture
    int screenRow;
    int position;                   // in its row, from 1; 0 for a wide key
    const CharacterKey* character;  // nullptr for a wide key
    const WideKey* wide;            // nullptr for a character key
};

// Every key button of the picture, in cmdKey order.
std::vector<KeyButton> KeyButtons(const KeyboardDescription& keyboard);

// The number of character keys in a screen row; 0 for a row outside 1..4.
int KeysInRow(const KeyboardDescription& keyboard, int screenRow);
// The cmdKey index of the character key at a place of a screen row; 0 where there is none.
int KeyButtonAt(const KeyboardDescription& keyboard, int screenRow, int position);
// The cmdKey index of Enter or a Shift key; 0 when the keyboard has none.
int WideKeyButton(const KeyboardDescription& keyboard, WideKeyRole role);

enum class CharacterKind : std::uint8_t { kNone, kPlain, kShifted };
// Whether a code is a key's unshifted character, its shifted one, or no key's.
CharacterKind KindOf(const KeyboardDescription& keyboard, int code);
// The key whose unshifted or shifted character `code` is; nullptr for none.
const CharacterKey* KeyTyping(const KeyboardDescription& keyboard, int code);
// The home keys' unshifted characters in reading order (A S D F J K L ; on the US keyboard).
std::vector<int> HomeKeys(const KeyboardDescription& keyboard);

inline int HandOfFinger(int finger) {
    return (finger - 1) / 4 + 1;
}
inline int FingerInHand(int finger) {
    return (finger - 1) % 4 + 1;
}

// Empty when the description keeps its own rules: no character typed by two keys (a key's
// Shift partner included), rows of 1 to 12 keys, Enter and each Shift key once, fingers 1..8,
// unshifted codes from 33 to 122 and shifted ones to 126 (what key.dat's tables hold);
// otherwise what is wrong, for a test.
std::string DescriptionProblem(const KeyboardDescription& keyboard);
