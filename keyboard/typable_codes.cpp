/*
 * Checks three tables in turn, the row keys, the finger keys and the words, by asking what kind of
 * character each code is on the tables' own keyboard. The first misfit ends the work: its check
 * writes the phrase into problem and returns false, and the && chain starts no later check. When
 * everything passes, problem is left as it was.
 */
#include "keyboard/typable_codes.h"

namespace {

// What a code is on the keyboard the tables are read against.
CharacterKind KindIn(const KeyTables& t, int code) {
    return KindOf(*t.keyboard, code);
}

// No key, Enter and a Shift key in a finger's slots.
bool IsFingerMarker(int code) {
    return code == key::kNone || code == key::kEnter || code == key::kShiftSlot;
}

std::string Damaged(int field, int value, const std::string& what) {
    return "is damaged: field " + std::to_string(field) + " is " + std::to_string(value) +
           ", not " + what;
}

bool CheckRowKeyCodes(const KeyTables& t, std::string& problem) {
    for (int row = 1; row <= 4; ++row) {
        for (int place = 1; place <= kRowKeyPlaces; ++place) {
            const int code = t.rowKeys(row, place);
            if (code == 0 || KindIn(t, code) == CharacterKind::kPlain) continue;
            // Places run on from row to row, so row 2, place 1 is field kRowKeysFirstField +
            // kRowKeyPlaces.
            problem = Damaged(kRowKeysFirstField + (row - 1) * kRowKeyPlaces + place - 1, code,
                              "0 or the unshifted character of a key");
            return false;
        }
    }
    return true;
}

bool CheckFingerKeyCodes(const KeyTables& t, std::string& problem) {
    // The field of slot 0 for the current finger and row. It is not reset for a new finger: finger
    // 2, row 1 starts 4 * kFingerKeySlots further on.
    int field = kFingerKeysFirstField;
    for (int finger = 1; finger <= 8; ++finger) {
        for (int row = 1; row <= 4; ++row, field += kFingerKeySlots) {
            // Slot 0 is not checked, but it still takes up a field, which is why field + slot
            // names the right one.
            for (int slot = 1; slot < kFingerKeySlots; ++slot) {
                const int code = t.fingerKeys(finger, row, slot);
                const CharacterKind wanted =
                    slot <= 4 ? CharacterKind::kPlain : CharacterKind::kShifted;
                if (IsFingerMarker(code) || KindIn(t, code) == wanted) continue;
                problem = Damaged(field + slot, code,
                                  slot <= 4 ? "0, 13, -1 or the unshifted character of a key"
                                            : "0, 13, -1 or the shifted character of a key");
                return false;
            }
        }
    }
    return true;
}

bool CheckWordCharacters(const KeyTables& t, std::string& problem) {
    for (int row = 1; row <= 3; ++row) {
        for (int word = 1; word <= kWordsPerRow; ++word) {
            for (const char c : t.wordList(row, word)) {
                // Without the unsigned step, a byte such as 0xE9 would be looked up as a negative
                // code wherever char is signed, instead of as 233.
                const auto code = static_cast<unsigned char>(c);
                if (code == key::kSpace || KindIn(t, code) != CharacterKind::kNone) continue;
                problem = "is damaged: field " + std::to_string((row - 1) * kWordsPerRow + word) +
                          " (word " + std::to_string(word) + " of the " + LessonRowWord(row) +
                          " row) holds " + ShownCharacter(code) +
                          ", which no key of the keyboard types";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool CheckTypableCodes(const KeyTables& tables, std::string& problem) {
    return CheckRowKeyCodes(tables, problem) && CheckFingerKeyCodes(tables, problem) &&
           CheckWordCharacters(tables, problem);
}
