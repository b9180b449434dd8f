/*
 * Turns the key layout stream into the lookup tables and builds the tables that come from the
 * keyboard description alone. ReadKeyLayout runs the stages in a fixed order: ReadBlocks takes the
 * fields in file order, ApplyFixedEntries overwrites some of them, and the checks then judge the
 * result. Each stage that can fail writes its reason to `problem` and ends the read, so the
 * caller's tables change after the last check and not before. Both halves depend on
 * tables.keyboard being set first.
 */
#include "keyboard/key_layout.h"

#include <cstdlib>
#include <memory>

#include "keyboard/typable_codes.h"
#include "platform/fields.h"

namespace {

// Indexed by lesson row, with index 0 left blank because rows count from 1.
const char* const kRowWords[] = {"", "home", "top", "bottom", "number"};

// Every failure is a phrase that follows the file's name.
std::string ReaderProblem(const platform::FieldReader& reader) {
    // The reader's own text is a full phrase for a bad field or an unread start. When it stops
    // partway, the total is added: "ends after field 300" becomes "ends after field 300 of its
    // 756".
    if (!reader.EndedEarly()) return "is damaged: " + reader.Problem();
    if (reader.FieldsRead() == 0) return reader.Problem();
    return reader.Problem() + " of its " + std::to_string(kKeyLayoutFields);
}

// The loops follow the file's field order and must not be swapped. Every loop condition tests
// `ok`, so the first failure stops all later reads and the reader still describes that field when
// the message is built.
bool ReadBlocks(platform::FieldReader& reader, KeyTables& t, std::string& problem) {
    bool ok = true;
    for (int row = 1; ok && row <= 3; ++row)
        for (int word = 1; ok && word <= kWordsPerRow; ++word)
            ok = reader.ReadText(t.wordList(row, word));
    for (int row = 1; ok && row <= 4; ++row)
        for (int place = 1; ok && place <= kRowKeyPlaces; ++place)
            ok = reader.ReadInteger(t.rowKeys(row, place));
    // These 48 codes go into no table, but they must be consumed: 90 + 48 + 48 = 186 fields, so
    // the finger keys begin at field 187.
    for (int field = 0; ok && field < 4 * kRowKeyPlaces; ++field) {
        int16_t code = 0;
        ok = reader.ReadInteger(code);
        if (ok && (code < 0 || code > 255)) {
            problem = "is damaged: field " + std::to_string(reader.FieldsRead()) + " is " +
                      std::to_string(code) + ", not a character code from 0 to 255";
            // Leaves at once because the shared ending below would replace this message with the
            // reader's.
            return false;
        }
    }
    for (int finger = 1; ok && finger <= 8; ++finger)
        for (int row = 1; ok && row <= 4; ++row)
            for (int slot = 0; ok && slot < kFingerKeySlots; ++slot)
                ok = reader.ReadInteger(t.fingerKeys(finger, row, slot));
    // 94 codes with three fields each make the last 282 fields.
    for (int code = 33; ok && code <= 126; ++code)
        for (int field = 1; ok && field <= 3; ++field)
            ok = reader.ReadInteger(t.keyPlace(code, field));
    if (!ok) problem = ReaderProblem(reader);
    return ok;
}

// What the lessons teach, whatever the file says: the left little finger also presses the
// left Shift, the right little finger also presses Enter, and no drill draws the Enter or
// left Shift place.
void ApplyFixedEntries(KeyTables& t) {
    // Slot 0 holds the count. The same key is entered four slots apart, here in 2 and 6, so a
    // lookup with a shiftOffset of 0 or 4 finds it under the same slot number.
    t.fingerKeys(1, 3, 0) = 2;
    t.fingerKeys(1, 3, 2) = key::kShiftSlot;
    t.fingerKeys(1, 3, 6) = key::kShiftSlot;
    // Finger 5 is the right little finger: 4 × (2 − 1) + 1.
    t.fingerKeys(5, 1, 0) = 3;
    t.fingerKeys(5, 1, 3) = key::kEnter;
    t.fingerKeys(5, 1, 7) = key::kEnter;
    t.rowKeys(1, 12) = key::kNone;
    t.rowKeys(3, 1) = key::kNone;
}

// The character drill redraws a place until it finds a key, so a row without one would
// never end.
bool CheckRowKeys(const KeyTables& t, std::string& problem) {
    for (int row = 1; row <= 4; ++row) {
        bool usable = false;
        for (int place = 1; place <= kRowKeyPlaces; ++place) {
            const int code = t.rowKeys(row, place);
            usable = usable || (code != key::kNone && code != key::kEnter);
        }
        if (usable) continue;
        // Row 3 gives 91 + 2 × 12 = 115, so its message names fields 115 to 126.
        const int first = kRowKeysFirstField + (row - 1) * kRowKeyPlaces;
        problem = std::string("is damaged: the ") + LessonRowWord(row) + " row (fields " +
                  std::to_string(first) + " to " + std::to_string(first + kRowKeyPlaces - 1) +
                  ") holds no key to practise";
        return false;
    }
    return true;
}

// Turns a keyPlace entry back into its field number for a message. Code 65, field 2 gives 475 + 32
// × 3 + 2 − 1 = 572; code 126, field 3 gives 756, the last one.
int KeyPlaceField(int code, int field) {
    return kKeyPlaceFirstField + (code - 33) * 3 + field - 1;
}

// The on-screen keyboard lights the button that keyPlace names for each of these.
bool CheckKeyPlace(const KeyTables& t, int code, std::string& problem) {
    const KeyboardDescription& keyboard = *t.keyboard;
    const int row = t.keyPlace(code, 1);
    const int position = t.keyPlace(code, 2);
    // A sign marks the Shift key to hold, a negative row the left one and a negative position the
    // right one, so the range tests use the size alone.
    const int screenRow = std::abs(row);
    if (screenRow < 1 || screenRow > 4) {
        problem = "is damaged: field " + std::to_string(KeyPlaceField(code, 1)) + " gives " +
                  ShownCharacter(code) + " the keyboard row " + std::to_string(row) +
                  ", but the rows are 1 to 4";
        return false;
    }
    // Tests against the keys this row really has, which may be fewer than the 12 places a table
    // row can hold.
    if (KeyButtonAt(keyboard, screenRow, std::abs(position)) == 0) {
        problem = "is damaged: field " + std::to_string(KeyPlaceField(code, 2)) + " gives " +
                  ShownCharacter(code) + " the place " + std::to_string(position) +
                  " in keyboard row " + std::to_string(screenRow) +
                  ", but that row has places 1 to " +
                  std::to_string(KeysInRow(keyboard, screenRow));
        return false;
    }
    return true;
}

// Walks the keyboard's keys, not the codes 33 to 126, so an entry for a character without a key is
// not checked here.
bool CheckKeyPlaces(const KeyTables& t, std::string& problem) {
    for (const KeyRow& row : t.keyboard->rows) {
        for (const CharacterKey& key : row.keys) {
            if (!CheckKeyPlace(t, key.plain, problem) || !CheckKeyPlace(t, key.shifted, problem))
                return false;
        }
    }
    return true;
}

}  // namespace

bool ReadKeyLayout(std::istream& in, KeyTables& tables, std::string& problem) {
    // Read into a table set of its own, so a bad file leaves no table half-filled.
    auto read = std::make_unique<KeyTables>();
    // The checks must judge the file by the caller's keyboard; a new KeyTables starts with the US
    // one.
    read->keyboard = tables.keyboard;
    platform::FieldReader reader(in);
    if (!ReadBlocks(reader, *read, problem)) return false;
    ApplyFixedEntries(*read);
    if (!CheckRowKeys(*read, problem) || !CheckKeyPlaces(*read, problem) ||
        !CheckTypableCodes(*read, problem))
        return false;
    // Copied one by one so that the caller's keyButton, shiftedChar, rowTop and name tables keep
    // their contents.
    tables.wordList = read->wordList;
    tables.rowKeys = read->rowKeys;
    tables.fingerKeys = read->fingerKeys;
    tables.keyPlace = read->keyPlace;
    return true;
}

const char* LessonRowWord(int lessonRow) {
    return lessonRow >= 1 && lessonRow <= 4 ? kRowWords[lessonRow] : "";
}

void BuildFixedTables(KeyTables& tables) {
    const KeyboardDescription& keyboard = *tables.keyboard;
    // Covers all 12 positions in each row: with 10 keys in a row, positions 11 and 12 get 0,
    // meaning no button.
    for (int row = 1; row <= 4; ++row)
        for (int position = 1; position <= kRowKeyPlaces; ++position)
            tables.keyButton(row, position) =
                static_cast<int16_t>(KeyButtonAt(keyboard, row, position));
    // Cleared first, so a code that is no key's unshifted character reads as 0.
    tables.shiftedChar.Fill(0);
    for (const KeyRow& row : keyboard.rows) {
        for (const CharacterKey& key : row.keys) tables.shiftedChar(key.plain) = key.shifted;
    }
    tables.handName(1) = "left";
    tables.handName(2) = "right";
    tables.fingerName(1) = "little";
    tables.fingerName(2) = "ring";
    tables.fingerName(3) = "middle";
    tables.fingerName(4) = "index";
    for (int row = 1; row <= 4; ++row) tables.rowWord(row) = LessonRowWord(row);
}

// The arguments come in lesson row order, Home first, not from the top of the picture down. The
// tops are stored in 16 bits and must fit.
void SetRowTops(KeyTables& tables, int homeTop, int topTop, int bottomTop, int numberTop,
                int spaceTop) {
    tables.rowTop(1) = static_cast<int16_t>(homeTop);
    tables.rowTop(2) = static_cast<int16_t>(topTop);
    tables.rowTop(3) = static_cast<int16_t>(bottomTop);
    tables.rowTop(4) = static_cast<int16_t>(numberTop);
    tables.rowTop(5) = static_cast<int16_t>(spaceTop);
}

// Slot 2 with a shiftOffset of 4 reads entry 6, which for finger 1 in row 3 is the Shift entry set
// by ApplyFixedEntries.
void FillFingerKeySlot(const KeyTables& tables, int fingerIndex, int row, int shiftOffset, int slot,
                       FingerKeySlots& set) {
    if (!set.fingerKeyCodes.Contains(slot)) return;
    const int16_t code = tables.fingerKeys.Lookup(fingerIndex, row, slot + shiftOffset);
    set.fingerKeyCodes(slot) = code;
    set.fingerKeyNames(slot) = KeyName(code);
}

std::string ShownCharacter(int code) {
    // Tested before the printable range, which would otherwise put the quote between two more
    // quotes.
    if (code == '"') return "the double quote";
    if (code > 32 && code < 127) return {'"', static_cast<char>(code), '"'};
    return "the character code " + std::to_string(code);
}

std::string KeyName(int code) {
    if (code == key::kEnter) return "Enter";
    if (code < key::kEnter) return "Shift";
    // A code beyond 8 bits names no character; cutting it down would name a different key.
    if (code > 255) return "?";
    return std::string(1, static_cast<char>(code));
}

// The two numberings agree for the Top row alone, so a row number must be converted before it is
// used with the other kind of table.
int LessonRowOfScreenRow(int screenRow) {
    switch (screenRow) {
        case 1:
            return 4;
        case 2:
            return 2;
        case 3:
            return 1;
        case 4:
            return 3;
        default:
            return 0;
    }
}
