// An activity added as one more row of the activity table, with a line maker of its own and
// nothing else: the menu shows its button below the others, OK starts its lines, Stop leaves
// it, and its lines land in the history and the chart under its own number.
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

constexpr int kSixth = 5;
constexpr const char* kSixthLine = "fjfj jfjf";

DrillText FixedLine(const LineRequest&) {
    DrillText line;
    line.text = kSixthLine;
    for (char c : line.text) {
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
        std::vector<ActivityRow> rows(ActivityRows().begin(), ActivityRows().end());
        rows.push_back({kSixth,
                        "Sixth Drill",
                        ActivityFrame::kDrill,
                        "Sixth Frame",
                        ActivityWork::kDrillLines,
                        FixedLine,
                        false,
                        ActivityRecord::kLines,
                        "Sixth Series",
                        {200, 120, 0}});
        UseActivityRows(rows);
    }
    ~SixthActivity() override { UseActivityRows({}); }

    ProgramFolder folder_;
};

TEST_F(SixthActivity, TheMenuShowsItsButtonBelowTheFiveInsideTheFrame) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    const std::vector<std::string> captions = {"Learn Keyboard",  "Keyboard Practice",
                                               "Character Drill", "Word Drill",
                                               "Timed Drill",     "Sixth Drill"};
    QWidget* frame = child.Control("fraMenu");
    int lastBottom = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        QWidget* button = child.Control("cmdMenu(" + std::to_string(i) + ")");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(Caption(button).toStdString(), captions[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(Seen(button));
        const int top = TwipProperty(button, "twipTop");
        EXPECT_GE(top, lastBottom) << "buttons overlap";
        lastBottom = top + TwipProperty(button, "twipHeight");
    }
    EXPECT_LE(lastBottom, TwipProperty(frame, "twipHeight"));
    EXPECT_EQ(child.Control("cmdMenu(4)")->nextInFocusChain(), child.Control("cmdMenu(5)"))
        << "Tab goes from the fifth button to the sixth";
    EXPECT_EQ(child.Control("cmdMenu(5)")->nextInFocusChain(), child.Control("cmdLearn(0)"));
}

TEST_F(SixthActivity, ItsLinesAreTypedStoppedAndKeptUnderItsOwnNumber) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kSixth);
    EXPECT_EQ(child.w().modes.mode, kSixth);
    EXPECT_EQ(Caption(child.Control("fraDrill")), "Sixth Frame");
    child.Ok();
    EXPECT_EQ(DrillLineText(child.w()), kSixthLine);
    const int expected = child.w().input.expectedKey;
    child.TypeDrillLine({0}, 30'000);
    EXPECT_TRUE(Seen(child.Control("fraSpeed")));
    EXPECT_TRUE(Seen(child.Control("cmdOK")));

    child.Stop(1);
    EXPECT_TRUE(Seen(child.Control("fraMenu")));
    EXPECT_FALSE(Seen(child.Control("fraDrill")));
    EXPECT_EQ(child.w().input.typingEnabled, 0);

    const auto file = folder_.File("progress.sqlite");
    const std::string characters = std::to_string(std::string(kSixthLine).size());
    EXPECT_EQ(Query(file, "SELECT activity, characters, right_presses, wrong_presses FROM results"),
              (Rows{{"5", characters, std::to_string(std::string(kSixthLine).size() + 1), "1"}}));
    EXPECT_EQ(Query(file, "SELECT activity, expected FROM wrong_keys"),
              (Rows{{"5", std::to_string(expected)}}));
    EXPECT_EQ(Query(file, "SELECT DISTINCT activity FROM key_presses"), (Rows{{"5"}}));

    OpenProgressWindow(child.w());
    const auto& series = ProgressWindowOf(child.w())->report().series;
    std::vector<std::string> names;
    for (const auto& one : series) names.push_back(one.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Character Drill", "Word Drill", "Timed Drill",
                                               "Sixth Series"}));
    ASSERT_EQ(series.size(), 4u);
    EXPECT_EQ(series[3].mode, kSixth);
    EXPECT_EQ(series[3].results, 1);
    EXPECT_EQ(progress::SeriesColour(kSixth), QColor(200, 120, 0));
}

}  // namespace
