// The Timed Drill in the running program: an attempt ended by Stop or by Enter, its speed,
// the keys its text box takes and drops, Tab, a fresh attempt after OK; the speed of a finished
// drill line; and Stop, the way back to the menu from every frame.
#include "drills/timed_drill.h"

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/fake_clock.h"
#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

// Every control that some screen shows; each screen is checked against the whole list.
const std::vector<std::string> kScreenControls = {
    "shpMenu", "fraMenu", "fraHelp",    "picKeys", "shpLearn",      "fraLearn", "fraDrill",
    "fraTime", "txtTime", "picDisplay", "cmdOK",   "cmdOKPractice", "fraSpeed", "imgArrow",
};
const std::vector<std::string> kMenuScreen = {"shpMenu", "fraMenu", "fraHelp"};

// Checks both ways: a listed control must be seen and every other one in kScreenControls must be
// hidden. Names in `visible` have to come from that list, since the loop looks at no others.
void ExpectScreen(RunningProgram& run, const std::vector<std::string>& visible) {
    for (const auto& name : kScreenControls) {
        const bool expected = std::find(visible.begin(), visible.end(), name) != visible.end();
        EXPECT_EQ(Seen(run.Control(name)), expected) << name;
    }
}

// The alphabet over and over, without spaces, so the length is exactly `count`; 28 gives a to z
// and then "ab".
std::string Letters(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
    return text;
}

// Each test starts inside a running attempt with the text box focused. Members are built in the
// order declared and destroyed in reverse, so the answerer and the clock are there before the
// program and outlast it.
class TimedDrill : public testing::Test {
  protected:
    void SetUp() override {
        // A failed ASSERT here keeps the test body from running, so no test types into a program
        // that did not start.
        ASSERT_TRUE(run.Started());
        run.ClickOn("cmdMenu(4)");
        ASSERT_EQ(run.Focused(), run.Control("txtTime"));
    }
    // Moves the clock to `ms` after the attempt's start.
    void After(std::uint32_t ms) {
        // Works only while the attempt runs, because ending it overwrites startTick with the
        // elapsed time. The sum is unsigned, so it may wrap as the tick counter does.
        clock.Set(static_cast<std::uint32_t>(run.w().drill.startTick) + ms);
    }
    // Everything that must hold once an attempt has ended with a result, whether by Stop or by
    // Enter.
    void ExpectResult(const char* caption) {
        MainWindow& w = run.w();
        EXPECT_EQ(Caption(run.Control("lblSpeed")).toStdString(), caption);
        ExpectScreen(run, {"picKeys", "fraTime", "txtTime", "fraSpeed", "cmdOK"});
        EXPECT_EQ(run.Focused(), run.Control("cmdOK"));
        EXPECT_EQ(w.timed.timedRunning, 0);
        EXPECT_EQ(w.input.typingEnabled, 0);
        // The whole log is compared, so a sound made for a typed key would fail this as surely as
        // a missing fanfare.
        EXPECT_EQ(sounds.played(), (std::vector<PlayedSound>{{"tada", 0}}));
    }

    MessageAnswerer answerer;
    FakeClock clock;
    RunningProgram run;
    SoundLog sounds;
};

TEST_F(TimedDrill, StopReportsTheSpeedOfTheTypedText) {
    Type(run.Focused(), Letters(60));
    After(60'750);
    run.ClickOn("cmdStop(2)");
    ExpectResult("12 words per minute");
    // The same field holds the start tick during the attempt and the elapsed milliseconds after
    // it: 60,750 less 750.
    EXPECT_EQ(run.w().drill.startTick, 60'000) << "the elapsed time after the allowance";
}

// As in every other control, Tab moves the focus on by the tab order: it is no character of
// the attempt, and Shift+Tab comes back to go on typing.
TEST_F(TimedDrill, TabMovesTheFocusAndIsNotTyped) {
    QWidget* box = run.Control("txtTime");
    Type(box, "abcde");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_NE(run.Focused(), box);
    EXPECT_EQ(box->property("text").toString(), "abcde");
    QTest::keyClick(run.Focused(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(run.Focused(), box);
    // One second remains after the allowance, and five characters are one word, hence 60. Had Tab
    // been counted as a sixth character, the caption would say 72.
    After(1'750);
    run.ClickOn("cmdStop(2)");
    ExpectResult("60 words per minute");
}

TEST_F(TimedDrill, EnterEndsTheAttemptLikeStopWithoutBeingCounted) {
    Type(run.Focused(), Letters(30));
    After(30'750);
    TypeEnter(run.Focused());
    ExpectResult("12 words per minute");
}

// Keys in the text box: taken while the attempt runs, Enter ends it, and once it has ended
// the box takes no more.
TEST_F(TimedDrill, EnterEndsTheAttemptAndLaterKeysAreDropped) {
    QWidget* box = run.Control("txtTime");
    Type(box, "cat dog");
    EXPECT_EQ(box->property("text").toString(), "cat dog");
    EXPECT_TRUE(sounds.played().empty()) << "free typing is not judged";

    // The clock is not set in this test, so it checks that the result appears and leaves the speed
    // itself alone.
    TypeEnter(box);
    EXPECT_TRUE(Seen(run.Control("fraSpeed")));
    ASSERT_FALSE(sounds.played().empty());
    EXPECT_EQ(sounds.played().back(), (PlayedSound{"tada", 0}));
    EXPECT_EQ(run.w().input.typingEnabled, 0);

    // Taken after the first Enter, so the later comparison looks only at what the further keys do.
    // The text is checked by its beginning, which leaves open whether Enter itself adds anything
    // to the box.
    const QString ended = box->property("text").toString();
    EXPECT_TRUE(ended.startsWith("cat dog"));
    Type(box, "x");
    TypeEnter(box);
    EXPECT_EQ(box->property("text").toString(), ended) << "a key was taken after the end";
}

TEST_F(TimedDrill, OneCharacterInALittleOverASecond) {
    Type(run.Focused(), "k");
    After(1'350);
    run.ClickOn("cmdStop(2)");
    ExpectResult("20 words per minute");
}

// 500 ms less the allowance is -250, and a time that is not positive gives a speed of zero.
TEST_F(TimedDrill, StoppedWithinTheAllowanceReportsZero) {
    Type(run.Focused(), "abc");
    After(500);
    run.ClickOn("cmdStop(2)");
    ExpectResult("0 words per minute");
}

TEST_F(TimedDrill, ASecondStopAfterTheResultLeavesForTheMenu) {
    Type(run.Focused(), "abc");
    run.ClickOn("cmdStop(2)");
    // Drops the fanfare of the first Stop, so an empty log below means that the second one made no
    // sound.
    sounds.Clear();
    run.ClickOn("cmdStop(2)");
    ExpectScreen(run, kMenuScreen);
    EXPECT_TRUE(sounds.played().empty());
}

// An empty attempt skips the result: a single Stop goes straight to the menu, with no fanfare.
TEST_F(TimedDrill, StopWithNothingTypedReportsNothing) {
    run.ClickOn("cmdStop(2)");
    ExpectScreen(run, kMenuScreen);
    EXPECT_TRUE(sounds.played().empty());
    EXPECT_EQ(run.w().input.typingEnabled, 0);
}

TEST_F(TimedDrill, OkAfterAResultStartsAFreshAttemptReadyToType) {
    Type(run.Focused(), "abc");
    run.ClickOn("cmdStop(2)");
    // Moves the clock away from the first attempt's start, so a start tick left over from it
    // cannot pass for the new one.
    clock.Advance(5'000);
    const std::uint32_t okPressed = clock.Now();
    run.ClickOn("cmdOK");

    MainWindow& w = run.w();
    ExpectScreen(run, {"picKeys", "fraTime", "txtTime"});
    EXPECT_EQ(run.Control("txtTime")->property("text").toString(), "");
    EXPECT_EQ(w.timed.timedRunning, 1);
    EXPECT_EQ(w.input.typingEnabled, 1);
    EXPECT_EQ(static_cast<std::uint32_t>(w.drill.startTick), okPressed);
    EXPECT_EQ(run.Focused(), run.Control("txtTime"));
    // Types again to show that the box really takes keys, beyond what the flags say.
    Type(run.Focused(), "xyz");
    EXPECT_EQ(run.Control("txtTime")->property("text").toString(), "xyz");
}

// The speed of a finished drill line is shown by the same rule, before its fanfare.
TEST(DrillLineSpeed, TwentyOneCharactersInSixtyPointSevenFiveSeconds) {
    MessageAnswerer answerer;
    FakeClock clock;
    RunningProgram run("1,0,0,0,0\r\n");
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    // The line is drawn by the program, so it has to be read back before it can be typed without a
    // mistake.
    const std::string line = DrillLineText(w);
    ASSERT_EQ(line.size(), 21u);
    SoundLog sounds;
    run.TypeHere(line);
    // Set after the typing and before Enter, which ends the line: 60,000 ms count, and 21
    // characters make 4.2 words, shown as 4.
    clock.Set(static_cast<std::uint32_t>(w.drill.startTick) + 60'750);
    TypeEnter(run.Focused());
    EXPECT_EQ(Caption(run.Control("lblSpeed")).toStdString(), "4 words per minute");
    EXPECT_TRUE(Seen(run.Control("fraSpeed")));
    ASSERT_FALSE(sounds.played().empty());
    // Only the last sound matters here; the keys typed before it may have made their own.
    EXPECT_EQ(sounds.played().back(), (PlayedSound{"tada", 0}));
}

TEST(StopAction, ReturnsToTheMenuFromEveryFrameWithJudgingOff) {
    // `pressOk` tells a drill still at its instructions from one already running. The timed drill
    // needs no OK, since its menu button starts the attempt at once.
    struct Case {
        const char* name;
        const char* menuButton;
        bool pressOk;
        const char* stop;
    } cases[] = {
        {"learn keyboard", "cmdMenu(0)", false, "cmdStop(0)"},
        {"practice instructions", "cmdMenu(1)", false, "cmdStop(1)"},
        {"practice running", "cmdMenu(1)", true, "cmdStop(1)"},
        {"character drill running", "cmdMenu(2)", true, "cmdStop(1)"},
        {"word drill running", "cmdMenu(3)", true, "cmdStop(1)"},
        {"timed drill with nothing typed", "cmdMenu(4)", false, "cmdStop(2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        RunningProgram run;
        ASSERT_TRUE(run.Started());
        run.ClickOn(c.menuButton);
        if (c.pressOk) run.ClickOn("cmdOK");
        run.ClickOn(c.stop);

        ExpectScreen(run, kMenuScreen);
        EXPECT_TRUE(run.LitKeys().empty());
        // The space bar is a panel of its own, so its colour is checked besides the list of lit
        // keys.
        EXPECT_EQ(run.Control("pnlSpace")->property("backColor").value<QColor>(),
                  QColor(192, 192, 192));
        EXPECT_EQ(run.w().input.typingEnabled, 0);
        EXPECT_EQ(run.w().input.keyStepActive, 0);
        // Keys that still reach the keyboard picture or the window are not judged.
        SoundLog sounds;
        // If a key is still expected, that one is pressed, as the hardest test that judging is
        // off; otherwise "a" stands in. Both places that could receive it get the press.
        const char expected = static_cast<char>(run.w().input.expectedKey);
        for (QWidget* target : {run.Control("picKeys"), run.window()}) {
            QTest::keyClick(target, expected == 0 ? 'a' : expected);
        }
        EXPECT_TRUE(sounds.played().empty());
    }
}

// Stop goes back one level at a time: from an open lesson to the choice of lessons, and from there
// to the menu.
TEST(StopAction, FirstEndsAnOpenLessonThenLeavesTheFrame) {
    MessageAnswerer answerer;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    run.ClickOn("cmdMenu(0)");
    run.ClickOn("cmdLearn(1)");
    ASSERT_EQ(run.w().lesson.inLesson, 1);

    run.ClickOn("cmdStop(0)");
    ExpectScreen(run, {"picKeys", "shpLearn", "fraLearn"});
    EXPECT_EQ(run.w().lesson.inLesson, 0);
    // All five lesson buttons must work again, or the child could not choose another lesson after
    // stopping this one.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_TRUE(run.Control("cmdLearn(" + std::to_string(i) + ")")->isEnabled()) << i;
    }
    for (const char* name : {"lblNext(0)", "cmdNext(0)", "lblNext(1)", "cmdNext(1)"}) {
        EXPECT_FALSE(Seen(run.Control(name))) << name;
    }

    run.ClickOn("cmdStop(0)");
    ExpectScreen(run, kMenuScreen);
}

}  // namespace
