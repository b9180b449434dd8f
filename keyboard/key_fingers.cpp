/*
 * Turns a button or a character code into words for the key, its finger and any Shift to hold.
 * Fingers come from the keyboard description, while the signs in the key place table tell which
 * Shift is needed. CodeWords joins everything into one string; SpokenCodeWords gives it in three
 * pieces, with the character itself in place of its name.
 */
#include "keyboard/key_fingers.h"

#include <cstdlib>

#include "keyboard/keyboard_description.h"

namespace {

constexpr int kFingers = 8;
constexpr const char* kSpaceWords = "space bar, a thumb";

bool IsUpperLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

int FingerOfWideKey(const KeyboardDescription& keyboard, WideKeyRole role) {
    for (const KeyRow& row : keyboard.rows) {
        for (const WideKey& key : row.before)
            if (key.role == role) return key.finger;
        for (const WideKey& key : row.after)
            if (key.role == role) return key.finger;
    }
    return 0;
}

}  // namespace

int ButtonOfCode(const KeyTables& t, int code) {
    if (code == key::kEnter) return WideKeyButton(*t.keyboard, WideKeyRole::kEnter);
    // Space gives 0 here too, so a caller that wants the space bar has to test for it first, as
    // KeysOf does.
    if (code <= key::kSpace) return 0;
    // The signs only carry the Shift, so they are dropped for the position: entries of -2 and 5
    // lead to the button at row 2, place 5.
    const int row = std::abs(t.keyPlace.Lookup(code, 1));
    const int place = std::abs(t.keyPlace.Lookup(code, 2));
    return t.keyButton.Lookup(row, place);
}

int FingerOfButton(const KeyTables& t, int button) {
    for (const KeyButton& key : KeyButtons(*t.keyboard)) {
        if (key.index != button) continue;
        // The wide key is read only when there is no character key.
        return key.character ? key.character->finger : key.wide->finger;
    }
    return 0;
}

std::string FingerWords(const KeyTables& t, int finger) {
    // Fingers are numbered 1 to 8 through both hands. The 0 of a key that was not found gives an
    // empty string, which ButtonWords and FingerAndShift take as no finger to name.
    if (finger < 1 || finger > kFingers) return "";
    return t.handName(HandOfFinger(finger)) + " " + t.fingerName(FingerInHand(finger)) + " finger";
}

std::string ButtonWords(const KeyTables& t, int button, const std::string& caption) {
    const std::string finger = FingerWords(t, FingerOfButton(t, button));
    return finger.empty() ? caption : caption + ", " + finger;
}

namespace {

// ", left index finger, with right Shift" for a character's code, as far as it applies.
std::string FingerAndShift(const KeyTables& t, int code) {
    const CharacterKey* typing = KeyTyping(*t.keyboard, code);
    const std::string finger = FingerWords(t, typing ? typing->finger : 0);
    std::string said = finger.empty() ? "" : ", " + finger;
    const bool leftShift = t.keyPlace.Lookup(code, 1) < 0;
    const bool rightShift = t.keyPlace.Lookup(code, 2) < 0;
    // Tested before the single cases, which would otherwise name one Shift where either will do.
    if (leftShift && rightShift) return said + ", with a Shift key";
    if (leftShift) return said + ", with left Shift";
    if (rightShift) return said + ", with right Shift";
    return said;
}

std::string EnterWords(const KeyTables& t) {
    return "Enter, " + FingerWords(t, FingerOfWideKey(*t.keyboard, WideKeyRole::kEnter));
}

// A code of 8 bits as UTF-8 (the keyboard's codes are Latin-1).
std::string Utf8Of(int code) {
    if (code < 128) return std::string(1, static_cast<char>(code));
    // Two bytes from 128 up: 0xE9 becomes 0xC3 0xA9.
    return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

}  // namespace

std::string CodeWords(const KeyTables& t, int code) {
    if (code == key::kSpace) return kSpaceWords;
    if (code == key::kEnter) return EnterWords(t);
    const std::string name = IsUpperLetter(code) ? "capital " + KeyName(code) : KeyName(code);
    return name + FingerAndShift(t, code);
}

SpokenKey SpokenCodeWords(const KeyTables& t, int code) {
    if (code == key::kSpace) return {"", "", kSpaceWords};
    if (code == key::kEnter) return {"", "", EnterWords(t)};
    // Codes outside the printable 8-bit range go whole into the last piece, since Utf8Of handles
    // no more than 8 bits.
    if (code <= key::kSpace || code > 255) return {"", "", CodeWords(t, code)};
    std::string rest = FingerAndShift(t, code);
    // The comma was meant to follow a name; standing alone, ", left index finger" becomes "left
    // index finger".
    if (rest.starts_with(", ")) rest.erase(0, 2);
    return {IsUpperLetter(code) ? "capital" : "", Utf8Of(code), rest};
}
