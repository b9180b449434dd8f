/*
 * Answers questions about a keyboard description by walking its rows, without storing anything
 * between calls. Button numbers are not part of the description: they follow from reading order,
 * starting at kFirstKeyButton, and KeyButtons, KeyButtonAt and WideKeyButton each work them out by
 * counting. These three must count in the same order, or a lookup would name a different button
 * from the one in the list. DescriptionProblem tests the rules that the lookups and the key tables
 * rely on.
 */
#include "keyboard/keyboard_description.h"

#include <set>

namespace {

// Gives nullptr outside 1..4. Callers that dereference the result directly have already limited
// the row, by a loop or by a KeysInRow test.
const KeyRow* RowOf(const KeyboardDescription& keyboard, int screenRow) {
    if (screenRow < 1 || screenRow > 4) return nullptr;
    return &keyboard.rows[static_cast<std::size_t>(screenRow - 1)];
}

int ButtonsInRow(const KeyRow& row) {
    return static_cast<int>(row.before.size() + row.keys.size() + row.after.size());
}

// The cmdKey index of a row's first button.
int FirstButtonOfRow(const KeyboardDescription& keyboard, int screenRow) {
    // With 12 buttons in row 1 and 10 in row 2, row 3 starts at 52 + 12 + 10 = 74.
    int index = kFirstKeyButton;
    for (int above = 1; above < screenRow; ++above) index += ButtonsInRow(*RowOf(keyboard, above));
    return index;
}

// The result points into the description's key data, so that data must outlive the button.
// Position 0 marks it as a wide key.
KeyButton WideButton(const KeyboardDescription& keyboard, const KeyRow& row, int screenRow,
                     int index, const WideKey& wide) {
    return {
        index,   wide.caption, {wide.left, row.top, wide.width, keyboard.keyHeight}, screenRow, 0,
        nullptr, &wide};
}

// `codes` is carried from row to row by the caller, which is how a character repeated in another
// row is found.
std::string RowProblem(const KeyboardDescription& keyboard, int screenRow, std::set<int>& codes) {
    const KeyRow& row = *RowOf(keyboard, screenRow);
    const std::string where = "screen row " + std::to_string(screenRow);
    if (row.keys.empty() || row.keys.size() > 12) return where + " holds 1 to 12 keys";
    for (const CharacterKey& key : row.keys) {
        const std::string what = where + ", key \"" + key.caption + "\"";
        // The limits are the last indexes of the tables these codes look up: 122 in shiftedChar
        // and 126 in keyPlace.
        if (key.plain < 33 || key.plain > 122 || key.shifted < 33 || key.shifted > 126)
            return what + " types a code outside 33..122 unshifted or 33..126 shifted";
        // insert reports false for a code already in the set, so a key whose two characters are
        // the same is refused as well.
        if (!codes.insert(key.plain).second || !codes.insert(key.shifted).second)
            return what + " types a character another key types";
        if (key.finger < 1 || key.finger > 8) return what + " has no finger 1..8";
    }
    return "";
}

}  // namespace

std::vector<KeyButton> KeyButtons(const KeyboardDescription& keyboard) {
    std::vector<KeyButton> buttons;
    // Runs on through all four rows and is never reset, unlike `position`, which restarts at 1 in
    // each row.
    int index = kFirstKeyButton;
    for (int screenRow = 1; screenRow <= 4; ++screenRow) {
        const KeyRow& row = *RowOf(keyboard, screenRow);
        for (const WideKey& wide : row.before)
            buttons.push_back(WideButton(keyboard, row, screenRow, index++, wide));
        int position = 1;
        for (const CharacterKey& key : row.keys) {
            // With firstLeft 600 and a pitch of 500, position 3 lies at 600 + 500 × 2 = 1600.
            const int left = row.firstLeft + keyboard.keyPitch * (position - 1);
            buttons.push_back({index++,
                               key.caption,
                               {left, row.top, keyboard.keyWidth, keyboard.keyHeight},
                               screenRow,
                               position++,
                               &key,
                               nullptr});
        }
        for (const WideKey& wide : row.after)
            buttons.push_back(WideButton(keyboard, row, screenRow, index++, wide));
    }
    return buttons;
}

int KeysInRow(const KeyboardDescription& keyboard, int screenRow) {
    const KeyRow* row = RowOf(keyboard, screenRow);
    return row ? static_cast<int>(row->keys.size()) : 0;
}

int KeyButtonAt(const KeyboardDescription& keyboard, int screenRow, int position) {
    // KeysInRow gives 0 for a row outside 1..4, so no position passes and the row below is never
    // null.
    if (position < 1 || position > KeysInRow(keyboard, screenRow)) return 0;
    const KeyRow& row = *RowOf(keyboard, screenRow);
    // In a row starting at button 90 with one wide key before its characters, position 3 is 90 + 1
    // + 3 − 1 = 93.
    return FirstButtonOfRow(keyboard, screenRow) + static_cast<int>(row.before.size()) + position -
           1;
}

int WideKeyButton(const KeyboardDescription& keyboard, WideKeyRole role) {
    for (int screenRow = 1; screenRow <= 4; ++screenRow) {
        const KeyRow& row = *RowOf(keyboard, screenRow);
        int index = FirstButtonOfRow(keyboard, screenRow);
        for (const WideKey& wide : row.before) {
            if (wide.role == role) return index;
            ++index;
        }
        // Steps over the character keys, which take up numbers between the two groups of wide
        // keys.
        index += static_cast<int>(row.keys.size());
        for (const WideKey& wide : row.after) {
            if (wide.role == role) return index;
            ++index;
        }
    }
    return 0;
}

CharacterKind KindOf(const KeyboardDescription& keyboard, int code) {
    const CharacterKey* key = KeyTyping(keyboard, code);
    if (!key) return CharacterKind::kNone;
    return key->plain == code ? CharacterKind::kPlain : CharacterKind::kShifted;
}

// Returns the first match in reading order, which is the sole one when DescriptionProblem finds no
// fault. Enter and the space bar are not character keys, so their codes normally give nullptr. The
// pointer refers to the description's own key data.
const CharacterKey* KeyTyping(const KeyboardDescription& keyboard, int code) {
    for (const KeyRow& row : keyboard.rows) {
        for (const CharacterKey& key : row.keys) {
            if (key.plain == code || key.shifted == code) return &key;
        }
    }
    return nullptr;
}

std::vector<int> HomeKeys(const KeyboardDescription& keyboard) {
    std::vector<int> codes;
    for (const KeyRow& row : keyboard.rows) {
        for (const CharacterKey& key : row.keys) {
            if (key.home) codes.push_back(key.plain);
        }
    }
    return codes;
}

// Reports the first broken rule, going through the rows before the wide keys.
std::string DescriptionProblem(const KeyboardDescription& keyboard) {
    std::set<int> codes;
    for (int screenRow = 1; screenRow <= 4; ++screenRow) {
        const std::string problem = RowProblem(keyboard, screenRow, codes);
        if (!problem.empty()) return problem;
    }
    for (const WideKeyRole role :
         {WideKeyRole::kEnter, WideKeyRole::kLeftShift, WideKeyRole::kRightShift}) {
        int count = 0;
        for (const KeyButton& button : KeyButtons(keyboard))
            count += button.wide && button.wide->role == role ? 1 : 0;
        // A missing key would make WideKeyButton return 0, and a second one would never be found,
        // since that search stops at the first.
        if (count != 1) return "Enter and each Shift key must be there once";
    }
    return "";
}
