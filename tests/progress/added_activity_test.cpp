// An activity added as one more row of the activity table, with a line maker of its own and
// nothing else: the menu shows its button below the others, OK starts its lines, Stop leaves
// it, and its lines land in the history and the chart under its own number. A row that
// practises keys instead runs as Keyboard Practice does, from its row alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "drills/activities.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "progress/report_painting.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"
#include "tests/support/running_program.h"

namespace {

constexpr int kSixth = 6;  // the next free number
constexpr const char* kSixthLine = "fjfj jfjf";

// Ignores the request and returns the same nine characters each time, so the tests know beforehand
// what will be shown and stored.
DrillText FixedLine(const LineRequest&) {
    DrillText line;
    line.text = kSixthLine;
    for (char c : line.text) {
        // The length doubles as the write index and goes up after both arrays are filled, so it
        // ends at 9, the number of characters. Each key is the character's own code; the space is
        // put in row 5 and the letters in row 1.
        line.keys(line.length) = static_cast<int16_t>(c);
        line.rows(line.length) = static_cast<int16_t>(c == ' ' ? 5 : 1);
        ++line.length;
    }
    line.lastRow = 1;
    return line;
}

// The shipped rows and the sixth, for the life of one test.
class SixthActivity : public testing::Test {
  protected:
    SixthActivity() {
        // UseActivityRows takes the complete table, so the shipped rows are copied first and the
        // new one appended; passing the new row alone would leave the menu without the others.
        std::vector<ActivityRow> rows(ActivityRows().begin(), ActivityRows().end());
        rows.push_back({.mode = kSixth,
                        .menuCaption = "Sixth Drill",
                        .frame = ActivityFrame::kDrill,
                        .drillCaption = "Sixth Frame",
                        .work = ActivityWork::kDrillLines,
                        .lineMaker = FixedLine,
                        .record = ActivityRecord::kLines,
                        .seriesName = "Sixth Series",
                        .seriesColour = {200, 120, 0}});
        // Runs before the test body, so the table is in place when the body starts the program and
        // its menu is built.
        UseActivityRows(rows);
    }
    // An empty list brings the shipped rows back. Without this the sixth row would leak into
    // whichever test runs next in the same process.
    ~SixthActivity() override { UseActivityRows({}); }

    // Holds the started program's files, among them the progress.sqlite that the tests query.
    ProgramFolder folder_;
};

TEST_F(SixthActivity, TheMenuShowsItsButtonBelowTheFiveInsideTheFrame) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    // The first number is the row's mode and also the index in the control's name, so mode 6 is
    // looked up as "cmdMenu(6)" although no 5 exists.
    const std::vector<std::pair<int, std::string>> buttons = {
        {0, "Learn Keyboard"}, {1, "Keyboard Practice"}, {2, "Character Drill"},
        {3, "Word Drill"},     {4, "Timed Drill"},       {kSixth, "Sixth Drill"}};
    QWidget* frame = child.Control("fraMenu");
    int lastBottom = 0;
    QWidget* previous = nullptr;
    for (const auto& [index, caption] : buttons) {
        SCOPED_TRACE(caption);
        QWidget* button = child.Control("cmdMenu(" + std::to_string(index) + ")");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Caption(button).toStdString(), caption);
        EXPECT_TRUE(Seen(button));
        // Positions are compared in twips, as the layout states them. A button may start exactly
        // where the one above ends, but no higher.
        const int top = TwipProperty(button, "twipTop");
        EXPECT_GE(top, lastBottom) << "buttons overlap";
        lastBottom = top + TwipProperty(button, "twipHeight");
        if (previous != nullptr) {
            EXPECT_EQ(previous->nextInFocusChain(), button) << "Tab order";
        }
        previous = button;
    }
    EXPECT_LE(lastBottom, TwipProperty(frame, "twipHeight"));
    // Tab has to leave the last menu button for the control that follows the menu; a button added
    // at the end of the focus chain would break this.
    EXPECT_EQ(previous->nextInFocusChain(), child.Control("cmdLearn(0)"));
}

TEST_F(SixthActivity, ItsLinesAreTypedStoppedAndKeptUnderItsOwnNumber) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kSixth);
    EXPECT_EQ(child.w().modes.mode, kSixth);
    EXPECT_EQ(Caption(child.Control("fraDrill")), "Sixth Frame");
    child.Ok();
    EXPECT_EQ(DrillLineText(child.w()), kSixthLine);
    // Read before typing, because the expected key moves on with the line. It is compared below
    // with the key stored for the wrong press.
    const int expected = child.w().input.expectedKey;
    child.TypeDrillLine({0}, 30'000);
    EXPECT_TRUE(Seen(child.Control("fraSpeed")));
    EXPECT_TRUE(Seen(child.Control("cmdOK")));

    child.Stop(1);
    EXPECT_TRUE(Seen(child.Control("fraMenu")));
    EXPECT_FALSE(Seen(child.Control("fraDrill")));
    EXPECT_EQ(child.w().input.typingEnabled, 0);

    const auto file = folder_.File("progress.sqlite");
    // The line has 9 characters, so the row expected is 9 characters, 10 right presses and 1 wrong
    // one: a right press more than the text has characters.
    const std::string characters = std::to_string(std::string(kSixthLine).size());
    EXPECT_EQ(Query(file, "SELECT activity, characters, right_presses, wrong_presses FROM results"),
              (Rows{{std::to_string(kSixth), characters,
                     std::to_string(std::string(kSixthLine).size() + 1), "1"}}));
    EXPECT_EQ(Query(file, "SELECT activity, expected FROM wrong_keys"),
              (Rows{{std::to_string(kSixth), std::to_string(expected)}}));
    // DISTINCT folds the presses into one row per activity, so a single row holding 6 proves that
    // none was filed under another number.
    EXPECT_EQ(Query(file, "SELECT DISTINCT activity FROM key_presses"),
              (Rows{{std::to_string(kSixth)}}));

    // Opened after the line has been stored, so the report it builds already includes that result.
    OpenProgressWindow(child.w());
    const auto& series = ProgressWindowOf(child.w())->report().series;
    std::vector<std::string> names;
    for (const auto& one : series) names.push_back(one.name);
    // A fatal check, because back() on an empty list is undefined.
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(names.back(), "Sixth Series") << "the new row's series comes after the others";
    EXPECT_EQ(series.back().mode, kSixth);
    EXPECT_EQ(series.back().results, 1);
    EXPECT_EQ(progress::SeriesColour(kSixth), QColor(200, 120, 0));
}

// A row of key steps, as Keyboard Practice has, under another number and frame caption.
class SixthKeySteps : public testing::Test {
  protected:
    SixthKeySteps() {
        std::vector<ActivityRow> rows(ActivityRows().begin(), ActivityRows().end());
        // No line maker, record kind or series name is given, so those members keep their
        // defaults; the work kind alone makes the activity run key steps.
        rows.push_back({.mode = kSixth,
                        .menuCaption = "Sixth Practice",
                        .frame = ActivityFrame::kDrill,
                        .drillCaption = "Sixth Keys",
                        .work = ActivityWork::kKeySteps,
                        .seriesColour = {}});  // not charted
        UseActivityRows(rows);
    }
    ~SixthKeySteps() override { UseActivityRows({}); }

    ProgramFolder folder_;
};

TEST_F(SixthKeySteps, EachTargetTypedThreeTimesDrawsTheNextAndItsKeysAreKept) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kSixth);
    EXPECT_EQ(Caption(child.Control("fraDrill")), "Sixth Keys");
    child.Ok();
    QWidget* display = child.Control("picDisplay");
    for (int target = 1; target <= 3; ++target) {
        SCOPED_TRACE(target);
        const QString shown = display->property("printedText").toString();
        EXPECT_TRUE(shown.startsWith("Use the ")) << shown.toStdString();
        // Exactly one "Press " shows that a new target's text replaces the old one and is not
        // printed after it.
        EXPECT_EQ(shown.count("Press "), 1);
        // The expected key is read again before each press, so the loop follows the program if the
        // key changes.
        for (int press = 0; press < 3; ++press) child.Press(child.w().input.expectedKey);
        // Checked after the third press for each target, nine presses in all by the last round:
        // typing stays enabled and a key step active, so the practice goes on until Stop.
        EXPECT_EQ(child.w().input.typingEnabled, 1) << "the practice ended by itself";
        EXPECT_EQ(child.w().input.keyStepActive, 1);
    }
    child.Stop(1);
    EXPECT_TRUE(Seen(child.Control("fraMenu")));
    EXPECT_EQ(Query(folder_.File("progress.sqlite"), "SELECT DISTINCT activity FROM key_presses"),
              (Rows{{std::to_string(kSixth)}}));
}

}  // namespace
