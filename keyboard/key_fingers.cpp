#include "keyboard/key_fingers.h"

#include <cstdlib>

namespace {

constexpr int kFingers = 8;
constexpr int kRows = 4;
constexpr int kUnshiftedSlots = 4;

// A finger's Shift slot is the Shift key on its own side.
int ButtonOfFingerSlot(const KeyTables& t, int finger, int code) {
    if (code == key::kShiftSlot)
        return finger <= 4 ? key::kLeftShiftButton : key::kRightShiftButton;
    return ButtonOfCode(t, code);
}

bool IsUpperLetter(int code) {
    return code >= 'A' && code <= 'Z';
}

}  // namespace

int ButtonOfCode(const KeyTables& t, int code) {
    if (code == key::kEnter) return key::kEnterButton;
    if (code <= key::kSpace) return 0;
    const int row = std::abs(t.keyPlace.Lookup(code, 1));
    const int place = std::abs(t.keyPlace.Lookup(code, 2));
    return t.keyButton.Lookup(row, place);
}

int FingerOfButton(const KeyTables& t, int button) {
    if (button <= 0) return 0;
    for (int finger = 1; finger <= kFingers; ++finger)
        for (int row = 1; row <= kRows; ++row)
            for (int slot = 1; slot <= kUnshiftedSlots; ++slot) {
                const int code = t.fingerKeys(finger, row, slot);
                if (code != key::kNone && ButtonOfFingerSlot(t, finger, code) == button)
                    return finger;
            }
    // The file gives only the left Shift a finger; each Shift is its own side's little finger.
    if (button == key::kLeftShiftButton) return 1;
    if (button == key::kRightShiftButton) return 5;
    return 0;
}

std::string FingerWords(const KeyTables& t, int finger) {
    if (finger < 1 || finger > kFingers) return "";
    return t.handName((finger - 1) / 4 + 1) + " " + t.fingerName((finger - 1) % 4 + 1) + " finger";
}

std::string ButtonWords(const KeyTables& t, int button, const std::string& caption) {
    const std::string finger = FingerWords(t, FingerOfButton(t, button));
    return finger.empty() ? caption : caption + ", " + finger;
}

std::string CodeWords(const KeyTables& t, int code) {
    if (code == key::kSpace) return "space bar, a thumb";
    if (code == key::kEnter) return ButtonWords(t, key::kEnterButton, "Enter");
    const int button = ButtonOfCode(t, code);
    std::string said = IsUpperLetter(code) ? "capital " + KeyName(code) : KeyName(code);
    const std::string finger = FingerWords(t, FingerOfButton(t, button));
    if (!finger.empty()) said += ", " + finger;
    const bool leftShift = t.keyPlace.Lookup(code, 1) < 0;
    const bool rightShift = t.keyPlace.Lookup(code, 2) < 0;
    if (leftShift && rightShift) return said + ", with a Shift key";
    if (leftShift) return said + ", with left Shift";
    if (rightShift) return said + ", with right Shift";
    return said;
}
