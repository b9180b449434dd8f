/*
 * Checks the reader of key.dat, the fixed tables built beside it and the lookup that names a
 * finger's keys. Most reader tests split the shipped file into its 756 fields, replace some by
 * number, join them again and load the result. An accepted text is compared with the tables of the
 * shipped file or with single entries; a refused one must give its reason and leave the caller's
 * tables alone. The fields run in a fixed order: 90 words, 48 row keys, 48 shifted codes, 288
 * finger entries and 282 key places. The field helpers below compute positions from that order, so
 * a change of the layout has to be made there too.
 */
#include "keyboard/key_layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/fields.h"
#include "tests/support/program_folder.h"

namespace {

// Field numbers, counted from 1 as the reader's messages count them.
int RowKeyField(int row, int place) {
    // The row keys follow the 90 words, twelve to a row. Row 1 place 1 is field 91, and row 4
    // place 12 is 90 + 36 + 12 = 138.
    return 90 + (row - 1) * 12 + place;
}
int FingerKeyField(int finger, int row, int slot) {
    // Nine entries for each finger and row, after field 186. Slot 0 holds the count and comes
    // first, hence the extra 1: finger 1, row 1, slot 0 is field 187, and finger 8, row 4, slot 8
    // is 186 + 31 * 9 + 9 = 474.
    return 186 + ((finger - 1) * 4 + (row - 1)) * 9 + slot + 1;
}
int KeyPlaceField(int code, int field) {
    // Three fields for each character from 33, the first printable one after the blank, to 126.
    // For 'a', code 97, field 1 is 474 + 64 * 3 + 1 = 667; the last, field 3 of code 126, is 756.
    return 474 + (code - 33) * 3 + field;
}

// The 756 fields of the shipped file as they stand in it.
std::vector<std::string> ShippedFields() {
    std::istringstream in(ShippedFile("key.dat"));
    // The program's own field reader does the splitting, and the loop asks for the count first, so
    // nothing past field 756 is read.
    platform::FieldReader reader(in);
    std::vector<std::string> fields;
    std::string field;
    while (fields.size() < kKeyLayoutFields && reader.ReadText(field)) fields.push_back(field);
    return fields;
}

std::string Join(const std::vector<std::string>& fields, const std::string& separator) {
    std::string text;
    // The separator goes in front of each field but the first, so the text ends with the last
    // field and no separator. Cases that want a final line break add it themselves.
    for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? separator : "") + fields[i];
    return text;
}

struct Loaded {
    bool ok = false;
    std::string problem;
    KeyTables tables;
};

Loaded Load(const std::string& text) {
    // Each load starts from new tables, so nothing of an earlier load can make a comparison pass.
    Loaded loaded;
    std::istringstream in(text);
    loaded.ok = ReadKeyLayout(in, loaded.tables, loaded.problem);
    return loaded;
}

Loaded LoadShipped() {
    return Load(ShippedFile("key.dat"));
}

using Changes = std::vector<std::pair<int, std::string>>;

std::string ShippedWith(const Changes& changes) {
    std::vector<std::string> fields = ShippedFields();
    // Numbers count from 1 and the vector from 0. A number outside the file makes at() throw
    // instead of writing past the end. The value goes in as raw text, so one that holds a comma
    // must bring its own quotes.
    for (const auto& [number, value] : changes) fields.at(number - 1) = value;
    return Join(fields, ",");
}

// Walks the tables from index 0, including entries no field fills, so a stray write there is
// noticed as well. A failed ASSERT leaves this helper at the first difference, but the calling
// test goes on.
void ExpectSameTables(const KeyTables& a, const KeyTables& b) {
    for (int row = 0; row < 4; ++row)
        for (int word = 0; word < 31; ++word)
            ASSERT_EQ(a.wordList(row, word), b.wordList(row, word)) << row << "," << word;
    for (int row = 0; row < 5; ++row)
        for (int place = 0; place < 13; ++place)
            ASSERT_EQ(a.rowKeys(row, place), b.rowKeys(row, place)) << row << "," << place;
    for (int finger = 0; finger < 9; ++finger)
        for (int row = 0; row < 5; ++row)
            for (int slot = 0; slot < 9; ++slot)
                ASSERT_EQ(a.fingerKeys(finger, row, slot), b.fingerKeys(finger, row, slot))
                    << finger << "," << row << "," << slot;
    for (int code = 0; code < 127; ++code)
        for (int field = 0; field < 4; ++field)
            ASSERT_EQ(a.keyPlace(code, field), b.keyPlace(code, field)) << code << "," << field;
}

// A file the reader must refuse, with the start of the reason it must give.
struct Case {
    const char* name;
    std::string text;
    std::string problem;
};

// Each refused with its reason, leaving the tables it was given as they were.
template <std::size_t N>
void ExpectEachRefused(const Case (&cases)[N]) {
    const Loaded shipped = LoadShipped();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A filled copy for each case, not empty tables: a reader that cleared them before
        // refusing would be caught too, and a damaged copy cannot spoil the next case.
        KeyTables tables = shipped.tables;
        std::istringstream in(c.text);
        std::string problem;
        EXPECT_FALSE(ReadKeyLayout(in, tables, problem));
        // Only the start has to match, so a case may leave out the tail of a long message. If the
        // message is shorter than the expected text, the comparison fails.
        EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem);
        ExpectSameTables(tables, shipped.tables);
    }
}

}  // namespace

TEST(ReadKeyLayout, TheLineStructureCarriesNoMeaning) {
    const Loaded shipped = LoadShipped();
    // Without this, a shipped file that fails to load would give every comparison below the wrong
    // yardstick.
    ASSERT_TRUE(shipped.ok) << shipped.problem;
    const std::vector<std::string> fields = ShippedFields();
    // The first 90 fields are the words and the other 666 the numbers. They are kept apart because
    // the blank-separated and quoted cases treat them differently.
    const std::vector<std::string> words(fields.begin(), fields.begin() + 90);
    const std::vector<std::string> numbers(fields.begin() + 90, fields.end());
    std::vector<std::string> quoted;
    for (const std::string& word : words) quoted.push_back("\"" + word + "\"");
    std::string lfOnly = ShippedFile("key.dat");
    // Finds each CR LF pair and erases its CR, one character, until no pair is left.
    for (std::size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;) lfOnly.erase(at, 1);

    struct Case {
        const char* name;
        std::string text;
    };
    // Blanks and tabs serve as separators between numbers only; the words in that case stay on
    // lines of their own. The byte-order mark is skipped at the very start of the file; after a
    // line break it counts as part of the first word, as a later test shows.
    const Case cases[] = {
        {"all fields on one line", Join(fields, ",")},
        {"one field per line, CR LF", Join(fields, "\r\n") + "\r\n"},
        {"one field per line, LF", Join(fields, "\n")},
        {"one field per line, CR", Join(fields, "\r")},
        {"numbers separated by blanks and tabs", Join(words, "\n") + "\n" + Join(numbers, " \t  ")},
        {"blanks around every comma", "  " + Join(fields, " , ") + " "},
        {"every word quoted", Join(quoted, ", ") + "," + Join(numbers, ",")},
        {"the shipped file with LF line breaks", lfOnly},
        {"the shipped file after a byte-order mark", "\xEF\xBB\xBF" + ShippedFile("key.dat")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(c.text);
        ASSERT_TRUE(loaded.ok) << loaded.problem;
        ExpectSameTables(loaded.tables, shipped.tables);
    }
}

TEST(ReadKeyLayout, AQuotedWordMayHoldAComma) {
    const Loaded shipped = LoadShipped();
    // The inner quotes belong to the file's text. Without them the comma would split the word into
    // two fields.
    const Loaded loaded = Load(ShippedWith({{1, "\"salt, pepper\""}}));
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    EXPECT_EQ(loaded.tables.wordList(1, 1), "salt, pepper");
    // The next word and the last entry, field 756, must stay where they were. Had the comma split
    // the word, every later field would have moved by one.
    EXPECT_EQ(loaded.tables.wordList(1, 2), shipped.tables.wordList(1, 2));
    EXPECT_EQ(loaded.tables.keyPlace(126, 3), shipped.tables.keyPlace(126, 3));
}

TEST(ReadKeyLayout, NothingAfterTheLastFieldIsRead) {
    const Loaded shipped = LoadShipped();
    // The leading line break ends the last number. What follows would be refused if it were read:
    // text where a number might stand, a quote left open and a very long run of characters.
    const std::string tail =
        "\r\nnot a number, \"a quote never closed\r\n" + std::string(9000, 'x');
    const Loaded loaded = Load(Join(ShippedFields(), ",") + tail);
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    ExpectSameTables(loaded.tables, shipped.tables);
}

// Each value put into the file differs from the fixed one, so a match can come only from the
// override. The 7s are also codes that the reader refuses in other finger slots; that this file
// loads shows that the code check does not judge the file's value at an overridden place.
TEST(ReadKeyLayout, FixedEntriesWinWhateverTheFileHolds) {
    const Loaded loaded = Load(ShippedWith({{FingerKeyField(1, 3, 0), "3"},
                                            {FingerKeyField(1, 3, 2), "120"},
                                            {FingerKeyField(1, 3, 6), "88"},
                                            {FingerKeyField(5, 1, 0), "1"},
                                            {FingerKeyField(5, 1, 3), "7"},
                                            {FingerKeyField(5, 1, 7), "7"},
                                            {RowKeyField(1, 12), "97"},
                                            {RowKeyField(3, 1), "122"}}));
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    const KeyTables& t = loaded.tables;
    struct Case {
        const char* name;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"home row Enter place", t.rowKeys(1, 12), 0},
        {"bottom row left Shift place", t.rowKeys(3, 1), 0},
        {"left little bottom count", t.fingerKeys(1, 3, 0), 2},
        {"left little bottom Shift", t.fingerKeys(1, 3, 2), -1},
        {"left little bottom shifted Shift", t.fingerKeys(1, 3, 6), -1},
        {"right little home count", t.fingerKeys(5, 1, 0), 3},
        {"right little home Enter", t.fingerKeys(5, 1, 3), 13},
        {"right little home shifted Enter", t.fingerKeys(5, 1, 7), 13},
        {"neighbour left as read", t.fingerKeys(1, 3, 1), 'z'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
}

TEST(ReadKeyLayout, RefusesADamagedFileNamingWhatIsWrong) {
    const std::vector<std::string> fields = ShippedFields();
    // Cuts the file after the given number of fields. The message must name that same number as
    // the last field read.
    const auto firstFields = [&](int count) {
        return Join(std::vector<std::string>(fields.begin(), fields.begin() + count), ",");
    };
    // Eleven places are enough, since place 12 is the Enter place that the reader sets to 0
    // whatever the file holds.
    Changes homeRowWithoutKeys;
    for (int place = 1; place <= 11; ++place)
        homeRowWithoutKeys.push_back({RowKeyField(1, place), "0"});
    // The one key left in this row stands at the left Shift place, which is overridden with 0. The
    // row has to be judged after the fixed entries are applied, or it would pass with nothing to
    // practise.
    Changes bottomRowKeyOnlyAtShift{{RowKeyField(3, 1), "122"}};
    for (int place = 2; place <= 12; ++place)
        bottomRowKeyOnlyAtShift.push_back({RowKeyField(3, place), "0"});
    // Enter is not a key to practise, so twelve of them count as an empty row. A lone 13 in this
    // row is refused by its field number instead, so the search for a usable key has to come
    // before the check of single codes.
    Changes numberRowOfEnters;
    for (int place = 1; place <= 12; ++place)
        numberRowOfEnters.push_back({RowKeyField(4, place), "13"});

    // Row and place are judged by size without the sign: place -11 in a row of ten is refused as
    // 11 would be. The row -32768 is a case of its own because its positive counterpart does not
    // fit in 16 bits. Field numbers in the messages follow the helpers, as for the semicolon, code
    // 59: 474 + 26 * 3 + 2 = 554.
    const Case cases[] = {
        {"empty file", "", "is empty"},
        {"ends inside the word lists", firstFields(40), "ends after field 40 of its 756"},
        {"ends one field short", firstFields(755), "ends after field 755 of its 756"},
        {"letters in a number", ShippedWith({{200, "x1"}}),
         "is damaged: field 200 is not a whole number"},
        {"a number beyond 16 bits", ShippedWith({{600, "40000"}}),
         "is damaged: field 600 is too large"},
        {"shifted code above 255", ShippedWith({{139, "256"}}),
         "is damaged: field 139 is 256, not a character code from 0 to 255"},
        {"shifted code below 0", ShippedWith({{186, "-1"}}),
         "is damaged: field 186 is -1, not a character code from 0 to 255"},
        {"home row without a key", ShippedWith(homeRowWithoutKeys),
         "is damaged: the home row (fields 91 to 102) holds no key to practise"},
        {"bottom row key only at the left Shift place", ShippedWith(bottomRowKeyOnlyAtShift),
         "is damaged: the bottom row (fields 115 to 126) holds no key to practise"},
        {"number row of nothing but Enter", ShippedWith(numberRowOfEnters),
         "is damaged: the number row (fields 127 to 138) holds no key to practise"},
        {"a letter in row 0", ShippedWith({{KeyPlaceField('a', 1), "0"}}),
         "is damaged: field 667 gives \"a\" the keyboard row 0, but the rows are 1 to 4"},
        {"a shifted letter below the keyboard", ShippedWith({{KeyPlaceField('A', 1), "-5"}}),
         "is damaged: field 571 gives \"A\" the keyboard row -5, but the rows are 1 to 4"},
        {"the most negative row", ShippedWith({{KeyPlaceField('"', 1), "-32768"}}),
         "is damaged: field 478 gives the double quote the keyboard row -32768"},
        {"past the end of the home row", ShippedWith({{KeyPlaceField(';', 2), "12"}}),
         "is damaged: field 554 gives \";\" the place 12 in keyboard row 3, but that row has "
         "places 1 to 11"},
        {"past the end of the bottom row, shifted", ShippedWith({{KeyPlaceField('?', 2), "-11"}}),
         "is damaged: field 566 gives \"?\" the place -11 in keyboard row 4, but that row has "
         "places 1 to 10"},
        {"place 0 of the number row", ShippedWith({{KeyPlaceField('1', 2), "0"}}),
         "is damaged: field 524 gives \"1\" the place 0 in keyboard row 1"},
    };
    ExpectEachRefused(cases);
}

// Codes that no key of the keyboard types would give the child a drill line of "?", a prompt
// to press "?" three times, or a lesson that never lets a finger pass.
TEST(ReadKeyLayout, RefusesACodeNoKeyTypes) {
    // What is allowed depends on the place. Row keys take 0 or an unshifted character; finger
    // slots 1 to 4 also take 13 and -1, and slots 5 to 8 take the shifted characters instead of
    // the unshifted ones. Words are checked byte by byte and reported as unsigned values, so an
    // accented e in UTF-8 is named by its first byte, 0xC3 or 195. Field 35 is word 5 of the top
    // row because the home row takes the first 30.
    const Case cases[] = {
        {"a row key above every key", ShippedWith({{RowKeyField(2, 1), "200"}}),
         "is damaged: field 103 is 200, not 0 or the unshifted character of a key"},
        {"a row key that is a control code", ShippedWith({{RowKeyField(3, 5), "20"}}),
         "is damaged: field 119 is 20, not 0 or the unshifted character of a key"},
        {"a row key that is a shifted character", ShippedWith({{RowKeyField(1, 1), "65"}}),
         "is damaged: field 91 is 65, not 0 or the unshifted character of a key"},
        {"Enter away from its place", ShippedWith({{RowKeyField(4, 3), "13"}}),
         "is damaged: field 129 is 13, not 0 or the unshifted character of a key"},
        {"a row key with no key on the keyboard", ShippedWith({{RowKeyField(2, 12), "92"}}),
         "is damaged: field 114 is 92, not 0 or the unshifted character of a key"},
        {"a row key beyond 8 bits", ShippedWith({{RowKeyField(2, 1), "300"}}),
         "is damaged: field 103 is 300, not 0 or the unshifted character of a key"},
        {"a finger's key that is a control code", ShippedWith({{FingerKeyField(4, 2, 1), "20"}}),
         "is damaged: field " + std::to_string(FingerKeyField(4, 2, 1)) +
             " is 20, not 0, 13, -1 or the unshifted character of a key"},
        {"a finger's key above every key", ShippedWith({{FingerKeyField(8, 4, 2), "200"}}),
         "is damaged: field " + std::to_string(FingerKeyField(8, 4, 2)) +
             " is 200, not 0, 13, -1 or the unshifted character of a key"},
        {"a shifted character in an unshifted slot", ShippedWith({{FingerKeyField(1, 1, 1), "65"}}),
         "is damaged: field " + std::to_string(FingerKeyField(1, 1, 1)) +
             " is 65, not 0, 13, -1 or the unshifted character of a key"},
        {"an unshifted character in a shifted slot", ShippedWith({{FingerKeyField(1, 1, 5), "97"}}),
         "is damaged: field " + std::to_string(FingerKeyField(1, 1, 5)) +
             " is 97, not 0, 13, -1 or the shifted character of a key"},
        {"a shifted slot of -2", ShippedWith({{FingerKeyField(6, 3, 8), "-2"}}),
         "is damaged: field " + std::to_string(FingerKeyField(6, 3, 8)) +
             " is -2, not 0, 13, -1 or the shifted character of a key"},
        {"a word with a backslash", ShippedWith({{35, "to\\p"}}),
         "is damaged: field 35 (word 5 of the top row) holds \"\\\", which no key of the "
         "keyboard types"},
        {"a word with a tab", ShippedWith({{90, "\"a\tb\""}}),
         "is damaged: field 90 (word 30 of the bottom row) holds the character code 9, which "
         "no key of the keyboard types"},
        {"a word with a letter beyond ASCII", ShippedWith({{2, "caf\xC3\xA9"}}),
         "is damaged: field 2 (word 2 of the home row) holds the character code 195, which no "
         "key of the keyboard types"},
        {"a byte-order mark after a line break", "\r\n\xEF\xBB\xBF" + ShippedFile("key.dat"),
         "is damaged: field 1 (word 1 of the home row) holds the character code 239, which no "
         "key of the keyboard types"},
    };
    ExpectEachRefused(cases);
}

// The other side of the refusals: values at the edge of a range or without effect on a key must
// load. The shifted codes 0 and 255 pass here, while -1 and 256 are refused above.
TEST(ReadKeyLayout, UsesOddValuesInRangeAsTheyStand) {
    struct Case {
        const char* name;
        int field;
        const char* value;
        // Left null for the shifted codes, where loading without complaint is all that is checked.
        std::function<int(const KeyTables&)> read;
        int expected;
    };
    // The backquote has no key on this keyboard, so its row 9 is not held to the range 1 to 4.
    // Enter at the home row's last place is accepted but reads back as 0, since the fixed entry
    // replaces it.
    const Case cases[] = {
        {"a row for a character with no key", KeyPlaceField('`', 1), "9",
         [](const KeyTables& t) { return t.keyPlace('`', 1); }, 9},
        {"the lowest shifted code", 139, "0", nullptr, 0},
        {"the highest shifted code", 186, "255", nullptr, 0},
        {"a finger count above three", FingerKeyField(2, 1, 0), "7",
         [](const KeyTables& t) { return t.fingerKeys(2, 1, 0); }, 7},
        {"Enter at the home row's Enter place", RowKeyField(1, 12), "13",
         [](const KeyTables& t) { return t.rowKeys(1, 12); }, 0},
        {"a word with a blank, typed with the space bar", 5, "\"a b\"",
         [](const KeyTables& t) { return static_cast<int>(t.wordList(1, 5).size()); }, 3},
        {"a finger slot of no key", FingerKeyField(2, 1, 3), "0",
         [](const KeyTables& t) { return t.fingerKeys(2, 1, 3); }, 0},
        {"a shifted finger slot of a Shift key", FingerKeyField(2, 1, 7), "-1",
         [](const KeyTables& t) { return t.fingerKeys(2, 1, 7); }, -1},
        {"both Shift keys for a capital", KeyPlaceField('Q', 1), "-2",
         [](const KeyTables& t) { return t.keyPlace('Q', 1); }, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Loaded loaded = Load(ShippedWith({{c.field, c.value}}));
        ASSERT_TRUE(loaded.ok) << loaded.problem;
        if (c.read) {
            EXPECT_EQ(c.read(loaded.tables), c.expected);
        }
    }
}

// Screen rows count from the top of the keyboard: number, top, home, bottom. The buttons run on
// from 52 through the first three rows to 86, then the bottom row starts again at 89, so its tenth
// key is 98. A position past the end of a shorter row gives 0, not the first button of the next
// row.
TEST(BuildFixedTables, KeyButtonFollowsTheKeysOfEachScreenRow) {
    KeyTables t;
    BuildFixedTables(t);
    struct Case {
        const char* name;
        int row, position, button;
    };
    const Case cases[] = {
        {"number row first key", 1, 1, 52},
        {"number row last key", 1, 12, 63},
        {"top row first key", 2, 1, 64},
        {"top row last key", 2, 12, 75},
        {"home row first key", 3, 1, 76},
        {"home row last key", 3, 11, 86},
        {"home row has no 12th key", 3, 12, 0},
        {"bottom row starts at Z", 4, 1, 89},
        {"bottom row last key", 4, 10, 98},
        {"bottom row has no 11th key", 4, 11, 0},
        {"bottom row has no 12th key", 4, 12, 0},
        {"position 0", 1, 0, 0},
        {"row 0", 0, 1, 0},
        {"row 5", 5, 1, 0},
        {"negative row", -3, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lookup is used because some rows and positions lie outside the table, for which it
        // answers 0.
        EXPECT_EQ(t.keyButton.Lookup(c.row, c.position), c.button);
    }
}

TEST(BuildFixedTables, ShiftedCharHoldsExactlyTheFortyFiveKeys) {
    KeyTables t;
    BuildFixedTables(t);
    // One entry for each code from 0 to 122, the code of 'z'. Codes that are not filled in below
    // must stay 0, so an extra entry in the table fails as surely as a missing one.
    std::vector<int> expected(123, 0);
    // In ASCII a capital lies 32 below its small letter: 'a' is 97 and 'A' is 65. These 26 and the
    // 19 symbols make the 45 keys.
    for (int c = 'a'; c <= 'z'; ++c) expected[c] = c - 32;
    const std::pair<char, char> symbols[] = {
        {'\'', '"'}, {',', '<'}, {'-', '_'}, {'.', '>'}, {'/', '?'}, {'0', ')'}, {'1', '!'},
        {'2', '@'},  {'3', '#'}, {'4', '$'}, {'5', '%'}, {'6', '^'}, {'7', '&'}, {'8', '*'},
        {'9', '('},  {';', ':'}, {'=', '+'}, {'[', '{'}, {']', '}'}};
    for (const auto& [plain, shifted] : symbols) expected[plain] = shifted;
    for (int code = 0; code <= 122; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(t.shiftedChar(code), expected[code]);
    }
    for (const int outside : {-1, 123, 200}) EXPECT_EQ(t.shiftedChar.Lookup(outside), 0);
}

// The names count from 1, and index 0 stays empty. Rows here are in lesson order, home first and
// number last, which differs from the order on the screen.
TEST(BuildFixedTables, NamesHandsFingersAndRows) {
    KeyTables t;
    BuildFixedTables(t);
    EXPECT_EQ(t.handName(1), "left");
    EXPECT_EQ(t.handName(2), "right");
    const char* fingers[] = {"little", "ring", "middle", "index"};
    const char* rows[] = {"home", "top", "bottom", "number"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t.fingerName(i + 1), fingers[i]);
        EXPECT_EQ(t.rowWord(i + 1), rows[i]);
    }
    EXPECT_EQ(t.fingerName(0), "");
    EXPECT_EQ(t.rowWord(0), "");
}

TEST(FillFingerKeySlot, NamesTheKeyOfTheSlot) {
    struct Case {
        const char* name;
        int code;
        const char* keyName;
    };
    // The cases sit around 13: everything tried below it is a Shift, 13 itself is Enter, and from
    // 14 on the character stands for itself, even a control code. A code too large for a character
    // gives a question mark.
    const Case cases[] = {
        {"0 is a Shift", 0, "Shift"},
        {"-1 is a Shift", -1, "Shift"},
        {"codes below 13 are Shift", 9, "Shift"},
        {"13 is Enter", 13, "Enter"},
        {"the first code above Enter", 14, "\x0e"},
        {"a semicolon", 59, ";"},
        {"a letter", 'e', "e"},
        {"a code with no character", 300, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTables t;
        // The entry is set by hand, without a file, so that codes which the reader would refuse
        // can be tried as well.
        t.fingerKeys(3, 2, 2) = static_cast<int16_t>(c.code);
        FingerKeySlots set;
        FillFingerKeySlot(t, 3, 2, 0, 2, set);
        EXPECT_EQ(set.fingerKeyCodes(2), c.code);
        EXPECT_EQ(set.fingerKeyNames(2), c.keyName);
        EXPECT_EQ(set.fingerKeyNames(1), "") << "only the asked slot is filled";
        // The name stored in the slot and the one KeyName gives directly must agree.
        EXPECT_EQ(KeyName(c.code), c.keyName);
    }
}

TEST(FillFingerKeySlot, AShiftOffsetOfFourReadsTheShiftedSlot) {
    const Loaded loaded = LoadShipped();
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    FingerKeySlots set;
    // The offset is added for reading only: slot 3 with offset 4 reads table slot 7, the fixed
    // shifted Enter, and stores it in slot 3 of the set. In the same way slot 1 gives "w" from
    // table slot 1 and "W" from table slot 5.
    FillFingerKeySlot(loaded.tables, 5, 1, 4, 3, set);
    EXPECT_EQ(set.fingerKeyCodes(3), 13);
    EXPECT_EQ(set.fingerKeyNames(3), "Enter");
    FillFingerKeySlot(loaded.tables, 2, 2, 0, 1, set);
    EXPECT_EQ(set.fingerKeyNames(1), "w");
    FillFingerKeySlot(loaded.tables, 2, 2, 4, 1, set);
    EXPECT_EQ(set.fingerKeyNames(1), "W");
}

TEST(FillFingerKeySlot, IndexesOutsideTheTablesNameAShiftAndTouchNothing) {
    const Loaded loaded = LoadShipped();
    FingerKeySlots set;
    // All four slots are filled first, so that a later stray write has something to change.
    for (int slot = 1; slot <= 4; ++slot) FillFingerKeySlot(loaded.tables, 7, 2, 0, slot, set);
    const FingerKeySlots before = set;
    // Finger 9 is past the table, but slot 1 of the set exists, so that slot is filled and named
    // as a Shift. The two calls after it ask for slots 5 and -1, which the set does not have, and
    // must write nothing.
    FillFingerKeySlot(loaded.tables, 9, 2, 0, 1, set);
    EXPECT_EQ(set.fingerKeyNames(1), "Shift");
    FillFingerKeySlot(loaded.tables, 7, 2, 4, 5, set);
    FillFingerKeySlot(loaded.tables, 7, 2, 0, -1, set);
    // Starts at 2 because slot 1 was rightly overwritten by the call for finger 9.
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_EQ(set.fingerKeyCodes(slot), before.fingerKeyCodes(slot));
        EXPECT_EQ(set.fingerKeyNames(slot), before.fingerKeyNames(slot));
    }
}

TEST(LessonRowOfScreenRow, MapsTheTwoNumberings) {
    // Pairs of screen row and lesson row: the number row is 1 on the screen and 4 in the lessons,
    // the home row 3 and 1. The top row is 2 in both. A number that is no screen row gives 0.
    const std::pair<int, int> cases[] = {{1, 4}, {2, 2}, {3, 1}, {4, 3}, {0, 0}, {5, 0}, {-1, 0}};
    for (const auto& [screenRow, lessonRow] : cases) {
        SCOPED_TRACE(screenRow);
        EXPECT_EQ(LessonRowOfScreenRow(screenRow), lessonRow);
    }
}
