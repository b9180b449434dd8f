#include "progress/keys_shown.h"

#include <cstdlib>

namespace progress {

namespace {

// The unshifted character (shiftedChar holds codes up to 122) whose shifted partner is `code`,
// or 0.
int PlainPartner(const KeyTables& keys, int code) {
    for (int plain = key::kSpace + 1; plain <= 122; ++plain) {
        if (plain != code && keys.shiftedChar(plain) == code) return plain;
    }
    return 0;
}

}  // namespace

int KeyOf(const KeyTables& keys, int code) {
    if (code == key::kEnter) return key::kEnterButton;
    if (code == key::kSpace) return kSpaceBar;
    if (code <= key::kSpace || code > 126) return -1;
    const int row = std::abs(keys.keyPlace(code, 1));
    const int place = std::abs(keys.keyPlace(code, 2));
    if (row < 1 || row > 4 || place < 1 || place > 12) return -1;
    const int button = keys.keyButton(row, place);
    return button >= 52 && button <= 99 ? button : -1;
}

int KeyCharacter(const KeyTables& keys, int code) {
    const int plain = PlainPartner(keys, code);
    return plain != 0 ? plain : code;
}

bool TypedWithShift(const KeyTables& keys, int code) {
    return PlainPartner(keys, code) != 0;
}

}  // namespace progress
