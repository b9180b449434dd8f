#include "keyboard/key_fingers.h"

#include <cstdlib>

#include "keyboard/keyboard_description.h"

namespace {

constexpr int kFingers = 8;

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
    if (code <= key::kSpace) return 0;
    const int row = std::abs(t.keyPlace.Lookup(code, 1));
    const int place = std::abs(t.keyPlace.Lookup(code, 2));
    return t.keyButton.Lookup(row, place);
}

int FingerOfButton(const KeyTables& t, int button) {
    for (const KeyButton& key : KeyButtons(*t.keyboard)) {
        if (key.index != button) continue;
        return key.character ? key.character->finger : key.wide->finger;
    }
    return 0;
}

std::string FingerWords(const KeyTables& t, int finger) {
    if (finger < 1 || finger > kFingers) return "";
    return t.handName(HandOfFinger(finger)) + " " + t.fingerName(FingerInHand(finger)) + " finger";
}

std::string ButtonWords(const KeyTables& t, int button, const std::string& caption) {
    const std::string finger = FingerWords(t, FingerOfButton(t, button));
    return finger.empty() ? caption : caption + ", " + finger;
}

std::string CodeWords(const KeyTables& t, int code) {
    if (code == key::kSpace) return "space bar, a thumb";
    if (code == key::kEnter)
        return "Enter, " + FingerWords(t, FingerOfWideKey(*t.keyboard, WideKeyRole::kEnter));
    const CharacterKey* typing = KeyTyping(*t.keyboard, code);
    std::string said = IsUpperLetter(code) ? "capital " + KeyName(code) : KeyName(code);
    const std::string finger = FingerWords(t, typing ? typing->finger : 0);
    if (!finger.empty()) said += ", " + finger;
    const bool leftShift = t.keyPlace.Lookup(code, 1) < 0;
    const bool rightShift = t.keyPlace.Lookup(code, 2) < 0;
    if (leftShift && rightShift) return said + ", with a Shift key";
    if (leftShift) return said + ", with left Shift";
    if (rightShift) return said + ", with right Shift";
    return said;
}
