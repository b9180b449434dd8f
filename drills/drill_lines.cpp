/*
 * Builds the text of a drill line together with two parallel tables, the code and the lesson row
 * at each position. Both makers draw a ticked row first, then a key or word from it, then perhaps
 * a shift. All draws come from the one Chance passed in, so their order decides what a given seed
 * produces.
 */
#include "drills/drill_lines.h"

#include <cstdlib>

namespace {

constexpr int kSpaceRow = 5;
constexpr int kHomeRow = 1;
constexpr int kMostSpaces = 6;
constexpr double kShiftChance = 0.25;

// Places without a character key (0) and the Enter place (13) are drawn again. The key file
// reader refuses a row without any other code, so this always ends.
int DrawKeyOfRow(const KeyTables& keys, int row, Chance& chance) {
    for (;;) {
        const int code = keys.rowKeys(row, chance.WholeNumber(kRowKeyPlaces));
        if (code != key::kNone && code != key::kEnter) return code;
    }
}

// With useShift off nothing is drawn, so the option also changes which numbers the later draws
// get.
bool DrawShift(const RowOptions& options, Chance& chance) {
    return options.useShift && chance.Next() < kShiftChance;
}

std::string DrawWord(const KeyTables& keys, const RowOptions& options, Chance& chance, int& row) {
    row = DrawTickedRow(options, chance);
    std::string word = keys.wordList(row, chance.WholeNumber(kWordsPerRow));
    // In ASCII a capital lies 32 below its small letter, 'a' 97 becoming 'A' 65, so this relies on
    // words that start with a to z.
    if (DrawShift(options, chance) && !word.empty()) word[0] = static_cast<char>(word[0] - 32);
    return word;
}

}  // namespace

int DrawTickedRow(const RowOptions& options, Chance& chance) {
    // With ticked {true, false, true, false} and a count of 2, a draw of 2 passes row 1 (seen 1)
    // and returns row 3 (seen 2). A count of 0 makes wanted 1, which no unticked row meets, so the
    // loop falls through.
    const int wanted = chance.WholeNumber(options.checkedRowCount);
    int seen = 0;
    for (int row = 1; row <= 4; ++row) {
        if (options.ticked[row - 1] && ++seen == wanted) return row;
    }
    return kHomeRow;
}

DrillText MakeCharacterText(const KeyTables& keys, const RowOptions& options, Chance& chance) {
    DrillText line;
    for (int i = 0; i < kCharacterLineLength; ++i) {
        line.lastRow = DrawTickedRow(options, chance);
        line.rows(i) = static_cast<int16_t>(line.lastRow);
        int code = DrawKeyOfRow(keys, line.lastRow, chance);
        if (DrawShift(options, chance)) code = keys.shiftedChar(code);
        line.keys(i) = static_cast<int16_t>(code);
    }
    // Positions 1 to 19 only, so the line never starts or ends with a space.
    const int spaces = chance.WholeNumber(kMostSpaces);
    for (int n = 0; n < spaces; ++n) {
        // The same place may be drawn twice, so the line can hold fewer spaces than drawn, or
        // neighbouring ones. lastRow keeps the row of the last key draw and never becomes
        // kSpaceRow.
        const int at = chance.WholeNumber(kCharacterLineLength - 2);
        line.keys(at) = key::kSpace;
        line.rows(at) = kSpaceRow;
    }
    line.length = kCharacterLineLength;
    // The text is read back from keys only now, so that it includes the spaces written over
    // characters.
    for (int i = 0; i < line.length; ++i) line.text += static_cast<char>(line.keys(i));
    return line;
}

DrillText MakeWordText(const KeyTables& keys, const RowOptions& options, Chance& chance) {
    DrillText line;
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) line.text += ' ';
        line.text += DrawWord(keys, options, chance, line.lastRow);
    }
    // Longer word lists than the layout file allows must not run past the table.
    if (line.text.size() > kMaxLineCharacters) line.text.resize(kMaxLineCharacters);
    line.length = static_cast<int>(line.text.size());
    for (int i = 0; i < line.length; ++i) {
        // Going through unsigned char keeps a byte above 127 from turning into a negative code.
        const int code = static_cast<unsigned char>(line.text[i]);
        line.keys(i) = static_cast<int16_t>(code);
        line.rows(i) =
            static_cast<int16_t>(code == key::kSpace ? kSpaceRow : RowOfCharacter(keys, code));
    }
    return line;
}

int RowOfCharacter(const KeyTables& keys, int code) {
    // The sign of the table entry is dropped, as only its size selects the row.
    const int row = LessonRowOfScreenRow(std::abs(keys.keyPlace.Lookup(code, 1)));
    return row == 0 ? kHomeRow : row;
}
