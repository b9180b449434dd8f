/*
 * Answers which button types a character code, and how, from the keyboard tables.
 */
#include "progress/keys_shown.h"

#include <cstdlib>

namespace progress {

int KeyOf(const KeyTables& keys, int code) {
    if (code == key::kEnter) return WideKeyButton(*keys.keyboard, WideKeyRole::kEnter);
    if (code == key::kSpace) return kSpaceBar;
    if (KindOf(*keys.keyboard, code) == CharacterKind::kNone) return -1;
    // The sign is dropped, so only the size of each number picks the button.
    const int row = std::abs(keys.keyPlace(code, 1));
    const int place = std::abs(keys.keyPlace(code, 2));
    const int button = keys.keyButton.Lookup(row, place);
    // The lookup's 0 becomes -1, as for an unknown character.
    return button != 0 ? button : -1;
}

int KeyCharacter(const KeyTables& keys, int code) {
    const CharacterKey* key = KeyTyping(*keys.keyboard, code);
    return key ? key->plain : code;
}

bool TypedWithShift(const KeyTables& keys, int code) {
    return KindOf(*keys.keyboard, code) == CharacterKind::kShifted;
}

}  // namespace progress
