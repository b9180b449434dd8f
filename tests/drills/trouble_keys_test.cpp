// The Trouble Keys drill's rules: which keys a record makes needy, and lines that practise
// them about half the time while keeping to the line rules of the Character Drill.
#include "drills/trouble_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>

#include "tests/drills/shipped_keys.h"

namespace {

const std::string kHomeRow = "asdfghjkl;'";

// A child's presses of one key: `right` right ones `ms` apart, `wrong` wrong ones spread
// evenly among them.
struct Presses {
    char key;
    int right;
    int wrong;
    int ms;
};

RecentKeys RecordOf(const std::vector<Presses>& presses) {
    RecentKeys recent;
    for (const Presses& p : presses) {
        const int total = p.right + p.wrong;
        int wrongLeft = p.wrong;
        for (int i = 0; i < total; ++i) {
            const bool wrong = wrongLeft > 0 && i % (total / std::max(1, p.wrong)) == 0;
            if (wrong) --wrongLeft;
            AddPress(recent, p.key, !wrong, wrong ? -1 : p.ms);
        }
    }
    return recent;
}

// Every home key pressed well, 300 ms each, with `changes` on top.
std::vector<Presses> HomeRowWith(const std::vector<Presses>& changes) {
    std::vector<Presses> all;
    for (char key : kHomeRow) all.push_back({key, 40, 0, 300});
    for (const Presses& change : changes) all.push_back(change);
    return all;
}

// Each character's share of the characters (spaces left out) of many lines.
std::map<char, double> SharesOf(const KeyNeeds& needs, const RowOptions& options) {
    const KeyTables tables = ShippedTables();
    std::map<char, int> counts;
    int total = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Chance chance{std::mt19937(seed)};
        for (char c : MakeTroubleText(tables, options, needs, chance).text) {
            if (c == ' ') continue;
            ++counts[c];
            ++total;
        }
    }
    std::map<char, double> shares;
    for (const auto& [c, n] : counts) shares[c] = static_cast<double>(n) / total;
    return shares;
}

TEST(TroubleKeyWeights, AKeysShareFollowsItsNeed) {
    struct Case {
        const char* name;
        std::vector<Presses> extra;  // after the home row's good presses
        std::string needy;           // the keys that must take the most of the line
        double leastShareEach;       // each needy key at least this
        double mostShareOther;       // every other key at most this
    } const cases[] = {
        {"no trouble: every key about evenly", {}, "", 0, 0.16},
        {"one slip in thirty presses is no trouble", {{'d', 29, 1, 300}}, "", 0, 0.16},
        {"one hard key takes about half", {{'j', 25, 15, 300}}, "j", 0.4, 0.1},
        {"three hard keys share half",
         {{'j', 25, 12, 300}, {'f', 25, 10, 300}, {'s', 25, 14, 300}},
         "jfs",
         0.1,
         0.1},
        {"of five hard keys the three worst share half",
         {{'a', 20, 16, 300},
          {'s', 20, 14, 300},
          {'d', 20, 12, 300},
          {'k', 28, 3, 300},
          {'l', 28, 2, 300}},
         "asd",
         0.1,
         0.1},
        {"slow but accurate", {{'g', 40, 0, 900}}, "g", 0.3, 0.1},
        {"fast but wrong", {{'h', 20, 10, 120}}, "h", 0.3, 0.1},
        {"a key half learnt stays in: four wrong in its last thirty-four presses",
         {{'k', 30, 4, 300}},
         "k",
         0.3,
         0.1},
        {"a key mastered drops out", {{'k', 20, 12, 300}, {'k', 60, 0, 300}}, "", 0, 0.16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyNeeds needs = NeedsOf(RecordOf(HomeRowWith(c.extra)));
        const std::map<char, double> shares = SharesOf(needs, Rows(true, false, false, false));
        double needyTogether = 0;
        for (const auto& [key, share] : shares) {
            SCOPED_TRACE(std::string(1, key));
            if (c.needy.find(key) != std::string::npos) {
                EXPECT_GE(share, c.leastShareEach);
                needyTogether += share;
            } else {
                EXPECT_LE(share, c.mostShareOther);
            }
        }
        if (!c.needy.empty()) {
            // Half the characters, and their even share of the other half.
            const double expected = 0.5 + 0.5 * c.needy.size() / kHomeRow.size();
            EXPECT_NEAR(needyTogether, expected, 0.08);
        }
        std::string neediest;
        std::vector<int> home(kHomeRow.begin(), kHomeRow.end());
        for (int code : NeediestKeys(needs, home)) neediest += static_cast<char>(code);
        std::string sorted = neediest;
        std::string wanted = c.needy;
        std::sort(sorted.begin(), sorted.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(sorted, wanted) << "the neediest keys: " << neediest;
    }
}

TEST(TroubleKeyWeights, TheHistorySeedsAtMostTwentyPresses) {
    RecentKeys recent;
    SeedKey(recent, 'j', 200, 80, 100, 100 * 400.0);
    const RecentKey& j = recent.keys['j'];
    EXPECT_DOUBLE_EQ(j.presses, 20);
    EXPECT_DOUBLE_EQ(j.wrong, 8);
    EXPECT_DOUBLE_EQ(j.timedMs / j.timed, 400);
    // So the old rate gives way to today's presses: twenty right ones still leave the key in
    // need, sixty (a few lines of the drill) bring it down.
    EXPECT_GT(NeedsOf(recent)['j'], 0);
    for (int i = 0; i < 20; ++i) AddPress(recent, 'j', true, 300);
    EXPECT_GT(NeedsOf(recent)['j'], 0);
    for (int i = 0; i < 40; ++i) AddPress(recent, 'j', true, 300);
    EXPECT_EQ(NeedsOf(recent)['j'], 0);

    SeedKey(recent, 'x', -4, 9, 0, 0);  // damaged counts seed nothing
    EXPECT_EQ(recent.keys['x'].presses, 0);
    AddPress(recent, 300, false, -1);  // a code outside the table is left alone
}

TEST(TroubleKeyWeights, OnlyTimesBetween40MsAnd10SecondsCount) {
    RecentKeys recent;
    AddPress(recent, 'a', true, 39);
    AddPress(recent, 'a', true, 10'001);
    AddPress(recent, 'a', true, -1);
    EXPECT_EQ(recent.keys['a'].timed, 0);
    AddPress(recent, 'a', true, 40);
    AddPress(recent, 'a', true, 10'000);
    EXPECT_GT(recent.keys['a'].timed, 1.9);
}

bool SameKey(char a, char b) {
    static const std::string kUnshifted = ";'[],./-=1234567890";
    static const std::string kShifted = ":\"{}<>?_+!@#$%^&*()";
    auto base = [](char c) {
        const auto at = kShifted.find(c);
        return at == std::string::npos ? static_cast<char>(std::tolower(c)) : kUnshifted[at];
    };
    return base(a) == base(b);
}

TEST(TroubleLine, KeepsTheLineRulesOverManySeeds) {
    const KeyTables tables = ShippedTables();
    // One key in great need pushes hardest against "never three in a row".
    KeyNeeds oneKey{};
    oneKey['j'] = 0.9;
    KeyNeeds shifted{};
    shifted['J'] = 0.5;
    shifted['d'] = 0.3;
    struct Case {
        const char* name;
        RowOptions options;
        const KeyNeeds& needs;
        bool shiftSeen;
    } const cases[] = {
        {"home row, one needy key", Rows(true, false, false, false), oneKey, false},
        {"every row, no need", Rows(true, true, true, true), KeyNeeds{}, false},
        {"Use Shift with a shifted needy key", Rows(true, true, false, false, true), shifted, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool anyShifted = false;
        for (std::uint32_t seed = 1; seed <= 400; ++seed) {
            SCOPED_TRACE(seed);
            Chance chance{std::mt19937(seed)};
            const DrillText line = MakeTroubleText(tables, c.options, c.needs, chance);
            const std::string& text = line.text;
            ASSERT_EQ(line.length, 21);
            ASSERT_EQ(text.size(), 21u);
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            EXPECT_EQ(text.find("  "), std::string::npos) << text;
            const auto spaces = std::count(text.begin(), text.end(), ' ');
            EXPECT_GE(spaces, 1) << text;
            EXPECT_LE(spaces, 6) << text;
            for (int i = 0; i < 21; ++i) {
                EXPECT_EQ(line.keys(i), static_cast<unsigned char>(text[i]));
                if (text[i] == ' ') {
                    EXPECT_EQ(line.rows(i), 5);
                }
                if (i >= 2 && text[i] != ' ') {
                    EXPECT_FALSE(SameKey(text[i], text[i - 1]) && SameKey(text[i], text[i - 2]))
                        << "three of one key: " << text;
                }
                anyShifted = anyShifted || std::isupper(static_cast<unsigned char>(text[i])) ||
                             std::string(":\"{}").find(text[i]) != std::string::npos;
            }
            EXPECT_EQ(line.keys(21), 0) << "written past the line";
        }
        EXPECT_EQ(anyShifted, c.shiftSeen);
    }
}

// With Use Shift its other half is drawn as the Character Drill draws: about one character in
// four shifted, from a key of the ticked rows, in that key's row.
TEST(TroubleLine, ShiftsAsTheCharacterDrillWithUseShift) {
    const KeyTables tables = ShippedTables();
    KeyNeeds needs{};
    needs['j'] = 0.6;  // half of each line is "j", never shifted: its capital is a key of its own
    int ordinary = 0;
    int shifted = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        Chance chance{std::mt19937(seed)};
        const DrillText line =
            MakeTroubleText(tables, Rows(true, true, false, false, true), needs, chance);
        for (int i = 0; i < line.length; ++i) {
            const char c = line.text[static_cast<std::size_t>(i)];
            if (c == ' ' || c == 'j') continue;
            const bool top = std::string("qwertyuiop[]QWERTYUIOP{}").find(c) != std::string::npos;
            EXPECT_EQ(line.rows(i), top ? 2 : 1) << c;
            ++ordinary;
            shifted += std::isupper(static_cast<unsigned char>(c)) ||
                               std::string(":\"{}").find(c) != std::string::npos
                           ? 1
                           : 0;
        }
    }
    const double share = static_cast<double>(shifted) / ordinary;
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.3);
}

TEST(TroubleLine, DrawsOnlyKeysOfTheTickedRows) {
    const KeyTables tables = ShippedTables();
    KeyNeeds needs{};
    needs['j'] = 0.8;  // a home key while only the top row is ticked: not asked for
    needs['u'] = 0.4;
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
        Chance chance{std::mt19937(seed)};
        const std::string text =
            MakeTroubleText(tables, Rows(false, true, false, false), needs, chance).text;
        for (char c : text) {
            if (c == ' ') continue;
            EXPECT_NE(std::string("qwertyuiop[]").find(c), std::string::npos) << c;
        }
    }
}

}  // namespace
