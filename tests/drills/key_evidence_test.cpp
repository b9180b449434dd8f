// The trouble score of a key: more evidence of the same rate ranks higher, a slip or two is
// never named, and no record, however odd its counts, gives a score outside 0..1.
#include "drills/key_evidence.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each pair of numbers is presses first, then wrong presses. The plain rate would often rank them
// the other way: 1 wrong in 2 is a half and 5 in 15 only a third, yet the third must score higher
// because more presses stand behind it.
TEST(TroubleScore, RanksTheBetterEvidencedTroubleFirst) {
    struct Case {
        const char* name;
        KeyEvidence worse;
        KeyEvidence better;
    } cases[] = {
        {"5 wrong in 15 presses against 1 wrong in 2", {15, 5}, {2, 1}},
        {"12 wrong in 40 against 2 wrong in 3", {40, 12}, {3, 2}},
        {"the same rate on more presses", {60, 20}, {15, 5}},
        {"a higher rate on the same presses", {30, 10}, {30, 6}},
        {"one slip in 100 against none", {100, 3}, {100, 0}},
        {"ten wrong in 30 against three in 300", {30, 10}, {300, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_GT(TroubleScore(c.worse), TroubleScore(c.better));
    }
}

// The border is three wrong presses, however many presses there were: 2 in 3 is not named, while 3
// in 1000 is.
TEST(TroubleScore, NamesNoKeyOnTooLittleEvidence) {
    struct Case {
        const char* name;
        KeyEvidence key;
        bool named;
    } cases[] = {
        {"never asked for", {0, 0}, false},
        {"never wrong", {40, 0}, false},
        {"one wrong in two", {2, 1}, false},
        {"two wrong in three", {3, 2}, false},
        {"three wrong in four", {4, 3}, true},
        {"five wrong in fifteen", {15, 5}, true},
        {"three wrong in a thousand", {1000, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Naming and scoring have to agree: a key that may be named scores above zero, and one
        // that may not scores exactly zero.
        EXPECT_EQ(EnoughEvidenceToName(c.key), c.named);
        if (c.named) {
            EXPECT_GT(TroubleScore(c.key), 0);
        } else {
            EXPECT_EQ(TroubleScore(c.key), 0) << "a key not named is never darker than one named";
        }
    }
}

// The expected figures agree with the lower end of the Wilson interval at 95 percent, where z is
// 1.96. With every press wrong it shortens to n / (n + z * z): 30 / 33.84 is 0.886, so even a
// perfect record of errors stays below 1.
TEST(TroubleScore, IsTheLowerEndOfTheRatesLikelyRange) {
    struct Case {
        const char* name;
        KeyEvidence key;
        double score;
    } cases[] = {
        {"5 wrong in 15, a third", {15, 5}, 0.152},
        {"12 wrong in 40", {40, 12}, 0.181},
        {"50 wrong in 100, a half", {100, 50}, 0.404},
        {"every press wrong", {30, 30}, 0.886},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double rate = static_cast<double>(c.key.wrong) / c.key.presses;
        // The expected scores are given to three decimals, hence the tolerance.
        EXPECT_NEAR(TroubleScore(c.key), c.score, 0.001);
        EXPECT_LT(TroubleScore(c.key), rate) << "the evidence never makes a key worse than it was";
    }
}

// The huge counts still fit a 32-bit int, but their products do not, so the score must be worked
// out in a wider type.
TEST(TroubleScore, StaysInRangeForOddCounts) {
    struct Case {
        const char* name;
        KeyEvidence key;
    } cases[] = {
        {"negative presses", {-5, 3}},
        {"negative wrong", {10, -3}},
        {"more wrong than presses", {4, 9}},
        {"huge counts", {2'000'000'000, 1'999'999'999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double score = TroubleScore(c.key);
        EXPECT_GE(score, 0);
        EXPECT_LE(score, 1);
    }
}

// The drill's form of the measure: the same lower end on counts that need not be whole, with
// no floor of wrong presses.
TEST(WrongRateLowerBound, IsTheScoreWithoutItsFloor) {
    // Mind the order: the function takes wrong before presses, while KeyEvidence holds presses
    // first.
    EXPECT_DOUBLE_EQ(WrongRateLowerBound(5, 15), TroubleScore({15, 5}));
    EXPECT_GT(WrongRateLowerBound(2, 3), 0) << "named by no sentence, still weighed";
    // Fractions have to count: half a wrong press more raises the bound, and half a press more
    // with the same wrong ones lowers it.
    EXPECT_GT(WrongRateLowerBound(2.5, 30), WrongRateLowerBound(2, 30));
    EXPECT_GT(WrongRateLowerBound(2, 30), WrongRateLowerBound(2, 30.5));
    struct Case {
        const char* name;
        double wrong;
        double presses;
    } const cases[] = {
        {"no presses", 3, 0},       {"no wrong press", 0, 20},         {"negative presses", 3, -5},
        {"negative wrong", -3, 10}, {"more wrong than presses", 9, 4}, {"not a number", NAN, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double bound = WrongRateLowerBound(c.wrong, c.presses);
        // These two also catch a result that is not a number, since every comparison with NaN is
        // false.
        EXPECT_GE(bound, 0);
        EXPECT_LE(bound, 1);
    }
    EXPECT_EQ(WrongRateLowerBound(0, 20), 0);
    EXPECT_EQ(WrongRateLowerBound(3, 0), 0);
}

}  // namespace
