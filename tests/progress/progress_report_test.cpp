// The report's words and figures from a history, without a window: the sentence a child reads
// for every number of trouble keys, the keys named by the evidence and counted as the keyboard
// shows them, the names of Enter and the space bar, the order of the
// keys to practise, the day's mean speed and the accuracy, and the key each character is on.
#include <gtest/gtest.h>

#include "keyboard/key_layout.h"
#include "progress/keyboard_picture.h"
#include "progress/progress_report.h"
#include "progress/report_painting.h"
#include "tests/support/program_folder.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

using progress::BuildReport;
using progress::KeyTrouble;
using progress::PractiseSentence;

constexpr std::int64_t kNoon = 1'798'000'000'000;
// 24 x 60 x 60 x 1000 milliseconds, so adding it moves a result to the next day.
constexpr std::int64_t kDay = 86'400'000;

// Read once for the whole file; the shipped data tests report a key.dat that does not read.
const KeyTables& ShippedKeys() {
    // Built on the first call and kept to the end of the process, so the reference handed out
    // stays valid for every test.
    static const KeyTables keys = ShippedKeyTables();
    return keys;
}

TEST(PractiseSentence, ReadsWellForEveryNumberOfKeys) {
    struct Case {
        const char* name;
        // Code, presses, wrong presses, the rate of the two and the code typed instead: 'f' with 2
        // wrong in 10 has 0.2.
        std::vector<KeyTrouble> keys;
        // Tells the two empty lists apart: no keys and no result says nothing is kept yet, no keys
        // with a result praises the child.
        bool anyResult;
        const char* sentence;
    };
    // A typedInstead of 0 means none is known: J is named among the keys but gets no part in the
    // second sentence. No key is held back here for lack of evidence, as J with a single wrong
    // press shows.
    const Case cases[] = {
        {"nothing kept yet",
         {},
         false,
         "Nothing here yet: finish a drill line and your progress appears here."},
        {"results but no wrong key", {}, true, "No wrong keys at all. Well done!"},
        {"one key",
         {{'f', 10, 2, 0.2, 'g'}},
         true,
         "The key to practise most is \"f\". You often typed \"g\" instead of \"f\"."},
        {"two keys, one with nothing typed instead known",
         {{'f', 10, 2, 0.2, 'g'}, {'J', 10, 1, 0.1, 0}},
         true,
         "The keys to practise most are \"f\" and \"J\". You often typed \"g\" instead of \"f\"."},
        {"Enter and the space bar by their names",
         {{13, 4, 2, 0.5, 32}, {32, 10, 3, 0.3, 13}, {';', 9, 1, 0.1, 'l'}},
         true,
         "The keys to practise most are Enter, the space bar and \";\". You often typed the space "
         "bar"
         " instead of Enter, Enter instead of the space bar and \"l\" instead of \";\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PractiseSentence(c.keys, c.anyResult, false), c.sentence);
    }
}

// d and s tie at 0.5, and d goes first for its 10 wrong presses against 5. f follows at 0.2, and
// a, though mistyped as often as d, is fourth at 0.1 and drops out of the three.
TEST(ProgressReport, TheKeysToPractiseAreTheWorstByRateThenByWrongPresses) {
    HistoryContents contents;
    contents.keys['a'] = {100, 10};  // 0.10
    contents.keys['s'] = {10, 5};    // 0.50
    contents.keys['d'] = {20, 10};   // 0.50, more wrong presses than s
    contents.keys['f'] = {40, 8};    // 0.20
    contents.keys['g'] = {50, 0};    // never wrong: not to practise
    // Keyed by expected code, then typed code. The two counts add up to the 10 wrong presses of d,
    // and 'e' with 7 of them is the one reported.
    contents.typedInstead[{'d', 'e'}] = 7;
    contents.typedInstead[{'d', 'f'}] = 3;
    const progress::ProgressReport report = BuildReport(contents, ShippedKeys());
    ASSERT_EQ(report.practise.size(), 3u);
    EXPECT_EQ(report.practise[0].code, 'd');
    EXPECT_EQ(report.practise[0].typedInstead, 'e') << "the one typed most often";
    EXPECT_EQ(report.practise[1].code, 's');
    EXPECT_EQ(report.practise[2].code, 'f');
    EXPECT_EQ(report.keys.size(), 5u) << "every key asked for is coloured, even one never wrong";
}

TEST(ProgressReport, NamesTheKeysTheEvidenceShowsAsTheKeyboardShowsThem) {
    struct Mistake {
        int expected;
        int typed;
        int times;
    };
    struct Case {
        const char* name;
        std::map<int, KeyTally> keys;  // expected code -> presses, wrong
        std::vector<Mistake> mistakes;
        const char* sentence;
    };
    // In each case a key's wrong presses equal the sum of its mistakes: F has 5 from 3 and 2.
    // Evidence counts beside the rate: 5 wrong in 15 (0.33) comes before 1 in 2 (0.5). h with 2
    // wrong in 20 would look like the a left unnamed under "slips too few", but h and H share a
    // key and make 4 in 30 together.
    const Case cases[] = {
        {"5 wrong in 15 presses outranks 1 wrong in 2",
         {{'a', {15, 5}}, {'e', {2, 1}}},
         {{'a', 's', 5}, {'e', 'r', 1}},
         "The key to practise most is \"a\". You often typed \"s\" instead of \"a\"."},
        {"twelve times j for h outranks a slip each on E, J and p",
         {{'h', {52, 12}}, {'E', {2, 1}}, {'J', {3, 1}}, {'p', {2, 1}}, {'j', {40, 0}}},
         {{'h', 'j', 12}, {'E', 'R', 1}, {'J', 'K', 1}, {'p', 'o', 1}},
         "The key to practise most is \"h\". You often typed \"j\" instead of \"h\"."},
        {"h and H are one key",
         {{'h', {20, 2}}, {'H', {10, 2}}},
         {{'h', 'j', 2}, {'H', 'J', 2}},
         "The key to practise most is \"h\". You often typed \"j\" instead of \"h\"."},
        {"a capital typed without Shift is a forgotten Shift",
         {{'D', {12, 4}}, {'d', {30, 0}}},
         {{'D', 'd', 4}},
         "The key to practise most is \"d\". You often forgot Shift for \"D\"."},
        {"a small letter typed with Shift is a Shift too many",
         {{'d', {12, 4}}},
         {{'d', 'D', 4}},
         "The key to practise most is \"d\". You often pressed Shift by mistake for \"d\"."},
        {"the commonest mistake of a key is the one said",
         {{'F', {20, 5}}},
         {{'F', 'f', 3}, {'F', 'G', 2}},
         "The key to practise most is \"f\". You often forgot Shift for \"F\"."},
        {"Shift forgotten on three keys is said once",
         {{'A', {9, 3}}, {'K', {9, 4}}, {'F', {9, 5}}},
         {{'A', 'a', 3}, {'K', 'k', 4}, {'F', 'f', 5}},
         "The keys to practise most are \"f\", \"k\" and \"a\". You often forgot Shift for \"F\", "
         "\"K\" and \"A\"."},
        {"slips too few to name",
         {{'a', {20, 2}}, {'s', {2, 1}}},
         {{'a', 'q', 2}, {'s', 'd', 1}},
         "Only a slip here and there: no key to practise yet."},
        {"Shift slips among keys typed instead",
         {{'f', {20, 10}}, {'D', {20, 8}}, {'j', {20, 6}}},
         {{'f', 'g', 10}, {'D', 'd', 8}, {'j', 'h', 6}},
         "The keys to practise most are \"f\", \"d\" and \"j\". You often typed \"g\" instead "
         "of \"f\", forgot Shift for \"D\" and typed \"h\" instead of \"j\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryContents contents;
        contents.keys = c.keys;
        // Sets the count rather than adding to it, so a case must give each expected and typed
        // pair once.
        for (const Mistake& m : c.mistakes) contents.typedInstead[{m.expected, m.typed}] = m.times;
        const progress::ProgressReport report = BuildReport(contents, ShippedKeys());
        EXPECT_EQ(report.sentence, c.sentence);
        // The keys named are the darkest keys of the keyboard; with none named, none is dark.
        const std::map<int, double> shades = progress::TroubleByKey(report);
        std::set<int> named;
        // Starts at the top for the minimum to bring down; with no key named it is 0, so a shade
        // above 0 on any key fails the case.
        double palestNamed = report.practise.empty() ? 0 : 1;
        for (const KeyTrouble& key : report.practise) {
            named.insert(key.button);
            palestNamed = std::min(palestNamed, shades.at(key.button));
        }
        for (const auto& [button, shade] : shades) {
            if (!named.count(button)) {
                EXPECT_LE(shade, palestNamed) << "key " << button;
            }
        }
    }
}

TEST(ProgressReport, EachDayIsTheMeanOfItsSpeedsWithTheBestAndLatestResult) {
    HistoryContents contents;
    contents.results = {
        {kNoon, 2, 10, true, 20, 2},
        {kNoon + 1000, 2, 20, true, 18, 0},
        {kNoon + kDay, 2, 12, true, 22, 0},
        {kNoon + 2 * kDay, 4, 30, false, 0, 0},
        {kNoon + 2 * kDay + 5, 2, 14, true, 20, 2},
    };
    const progress::ProgressReport report = BuildReport(contents, ShippedKeys());
    const progress::SpeedSeries& character = report.series[0];
    ASSERT_EQ(character.points.size(), 3u);
    // (10 + 20) / 2 for the first day, while the best below stays the single result of 20 and not
    // a day's mean.
    EXPECT_DOUBLE_EQ(character.points[0].speed, 15);
    EXPECT_EQ(character.points[1].day, character.points[0].day + 1);
    EXPECT_EQ(character.best.speed, 20);
    EXPECT_EQ(character.best.day, character.points[0].day);
    // The last day has two results, but the one of 30 belongs to mode 4 and counts in series[2].
    EXPECT_EQ(character.latest.speed, 14);
    // Summed over all results and not averaged by day: 20 + 18 + 22 + 20 right presses and 2 + 2
    // wrong ones.
    EXPECT_DOUBLE_EQ(character.accuracy, 80.0 / 84.0);
    EXPECT_TRUE(report.series[1].points.empty());
    // -1 stands for no judged presses, which 0 could not: 0 would mean every key was wrong.
    EXPECT_EQ(report.series[1].accuracy, -1);
    EXPECT_EQ(report.series[2].points.size(), 1u);
    EXPECT_EQ(report.lastDay - report.firstDay, 2);
}

// Buttons run on along a row: f is three keys after a, 76 + 3 = 79, and / is nine after z, 89 + 9
// = 98. A character typed with Shift has the button of its plain key, as ! and 1 do. Codes 7 and
// 200 are on no key and give -1.
TEST(KeyOf, EachCharacterIsOnTheKeyThatTypesIt) {
    const KeyTables& keys = ShippedKeys();
    struct Case {
        int code;
        int button;
    };
    // The buttons of the shipped layout: "1" is cmdKey(52), "Q" 64, "A" 76, "Z" 89.
    for (const Case& c : {Case{'1', 52}, Case{'!', 52}, Case{'q', 64}, Case{'Q', 64}, Case{'a', 76},
                          Case{'f', 79}, Case{'F', 79}, Case{'z', 89}, Case{'/', 98}, Case{13, 87},
                          Case{32, progress::kSpaceBar}, Case{7, -1}, Case{200, -1}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(progress::KeyOf(keys, c.code), c.button);
    }
}

}  // namespace
