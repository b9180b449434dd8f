// A child's first week with Plinkety, told as one story: the About box, the Keyboard Layout
// lesson and every row lesson, Keyboard Practice, Character and Word Drill lines, timed
// attempts, Help and Info?, the on-screen keyboard clicked by mistake, and Exit. Everything is
// done by clicks and key presses on the real windows inside the real event loop, and checked by
// what the child sees and hears. The clock is the test's own: it races through each half-second
// pause and stands still while a line or an attempt is timed, so every speed is known.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/session/first_week.h"
#include "tests/support/event_loop.h"

namespace session {
namespace {

constexpr int kSessionBroke = -1;
constexpr int kWeekTakesAtMostMs = 180'000;

}  // namespace

TEST(Session, AChildsFirstWeek) {
    FirstWeek week;
    const int status = RunInEventLoop(
        [&week] {
            week.Live();
            if (!week.exited()) QCoreApplication::exit(kSessionBroke);
        },
        kWeekTakesAtMostMs);
    EXPECT_EQ(status, 0) << "Exit ends the event loop with status 0";
    if (!week.exited()) return;
    week.CheckSettingsLeftBehind();
    week.CheckNoWindowLeft();
}

}  // namespace session
