// What a drill line holds, by the rules alone (drills/drill_lines) with a seeded generator and
// no window: a Character Drill line's characters and spaces, a Word Drill line's words, the
// ticked rows they draw from. The line on the screen is drill_screen_test's; typing it,
// tests/lessons/drill_line_typing_test's.
#include "drills/drill_lines.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/drills/shipped_keys.h"
#include "tests/support/keys.h"

namespace {

// The keyboard as a child sees it, written out here so the tests do not lean on the tables
// they check: the characters of each lesson row, unshifted and shifted.
const std::string kRowCharacters[5] = {"", "asdfghjkl;'", "qwertyuiop[]", "zxcvbnm,./",
                                       "1234567890-="};
// Both tables are indexed by row number, 1 to 4, so entry 0 is an empty placeholder and a lookup
// needs no offset.
const std::string kShiftedRowCharacters[5] = {"", "ASDFGHJKL:\"", "QWERTYUIOP{}", "ZXCVBNM<>?",
                                              "!@#$%^&*()_+"};

// Gives the lesson row a character belongs to, shifted or not: both 'q' and 'Q' give 2. A
// character in neither table, the space among them, gives 0, which is no row at all, so callers
// deal with spaces before they ask.
int RowOfKey(char c) {
    for (int row = 1; row <= 4; ++row) {
        if (kRowCharacters[row].find(c) != std::string::npos) return row;
        if (kShiftedRowCharacters[row].find(c) != std::string::npos) return row;
    }
    return 0;
}

// Cuts the text at every single space. The space added at the end closes the last word, which
// would otherwise be lost. Nothing is skipped: "a  b" gives "a", "" and "b", so a doubled, leading
// or trailing space shows up as an empty word that the callers' checks can catch.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text + ' ') {
        if (c != ' ') {
            word += c;
            continue;
        }
        words.push_back(word);
        word.clear();
    }
    return words;
}

// The seeds run from 1 upwards, so each run draws the same lines, and the trace names the seed of
// a line that fails. Tests with several cases use a half or a quarter of them per case.
constexpr int kSeeds = 400;

TEST(CharacterLine, HasTwentyOneCharactersWithOneToSixInnerSpaces) {
    const KeyTables tables = ShippedTables();
    std::set<int> spaceCounts;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        SCOPED_TRACE(seed);
        Chance chance{std::mt19937(seed)};
        const DrillText line = MakeCharacterText(tables, Rows(true, true, true, true), chance);
        // These two stop the test instead of only noting a failure, because the loop below indexes
        // the text by the line's length.
        ASSERT_EQ(line.length, 21);
        ASSERT_EQ(line.text.size(), 21u);
        EXPECT_NE(line.text.front(), ' ');
        EXPECT_NE(line.text.back(), ' ');
        int spaces = 0;
        for (int i = 0; i < line.length; ++i) {
            // The key codes are compared as unsigned: where char is signed, a byte above 127 would
            // otherwise turn negative and never match its code.
            EXPECT_EQ(line.keys(i), static_cast<unsigned char>(line.text[i]));
            EXPECT_NE(line.keys(i), 13) << "an Enter inside the line";
            EXPECT_NE(line.keys(i), 0);
            if (line.keys(i) == ' ') {
                ++spaces;
                EXPECT_EQ(line.rows(i), 5);
            }
        }
        EXPECT_GE(spaces, 1);
        EXPECT_LE(spaces, 6);
        spaceCounts.insert(spaces);
        // The characters fill slots 0 to 20, so slot 21 is the first one after them and must still
        // be empty.
        EXPECT_EQ(line.keys(21), 0) << "written past the line";
    }
    // Equality asks for more than the range check in the loop: over all the seeds each count from
    // 1 to 6 must turn up, so a generator stuck on, say, 2 to 5 spaces fails here.
    EXPECT_EQ(spaceCounts, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

TEST(CharacterLine, DrawsOnlyFromTheTickedRows) {
    const KeyTables tables = ShippedTables();
    struct Case {
        const char* name;
        RowOptions options;
        std::set<int> rows;
    } cases[] = {
        {"home only", Rows(true, false, false, false), {1}},
        {"top and number", Rows(false, true, false, true), {2, 4}},
        {"bottom only", Rows(false, false, true, false), {3}},
        {"every row", Rows(true, true, true, true), {1, 2, 3, 4}},
        {"no row ticked falls back to home", Rows(false, false, false, false), {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        // A hundred lines a case are plenty: with at most 6 spaces in 21 places, each line has 15
        // characters or more, so every ticked row has at least 1500 chances to appear.
        for (std::uint32_t seed = 1; seed <= kSeeds / 4; ++seed) {
            Chance chance{std::mt19937(seed)};
            const DrillText line = MakeCharacterText(tables, c.options, chance);
            for (int i = 0; i < line.length; ++i) {
                const char key = line.text[i];
                if (key == ' ') continue;
                EXPECT_FALSE(NeedsShift(key)) << "shifted without Use Shift: " << key;
                EXPECT_EQ(line.rows(i), RowOfKey(key)) << key;
                seen.insert(RowOfKey(key));
            }
        }
        // The sets must be equal, which checks both directions: no character from an unticked row,
        // and no ticked row left out.
        EXPECT_EQ(seen, c.rows);
    }
}

// The fifth argument of Rows is Use Shift. The 400 lines give between 6000 and 8000 characters;
// for independent draws at one in four, the share then strays by about 0.006, so the limits of
// 0.22 and 0.28 leave some five times that.
TEST(CharacterLine, ShiftsAboutOneCharacterInFourWithUseShift) {
    const KeyTables tables = ShippedTables();
    int characters = 0;
    int shifted = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
        Chance chance{std::mt19937(seed)};
        const DrillText line =
            MakeCharacterText(tables, Rows(true, true, true, true, true), chance);
        for (int i = 0; i < line.length; ++i) {
            const char key = line.text[i];
            if (key == ' ') continue;
            // Checked before the row is compared: for an unknown character RowOfKey gives 0, and a
            // line that also recorded row 0 would pass the next check.
            ASSERT_NE(RowOfKey(key), 0) << "not a key of the keyboard: " << int{key};
            EXPECT_EQ(line.rows(i), RowOfKey(key));
            ++characters;
            shifted += NeedsShift(key) ? 1 : 0;
        }
    }
    const double share = static_cast<double>(shifted) / characters;
    EXPECT_GT(share, 0.22);
    EXPECT_LT(share, 0.28);
}

TEST(WordLine, IsThreeWordsOfTheTickedRowsSeparatedBySingleSpaces) {
    const KeyTables tables = ShippedTables();
    struct Case {
        const char* name;
        RowOptions options;
    } cases[] = {
        {"home only", Rows(true, false, false, false)},
        {"top and bottom", Rows(false, true, true, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> allowed;
        for (int row = 1; row <= 3; ++row) {
            // The ticked flags count from 0 while rows and word lists count from 1, hence the
            // shift by one.
            if (!c.options.ticked[row - 1]) continue;
            for (int n = 1; n <= 30; ++n) allowed.insert(tables.wordList(row, n));
        }
        for (std::uint32_t seed = 1; seed <= kSeeds / 2; ++seed) {
            Chance chance{std::mt19937(seed)};
            const DrillText line = MakeWordText(tables, c.options, chance);
            const std::vector<std::string> words = Words(line.text);
            // A count of three does not prove single spaces, since "a  b" also splits into three.
            // The lookup of each word below is what turns the empty one away.
            ASSERT_EQ(words.size(), 3u) << line.text;
            for (const auto& word : words) EXPECT_TRUE(allowed.count(word)) << word;
            EXPECT_EQ(line.length, static_cast<int>(line.text.size()));
            EXPECT_LE(line.length, 40);
            for (int i = 0; i < line.length; ++i) {
                const char key = line.text[i];
                EXPECT_EQ(line.keys(i), static_cast<unsigned char>(key));
                // The space has a row number of its own, 5, beyond the four lesson rows, so it has
                // to be told apart before RowOfKey is asked.
                EXPECT_EQ(line.rows(i), key == ' ' ? 5 : RowOfKey(key)) << key;
            }
        }
    }
}

TEST(WordLine, CapitalisesAboutOneWordInFourOnlyWithUseShift) {
    const KeyTables tables = ShippedTables();
    for (bool useShift : {false, true}) {
        SCOPED_TRACE(useShift ? "Use Shift" : "no Shift");
        int words = 0;
        int capitalised = 0;
        // Three words a line over 400 seeds make 1200 words for each setting. At one in four the
        // share varies by about 0.0125, so the limits of 0.20 and 0.30 lie four times that away.
        for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
            Chance chance{std::mt19937(seed)};
            const DrillText line =
                MakeWordText(tables, Rows(true, true, true, false, useShift), chance);
            for (const auto& word : Words(line.text)) {
                ++words;
                if (word[0] >= 'A' && word[0] <= 'Z') ++capitalised;
                // Starts at the second character, as only the first letter of a word may be a
                // capital, with Use Shift or without.
                for (std::size_t i = 1; i < word.size(); ++i) EXPECT_FALSE(NeedsShift(word[i]));
            }
        }
        const double share = static_cast<double>(capitalised) / words;
        if (useShift) {
            EXPECT_GT(share, 0.20);
            EXPECT_LT(share, 0.30);
        } else {
            EXPECT_EQ(capitalised, 0);
        }
    }
}

// Every home word is replaced by the same one, so the expected line does not depend on which words
// are drawn. The long word shows the cut: 20 characters, a space and 19 more make 40, and the
// third word never gets in. The rows follow the characters and not the list they came from: 'q'
// counts as row 2 although the Home list supplied it.
TEST(WordLine, DamagedWordListsStayWithinTheLine) {
    KeyTables tables = ShippedTables();
    struct Case {
        const char* name;
        std::string word;
        bool useShift;
        std::string text;       // the line every draw gives, whatever is capitalised
        std::vector<int> rows;  // of its first characters
    } cases[] = {
        {"words too long are cut to forty characters",
         "qwertyuiopqwertyuiop",
         true,
         "qwertyuiopqwertyuiop qwertyuiopqwertyuio",
         {2, 2}},
        {"an empty word is not capitalised", "", true, "  ", {5, 5}},
        {"a character without a key counts as the Home row",
         "\x7f\xe9q",
         false,
         "\x7f\xe9q \x7f\xe9q \x7f\xe9q",
         {1, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All thirty entries are overwritten for each case, so nothing of the case before can be
        // drawn.
        for (int n = 1; n <= 30; ++n) tables.wordList(1, n) = c.word;
        for (std::uint32_t seed = 1; seed <= 50; ++seed) {
            Chance chance{std::mt19937(seed)};
            const DrillText line =
                MakeWordText(tables, Rows(true, false, false, false, c.useShift), chance);
            // Use Shift may capitalise any of the three words; compare them case-blind.
            std::string got = line.text;
            // The inner cast matters for the byte 0xe9: tolower is undefined for a negative value
            // other than EOF, which a signed char would give it.
            for (auto& ch : got)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            ASSERT_EQ(got, c.text);
            ASSERT_LE(line.length, 40);
            for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(line.rows(i), c.rows[i]);
            // The longest line fills slots 0 to 39; slot 40 must stay empty even when the words
            // were cut.
            EXPECT_EQ(line.keys(40), 0);
        }
    }
}

TEST(TickedRow, EachTickedRowIsEquallyLikely) {
    std::map<int, int> draws;
    Chance chance{std::mt19937(7)};
    // One generator serves all 4000 draws, and its fixed seed makes the counts the same on each
    // run. The unticked row 2 lies between ticked ones, so a draw that just counted up to the
    // number of ticks would land on it.
    for (int n = 0; n < 4000; ++n) ++draws[DrawTickedRow(Rows(true, false, true, true), chance)];
    // Has to come before the loop: reading draws[row] adds a missing row with a count of zero, and
    // the size would then prove nothing.
    ASSERT_EQ(draws.size(), 3u);
    for (int row : {1, 3, 4}) {
        SCOPED_TRACE(row);
        // An equal share is 4000 / 3, about 1333, with a usual spread near 30. Both limits lie
        // more than four spreads away.
        EXPECT_GT(draws[row], 1200);
        EXPECT_LT(draws[row], 1470);
    }
}

}  // namespace
