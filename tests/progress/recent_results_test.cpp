// The rows of the PDF's table of last results, from the results the history hands back.
#include <gtest/gtest.h>

#include <vector>

#include "progress/recent_results.h"

namespace {

using progress::LastResults;

constexpr int kCharacterDrill = 2;
constexpr int kTimedDrill = 4;
constexpr int16_t kUnknownActivity = 7;

// Milliseconds, speed, right and wrong presses of one Character Drill line; the true marks it as
// judged.
StoredResult Judged(std::int64_t atMs, int speed, int right, int wrong) {
    return {atMs, kCharacterDrill, speed, true, right, wrong};
}

TEST(LastResults, TheNewestFirstAndNoMoreThanAsked) {
    std::vector<StoredResult> results;
    // Speeds 10 to 21 at 0 to 11,000 ms, oldest first. The newest eight are i = 11 down to 4, so
    // the last row has speed 14.
    for (int i = 0; i < 12; ++i) results.push_back(Judged(1000 * i, 10 + i, 20, 0));
    const auto rows = LastResults(results, 8);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows.front().speed, 21);
    EXPECT_EQ(rows.front().atMs, 11'000);
    EXPECT_EQ(rows.back().speed, 14);
    EXPECT_EQ(rows.front().activity, "Character Drill");
}

TEST(LastResults, LeaveOutWhatTheChartLeavesOut) {
    // The second is newer and judged, yet gets no row because its mode 7 is none of the drills'.
    const std::vector<StoredResult> results = {Judged(1, 10, 5, 0),
                                               {2, kUnknownActivity, 99, true, 5, 0}};
    const auto rows = LastResults(results, 8);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].speed, 10);
}

TEST(LastResults, SayHowManyKeysWereRight) {
    struct Case {
        const char* name;
        StoredResult stored;
        const char* accuracy;
        int speed;
    };
    // The share is rounded down: 199 of 200 is 99.5% and shows 99%, so 100% means no wrong key.
    // With no presses there is nothing to divide by and a dash is shown; figures below zero count
    // as 0.
    const Case cases[] = {
        {"all_right", Judged(1, 12, 40, 0), "100%", 12},
        {"one_wrong_in_two_hundred_is_not_all", Judged(1, 12, 199, 1), "99%", 12},
        {"half", Judged(1, 12, 10, 10), "50%", 12},
        {"timed_drill_judges_no_key", {1, kTimedDrill, 30, false, 0, 0}, "free typing", 30},
        {"judged_with_no_presses", Judged(1, 12, 0, 0), "-", 12},
        {"negative_figures_from_a_bad_file", Judged(1, -5, -3, 4), "0%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = LastResults({c.stored}, 8);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(progress::ResultAccuracy(rows[0]), c.accuracy);
        EXPECT_EQ(rows[0].speed, c.speed);
    }
}

}  // namespace
