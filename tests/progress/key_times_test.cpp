// The time to each right press, kept per key and day beside its presses: timed from the
// previous right press of the same line on the history's clock, only between 40 ms and 10 s,
// never across lines; the key-press path only remembers it, the line's end writes it.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"

namespace {

TEST(KeyTimes, EachRightPressIsTimedFromTheOneBeforeItWithinTheWindow) {
    ProgramFolder folder;
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    child.Choose(2);  // the Character Drill, its first line on the screen
    std::int64_t now = kFirstDay;
    auto pressAfter = [&](std::int64_t ms, int code) {
        now += ms;
        child.SetDay(now);
        child.Press(code);
    };
    const int first = child.w().input.expectedKey;
    pressAfter(0, first);  // the line's first key: nothing before it to time from
    pressAfter(300, child.WrongKey());
    pressAfter(200, child.w().input.expectedKey);     // 500 ms after the first, the wrong included
    pressAfter(20, child.w().input.expectedKey);      // a bounce: under 40 ms
    pressAfter(12'000, child.w().input.expectedKey);  // the child looked away: over 10 s
    pressAfter(40, child.w().input.expectedKey);
    EXPECT_FALSE(std::filesystem::exists(folder.File("progress.sqlite")))
        << "the key-press path wrote";
    child.TypeDrillLine({}, 30'000);  // the rest at the same moment: 0 ms, not timed

    EXPECT_EQ(Query(folder.File("progress.sqlite"),
                    "SELECT sum(timed), sum(timed_ms) FROM key_presses WHERE activity = 2"),
              (Rows{{"2", "540"}}));
    child.Ok();
    now += 5'000;
    child.SetDay(now);
    child.Press(child.w().input.expectedKey);  // a new line: timed from nothing before it
    child.Stop(1);
    EXPECT_EQ(Query(folder.File("progress.sqlite"), "SELECT sum(timed) FROM key_presses"),
              (Rows{{"2"}}));
}

}  // namespace
