// The key.dat that ships with the program, checked against every rule its readers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "keyboard/key_layout.h"
#include "platform/fields.h"
#include "tests/support/program_folder.h"

namespace {

// Checks the shipped key.dat in two forms: the tables that the program's own reader builds from
// it, and its raw fields as text. Load reads the file once and hands the same const result to the
// tests that ask for it. The expected values come from the US rows and finger assignments written
// out here, which the tests compare with the tables place by place. FieldValue serves where the
// raw number itself matters. The later tests tie the blocks together: row keys to fingers, to
// screen places and to the words of the drills.
constexpr int kHome = 1, kTop = 2, kBottom = 3, kNumber = 4;

// The standard US keyboard, lesson row by lesson row, and the screen row each lies in.
const char* const kRowKeys[] = {"", "asdfghjkl;'", "qwertyuiop[]", "zxcvbnm,./", "1234567890-="};
// Indexed by lesson row, with entry 0 as filler: the home row (1) lies in screen row 3, the number
// row (4) in screen row 1.
constexpr int kScreenRowOf[] = {0, 3, 2, 4, 1};

// Touch typing: the keys each finger presses in each lesson row, from the left; finger 1-4 is
// the left little, ring, middle and index finger, 5-8 the right ones.
const char* const kFingerKeys[9][5] = {
    {},
    {"", "a", "q", "z", "1"},
    {"", "s", "w", "x", "2"},
    {"", "d", "e", "c", "3"},
    {"", "fg", "rt", "vb", "45"},
    {"", ";'", "p[]", "/", "0-="},
    {"", "l", "o", ".", "9"},
    {"", "k", "i", ",", "8"},
    {"", "hj", "yu", "nm", "67"},
};

// Keeps the raw fields beside the tables, because building the tables can change a value, as with
// the Enter place of the home row.
struct Shipped {
    KeyTables tables;
    bool ok = false;
    std::string problem;
    std::vector<std::string> fields;  // the first 756, as they stand in the file
};

// The local static runs the lambda on the first call alone, whichever test makes it. A failed read
// does not stop here; ok and problem are kept for the Loads test to report.
const Shipped& Load() {
    static const Shipped shipped = [] {
        Shipped s;
        const std::string text = ShippedFile("key.dat");
        std::istringstream in(text);
        s.ok = ReadKeyLayout(in, s.tables, s.problem);
        BuildFixedTables(s.tables);
        // The first stream has been read by ReadKeyLayout, so the raw fields come from a fresh one
        // over the same text.
        std::istringstream again(text);
        platform::FieldReader reader(again);
        std::string field;
        // The size is tested before the read, so no field after number 756 is taken. A shorter
        // file leaves the vector short, which Loads reports.
        while (s.fields.size() < kKeyLayoutFields && reader.ReadText(field))
            s.fields.push_back(field);
        return s;
    }();
    return shipped;
}

// Field numbers count from 1. A number past the fields read makes at() throw, which fails the
// test; text that does not begin with a number gives 0.
int FieldValue(int number) {
    return std::atoi(Load().fields.at(number - 1).c_str());
}

// Searches one lesson row and returns 0 if no finger has the code there. Fingers start at 1
// because entry 0 of kFingerKeys holds null pointers, from which no std::string may be made. For
// example, (kHome, 'g') is found in "fg" and gives 4.
int FingerOf(int row, int code) {
    for (int finger = 1; finger <= 8; ++finger) {
        const std::string keys = kFingerKeys[finger][row];
        if (keys.find(static_cast<char>(code)) != std::string::npos) return finger;
    }
    return 0;
}

// The characters on the key at lesson row `row`, place `place` of rowKeys.
int KeyPosition(int row, int place) {
    // Place 1 of the bottom row belongs to the left Shift, so its characters start at place 2: z
    // at place 2 is position 1, just as a at place 1 of the home row is.
    return row == kBottom ? place - 1 : place;
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    // A last line without CR LF is kept, while a text that ends in CR LF adds no empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// Reads to the end of the line for the sake of the reader's own count; the texts are thrown away.
int CountFields(const std::string& line) {
    std::istringstream in(line);
    platform::FieldReader reader(in);
    std::string field;
    while (reader.ReadText(field)) {
    }
    return reader.FieldsRead();
}

}  // namespace

TEST(ShippedKeyLayout, Loads) {
    EXPECT_TRUE(Load().ok) << Load().problem;
    EXPECT_EQ(Load().fields.size(), static_cast<std::size_t>(kKeyLayoutFields));
}

TEST(ShippedKeyLayout, UsesCrLfAndGivesEachBlockLinesOfItsOwn) {
    const std::string text = ShippedFile("key.dat");
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            // substr stops at the end of the text, so a CR as the very last character yields one
            // character and fails too.
            ASSERT_EQ(text.substr(i, 2), "\r\n") << "lone CR at " << i;
        }
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "lone LF at " << i;
        }
    }
    std::set<int> lineEnds;
    int fields = 0;
    for (const std::string& line : SplitLines(text)) {
        if (fields >= kKeyLayoutFields) break;  // the comment after the last field
        fields += CountFields(line);
        // Records the running total at each line's end. A line that took the total from 88 to 92
        // would leave 90 out of the set, and the check of that block end would fail.
        lineEnds.insert(fields);
    }
    for (const int blockEnd : {90, 138, 186, 474, 756}) {
        SCOPED_TRACE(blockEnd);
        EXPECT_TRUE(lineEnds.count(blockEnd)) << "a line holds fields of two blocks";
    }
}

TEST(ShippedKeyLayout, RowKeysAreTheUsRows) {
    const KeyTables& t = Load().tables;
    for (int row = kHome; row <= kNumber; ++row) {
        SCOPED_TRACE(row);
        // Index 0 is unused. Places without a character stay 0, such as 1 and 12 in the bottom
        // row.
        std::vector<int> expected(13, 0);
        const std::string keys = kRowKeys[row];
        for (std::size_t i = 0; i < keys.size(); ++i)
            expected[(row == kBottom ? 2 : 1) + i] = static_cast<unsigned char>(keys[i]);
        for (int place = 1; place <= 12; ++place) EXPECT_EQ(t.rowKeys(row, place), expected[place]);
    }
    // The tables give 0 for this place, as the loop above checks, though the file has 13 there;
    // hence the look at the raw field.
    EXPECT_EQ(FieldValue(90 + 12), 13) << "Enter stands at the home row's place 12";
    EXPECT_EQ(FieldValue(90 + 2 * 12 + 1), 0) << "the left Shift place of the bottom row";
}

TEST(ShippedKeyLayout, TheShiftedBlockHoldsTheShiftedRowKeys) {
    const KeyTables& t = Load().tables;
    for (int i = 0; i < 48; ++i) {
        SCOPED_TRACE(i);
        // Fields 91-138 hold four rows of 12 plain codes and 139-186 their partners in the same
        // order, so one i means one key in both blocks.
        const int plain = FieldValue(91 + i);
        const int shifted = FieldValue(139 + i);
        EXPECT_EQ(shifted, plain == 0 || plain == 13 ? plain : t.shiftedChar(plain));
    }
}

TEST(ShippedKeyLayout, FingerKeysFollowTouchTyping) {
    const KeyTables& t = Load().tables;
    for (int finger = 1; finger <= 8; ++finger) {
        for (int row = kHome; row <= kNumber; ++row) {
            SCOPED_TRACE("finger " + std::to_string(finger) + " row " + std::to_string(row));
            std::vector<int> keys;
            for (const char c : std::string(kFingerKeys[finger][row])) keys.push_back(c);
            // Two keys are missing from kFingerKeys because they type no visible character: -1
            // stands for Shift, after z, and 13 for Enter, after the apostrophe.
            if (finger == 1 && row == kBottom) keys.push_back(-1);
            if (finger == 5 && row == kHome) keys.push_back(13);
            // Slot 0 holds the count. Plain codes start at slot 1 and their shifted partners lie
            // four slots further on: the left index finger's home row has count 2, f and g in
            // slots 1 and 2, F and G in 5 and 6.
            ASSERT_LE(t.fingerKeys(finger, row, 0), 3);
            ASSERT_EQ(t.fingerKeys(finger, row, 0), static_cast<int>(keys.size()));
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const int slot = static_cast<int>(k) + 1;
                // Shift (-1) and Enter (13) have no shifted character and are repeated as they
                // are.
                const int partner = keys[k] > 13 ? t.shiftedChar(keys[k]) : keys[k];
                EXPECT_EQ(t.fingerKeys(finger, row, slot), keys[k]);
                EXPECT_EQ(t.fingerKeys(finger, row, slot + 4), partner);
            }
        }
    }
}

TEST(ShippedKeyLayout, EveryRowKeyHasOneFinger) {
    const KeyTables& t = Load().tables;
    for (int row = kHome; row <= kNumber; ++row) {
        for (int place = 1; place <= 12; ++place) {
            const int code = t.rowKeys(row, place);
            if (code == 0) continue;
            SCOPED_TRACE(std::string(1, static_cast<char>(code)));
            // Counts matching slots, not fingers, so a key listed twice for one finger fails just
            // like a key shared by two.
            int fingers = 0;
            for (int finger = 1; finger <= 8; ++finger)
                for (int slot = 1; slot <= t.fingerKeys(finger, row, 0); ++slot)
                    fingers += t.fingerKeys(finger, row, slot) == code;
            EXPECT_EQ(fingers, 1);
        }
    }
}

TEST(ShippedKeyLayout, KeyPlaceFindsEveryKeyWithTheOtherHandsShift) {
    const KeyTables& t = Load().tables;
    std::set<int> placed;
    for (int row = kHome; row <= kNumber; ++row) {
        for (int place = 1; place <= 12; ++place) {
            const int plain = t.rowKeys(row, place);
            if (plain == 0) continue;
            const int shifted = t.shiftedChar(plain);
            SCOPED_TRACE(std::string(1, static_cast<char>(plain)));
            ASSERT_NE(shifted, 0);
            const int screenRow = kScreenRowOf[row];
            const int position = KeyPosition(row, place);
            const bool leftHand = FingerOf(row, plain) <= 4;
            EXPECT_NE(t.keyButton(screenRow, position), 0);
            EXPECT_EQ(t.keyPlace(plain, 1), screenRow);
            EXPECT_EQ(t.keyPlace(plain, 2), position);
            // The place of a shifted character is that of its key, with a minus sign that tells
            // the hand: f is at (3, 4) and F at (3, -4), j at (3, 7) and J at (-3, 7).
            EXPECT_EQ(t.keyPlace(shifted, 1), leftHand ? screenRow : -screenRow);
            EXPECT_EQ(t.keyPlace(shifted, 2), leftHand ? -position : position);
            placed.insert({plain, shifted});
        }
    }
    // The rows have 11, 12, 10 and 12 keys, 45 together, with two characters each. A character
    // found on two keys would make the set smaller.
    EXPECT_EQ(placed.size(), 90u);
    for (int code = 33; code <= 126; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(t.keyPlace(code, 3), 0);
        if (placed.count(code)) continue;
        // Codes 33 to 126 are 94 characters, so four remain. They belong to keys outside the four
        // rows and must have no place.
        EXPECT_TRUE(code == '`' || code == '\\' || code == '|' || code == '~');
        EXPECT_EQ(t.keyPlace(code, 1), 0);
        EXPECT_EQ(t.keyPlace(code, 2), 0);
    }
}

TEST(ShippedKeyLayout, WordListsSuitTheWordDrill) {
    const KeyTables& t = Load().tables;
    for (int row = kHome; row <= kBottom; ++row) {
        // Starts empty for each row: a word may stand in the lists of two rows, but not twice in
        // one.
        std::set<std::string> seen;
        std::vector<std::size_t> lengths;
        for (int number = 1; number <= 30; ++number) {
            const std::string& word = t.wordList(row, number);
            SCOPED_TRACE(word);
            ASSERT_FALSE(word.empty());
            EXPECT_TRUE(word[0] >= 'a' && word[0] <= 'z');
            EXPECT_LE(word.size(), 12u);
            EXPECT_TRUE(seen.insert(word).second) << "listed twice";
            lengths.push_back(word.size());
            int inRow = 0;
            for (const char c : word) {
                // The row is negative for some shifted characters, hence abs; 0 means that the
                // character has no key.
                const int screenRow = std::abs(t.keyPlace(static_cast<unsigned char>(c), 1));
                EXPECT_TRUE(screenRow >= 1 && screenRow <= 4) << "no key types " << c;
                inRow += screenRow == kScreenRowOf[row];
            }
            const int size = static_cast<int>(word.size());
            if (row == kHome) {
                EXPECT_EQ(inRow, size) << "only home row letters";
            }
            if (row == kTop) {
                // Half the letters are enough: a word of 5 needs 3 from the top row.
                EXPECT_GE(2 * inRow, size) << "mostly top row letters";
            }
            if (row == kBottom) {
                // A third is enough: a word of 7 needs 3 from the bottom row.
                EXPECT_GE(3 * inRow, size) << "rich in bottom row letters";
            }
        }
        // Sorting through reverse iterators puts the longest first. The 2 added below is for the
        // spaces between three words, so three words of 12 letters take 38.
        std::sort(lengths.rbegin(), lengths.rend());
        EXPECT_LE(lengths[0] + lengths[1] + lengths[2] + 2, 40u) << "three words fit a line";
    }
}
