// The drill's screen in the running program (drills/drill_content): the line drawn centred
// with its echo cell below, the row option boxes and Use Shift, a row lesson's practice target
// and the OK after its Shift message. What a line holds is drill_line_rules_test's; typing it,
// tests/lessons/drill_line_typing_test's.
#include "drills/drill_content.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "drills/program_chance.h"
#include "platform/control.h"
#include "tests/support/fake_clock.h"
#include "tests/support/message_answerer.h"
#include "tests/support/row_flags.h"
#include "tests/support/running_program.h"

namespace {

// The settings text the program starts with: four row flags from Home to the number row, then Use
// Shift. With a single row ticked, the words and the arrow's place can be foretold.
constexpr const char* kHomeRowOnly = "1,0,0,0,0\r\n";

// Runs each drill from its menu button through OK, then compares what the screen shows with the
// state the typing code will read. Each case has a program of its own, and the answerer and clock
// are declared ahead of it so that they are there before it starts and outlive it.
TEST(DrillLineOnScreen, StandsCentredOnTheSecondLineWithTheEchoCellBelow) {
    struct Case {
        const char* name;
        const char* menuButton;
    } cases[] = {
        {"character drill", "cmdMenu(2)"},
        {"word drill", "cmdMenu(3)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        FakeClock clock;
        RunningProgram run(kHomeRowOnly);
        ASSERT_TRUE(run.Started());
        MainWindow& w = run.w();
        run.ClickOn(c.menuButton);
        run.ClickOn("cmdOK");

        const std::string text = DrillLineText(w);
        QWidget* display = run.Control("picDisplay");
        // The newline in front leaves the first line blank and puts the drill text on the second.
        EXPECT_EQ(Printed(display).toStdString(), "\n" + text + "\n");
        // Guards the lookups of the last slot below, and makes sure there is something to type
        // before the closing Enter.
        ASSERT_GE(w.drill.drillLength, 2);
        // The Enter that ends the line is counted in drillLength and takes the last slot. Its row
        // is 1, the Home row.
        EXPECT_EQ(w.drill.drillKeys(w.drill.drillLength - 1), 13);
        EXPECT_EQ(w.drill.drillRows(w.drill.drillLength - 1), 1);
        EXPECT_EQ(w.drill.drillPos, 0);
        EXPECT_EQ(w.input.expectedKey, w.drill.drillKeys(0));
        EXPECT_EQ(w.input.typingEnabled, 1);

        const int width = TwipProperty(display, "twipWidth");
        const int cellWidth = w.picDisplay->TextWidth("0");
        const int cellHeight = w.picDisplay->TextHeight("0");
        // Half of the space left over, rounded to a whole twip with halves going up: a width of
        // 1001 and a text of 600 leave 200.5, which gives 201.
        EXPECT_EQ(w.drill.drillX, std::lround((width - w.picDisplay->TextWidth(text)) / 2.0));
        // The echo row starts half a line under the text: with cells 240 high, the blank line and
        // the text end at 480 and the echo cell begins at 600.
        EXPECT_EQ(w.drill.drillY, 2 * cellHeight + std::lround(cellHeight / 2.0));
        // The print position has to stand at the echo cell already, so that the first typed
        // character lands inside the marker and not straight after the printed line.
        EXPECT_EQ(TwipProperty(display, "currentX"), w.drill.drillX);
        EXPECT_EQ(TwipProperty(display, "currentY"), w.drill.drillY);

        QWidget* marker = run.Control("shpChar");
        EXPECT_TRUE(Seen(marker));
        EXPECT_EQ(TwipProperty(marker, "twipLeft"), w.drill.drillX);
        EXPECT_EQ(TwipProperty(marker, "twipTop"), w.drill.drillY);
        EXPECT_EQ(TwipProperty(marker, "twipWidth"), cellWidth);
        EXPECT_EQ(TwipProperty(marker, "twipHeight"), cellHeight);

        QWidget* arrow = run.Control("imgArrow");
        EXPECT_TRUE(Seen(arrow));
        EXPECT_EQ(TwipProperty(arrow, "twipTop"), w.keys.rowTop(1));  // Home row only
        EXPECT_EQ(run.LitKeys().size(), 1u) << "only the first key is lit";
        EXPECT_FALSE(Seen(run.Control("cmdOK")));
        EXPECT_EQ(run.Focused(), display);
        // The clock starts last: no tick was read after it.
        EXPECT_EQ(static_cast<std::uint32_t>(w.drill.startTick), clock.Now() - 1);
    }
}

TEST(DrillLineOnScreen, WordDrillLineIsThreeWordsOfTheTickedRow) {
    MessageAnswerer answerer;
    RunningProgram run(kHomeRowOnly);
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    // Taken from the tables the running program has loaded, so the test follows the word lists
    // whatever they hold.
    std::set<std::string> homeWords;
    for (int n = 1; n <= 30; ++n) homeWords.insert(w.keys.wordList(1, n));
    run.ClickOn("cmdMenu(3)");
    run.ClickOn("cmdOK");
    const std::string text = DrillLineText(w);
    const auto first = text.find(' ');
    const auto second = text.find(' ', first + 1);
    // One check covers both spaces: if the first search finds nothing, first + 1 wraps round to 0
    // and the second search fails as well.
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_TRUE(homeWords.count(text.substr(0, first))) << text;
    // The length leaves out both spaces: with them at 3 and 7, the middle word is the 3 characters
    // from position 4.
    EXPECT_TRUE(homeWords.count(text.substr(first + 1, second - first - 1))) << text;
    EXPECT_TRUE(homeWords.count(text.substr(second + 1))) << text;
}

// Gives each test a fresh program that has only the Home row ticked and Use Shift off, with the
// Character Drill already chosen from the menu.
class RowOptionBoxes : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so the tests need not check again
    // that the program started.
    void SetUp() override {
        ASSERT_TRUE(run.Started());
        run.ClickOn("cmdMenu(2)");
    }
    // Four digits in row order, a 1 for a ticked row: "0101" is the top row and the number row.
    std::string Ticked() { return RowSettingsTicked(run.w().settings); }
    MessageAnswerer answerer;
    RunningProgram run{kHomeRowOnly};
};

// The steps build on each other, each click starting from what the one before left, so their order
// matters. Row 0 can be unticked in the third step only because the second has ticked row 1; the
// fourth then finds row 1 alone and is refused.
TEST_F(RowOptionBoxes, KeepTheSettingsAndNeverLetTheLastRowGo) {
    struct Step {
        const char* name;
        const char* box;
        const char* rowSettings;
        int checkedRowCount;
    } steps[] = {
        {"the only ticked row stays ticked", "chkRow(0)", "1000", 1},
        {"a second row is ticked", "chkRow(1)", "1100", 2},
        {"the first row may go now", "chkRow(0)", "0100", 1},
        {"and the second may not", "chkRow(1)", "0100", 1},
        {"the number row joins", "chkRow(3)", "0101", 2},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        run.ClickOn(step.box);
        EXPECT_EQ(Ticked(), step.rowSettings);
        EXPECT_EQ(run.w().drill.checkedRowCount, step.checkedRowCount);
        for (int i = 0; i < 4; ++i) {
            // The box itself is checked as well as the setting: a click unticks it first, so a
            // refusal must also put the tick back, or screen and settings would disagree.
            EXPECT_EQ(run.w().chkRow(i)->IsTicked(), step.rowSettings[i] == '1') << i;
        }
        // The focus must return to the display after a refused click too, or the next key would go
        // to the box instead of the drill.
        EXPECT_EQ(run.Focused(), run.Control("picDisplay"));
    }
}

TEST_F(RowOptionBoxes, UseShiftFollowsItsBox) {
    // The setting starts at 0, so the first click must turn it on and the second off again.
    for (int expected : {1, 0}) {
        run.ClickOn("chkUC");
        EXPECT_EQ(run.w().settings.useShift, expected);
        EXPECT_EQ(run.Focused(), run.Control("picDisplay"));
    }
}

TEST_F(RowOptionBoxes, StayQuietWhileStartUpTicksThem) {
    // While this flag is set, clicks on the boxes must leave the settings alone. Without it the
    // first two clicks would end in "0100" and the third would turn Use Shift on.
    run.w().startup.settingsLoading = 1;
    run.ClickOn("chkRow(1)");
    run.ClickOn("chkRow(0)");
    run.ClickOn("chkUC");
    run.w().startup.settingsLoading = 0;
    EXPECT_EQ(Ticked(), "1000");
    EXPECT_EQ(run.w().settings.useShift, 0);
}

TEST(PracticeTarget, DrawsATickedRowAHandAFingerAndAShiftStage) {
    struct Case {
        const char* name;
        const char* settings;
        std::set<int> rows;
        std::set<int> shiftOffsets;
    } cases[] = {
        {"top and number rows, no Shift", "0,1,0,1,0\r\n", {2, 4}, {0}},
        {"home row with Shift", "1,0,0,0,1\r\n", {1}, {0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        RunningProgram run(c.settings);
        ASSERT_TRUE(run.Started());
        MainWindow& w = run.w();
        run.ClickOn("cmdMenu(1)");
        run.ClickOn("cmdOK");
        std::set<int> rows, hands, fingers, shiftOffsets;
        // The first round looks at the target that the OK click picked. The other 199 reseed the
        // program's generator and pick again, so the draws are the same on each run.
        for (std::uint32_t seed = 1; seed <= 200; ++seed) {
            if (seed > 1) {
                SeedRandom(seed);
                PickPracticeTarget(w);
            }
            rows.insert(w.target.currentRow);
            hands.insert(w.target.currentHand);
            fingers.insert(w.target.currentFinger);
            shiftOffsets.insert(w.target.shiftOffset);
            // Checked after every pick, as the arrow has to move along with the row just drawn.
            ASSERT_EQ(TwipProperty(run.Control("imgArrow"), "twipTop"),
                      w.keys.rowTop(w.target.currentRow));
        }
        // Each set must match exactly: over 200 picks every permitted value has to occur and no
        // other. A shift offset of 0 stands for the plain keys and 4 for the shifted ones, which
        // may come up only when Use Shift is on.
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(hands, (std::set<int>{1, 2}));
        EXPECT_EQ(fingers, (std::set<int>{1, 2, 3, 4}));
        EXPECT_EQ(shiftOffsets, c.shiftOffsets);
        EXPECT_TRUE(Seen(run.Control("imgArrow")));
    }
}

// A row lesson waits after its Shift message on cmdOKPractice, with the shifted keys of the
// little finger next.
TEST(ShiftMessageOk, ResumesWithTheShiftedKeysOfTheLittleFinger) {
    MessageAnswerer answerer;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    run.ClickOn("cmdMenu(0)");
    w.target = {1, 1, 1, 4};  // Home row, left hand, little finger, shifted keys
    // The wait after the Shift message is set up by hand rather than by typing a whole lesson up
    // to it: the typing flags are on, and the button is shown and holds the focus.
    w.input.typingEnabled = 1;
    w.input.keyStepActive = 1;
    platform::Show(*w.picDisplay);
    platform::Show(*w.cmdOKPractice);
    platform::Focus(*w.cmdOKPractice);

    run.ClickOn("cmdOKPractice");
    EXPECT_FALSE(Seen(run.Control("cmdOKPractice")));
    EXPECT_EQ(run.Focused(), run.Control("picDisplay"));
    // The target's offset of 4 has to reach the text: the left little finger's Home key is named
    // as a capital A, and that is also the key expected next.
    EXPECT_EQ(Printed(run.Control("picDisplay")).toStdString(),
              "The little finger of the \nleft hand is used to \npress 1 key: A\n"
              "Press A three times: ");
    EXPECT_EQ(w.input.expectedKey, 'A');
}

}  // namespace
