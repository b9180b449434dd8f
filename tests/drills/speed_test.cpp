/*
 * Turns two tick readings and a character count into the caption a child sees, without a window or
 * a running clock. ElapsedAfterAllowance takes the start and a 750 ms allowance from the current
 * tick, WordsPerMinute counts five characters as a word, and SpeedCaption rounds the rate into
 * text. The first test runs all three in a chain; the later ones take each step alone at its
 * edges.
 */
#include "drills/speed.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(SpeedRule, WorkedExamplesGiveTheirCaptions) {
    // Take 1 character at 1,350 ms: 600 ms remain after the allowance, and a fifth of a word in a
    // hundredth of a minute is 20.
    struct Case {
        const char* name;
        std::int32_t characters;
        std::uint32_t msFromStart;
        const char* caption;
    } cases[] = {
        {"60 characters in 60.75 s", 60, 60'750, "12 words per minute"},
        {"30 characters in 30.75 s", 30, 30'750, "12 words per minute"},
        {"1 character in 1.35 s", 1, 1'350, "20 words per minute"},
        {"21 characters in 60.75 s is 4.2", 21, 60'750, "4 words per minute"},
        {"finished within the allowance", 5, 700, "0 words per minute"},
        {"finished exactly at the allowance", 5, 750, "0 words per minute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t start = 5'000'000;
        const std::int32_t elapsed = ElapsedAfterAllowance(start + c.msFromStart, start);
        EXPECT_EQ(SpeedCaption(WordsPerMinute(c.characters, elapsed)), c.caption);
    }
}

TEST(SpeedRule, ElapsedTimeIsTakenModuloTheTickCounter) {
    // The subtraction must be unsigned. In the second case the counter wraps to 60,494, yet now
    // minus start is still 60,750, which leaves 60,000. In the last, 100 ticks pass and leave
    // -650.
    struct Case {
        const char* name;
        std::uint32_t start;
        std::uint32_t now;
        std::int32_t elapsed;
    } cases[] = {
        {"plain", 1'000, 61'750, 60'000},
        {"across the wrap of the counter", 0xFFFF'FF00u, 0xFFFF'FF00u + 60'750u, 60'000},
        {"within the allowance is negative", 1'000, 1'500, -250},
        {"within the allowance across the wrap", 0xFFFF'FFFFu, 99, -650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ElapsedAfterAllowance(c.now, c.start), c.elapsed);
    }
}

TEST(SpeedRule, NoElapsedTimeGivesZeroNotADivisionFault) {
    for (std::int32_t elapsed : {0, -1, -750, INT32_MIN}) {
        SCOPED_TRACE(elapsed);
        EXPECT_EQ(WordsPerMinute(40, elapsed), 0.0);
    }
}

TEST(SpeedRule, LongTextsDoNotOverflow) {
    // 40 million characters in a minute: the product with 60 leaves 32 bits.
    EXPECT_DOUBLE_EQ(WordsPerMinute(40'000'000, 60'000), 8'000'000.0);
}

TEST(SpeedCaption, RoundsToAWholeNumberWithoutPadding) {
    // The halves decide the rounding: 4.5 must give 5 and 120.5 must give 121, where rounding to
    // the even neighbour would give 4 and 120.
    struct Case {
        const char* name;
        double wordsPerMinute;
        const char* caption;
    } cases[] = {
        {"zero", 0.0, "0 words per minute"},
        {"below a half", 0.49, "0 words per minute"},
        {"a half rounds up", 4.5, "5 words per minute"},
        {"nine and a half", 9.5, "10 words per minute"},
        {"three digits", 120.5, "121 words per minute"},
        {"no thousands separator", 1234.4, "1234 words per minute"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpeedCaption(c.wordsPerMinute), c.caption);
    }
}

}  // namespace
