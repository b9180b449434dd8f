// A child's session through the real windows leaves its results in the history: each drill
// line and timed attempt as a row, each wrong key with the key that was expected, written when
// the line, the key step or the activity ends, and never before the first result. A second
// start reads what the first one kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/vocabulary.h"
#include "progress/history_keeper.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeyboardPractice = 1;
// Taken from the program's own function at compile time, so they follow if the mode numbers
// change; the rows expected below spell out 2, 3 and 4.
constexpr int kCharacterDrill = ModeOfActivity(Activity::kCharacterDrill);
constexpr int kWordDrill = ModeOfActivity(Activity::kWordDrill);
constexpr int kTimedDrill = ModeOfActivity(Activity::kTimedDrill);

class Recording : public testing::Test {
  protected:
    fs::path File() const { return folder_.File("progress.sqlite"); }
    // Reads the file itself, not the program's memory, so a row is seen only once it is written.
    // Cells come back as text, NULL as "NULL"; the tests index columns in this order, 3 for
    // characters and 5 for speed.
    Rows Results() {
        return Query(File(),
                     "SELECT activity, rows, use_shift, characters, elapsed_ms, speed,"
                     " right_presses, wrong_presses FROM results ORDER BY id");
    }
    Rows WrongKeys() {
        return Query(File(), "SELECT activity, expected, typed FROM wrong_keys ORDER BY id");
    }
    static std::string Text(int code) { return std::to_string(code); }
    // The number at the front of "12 words per minute".
    static std::string SpeedNumber(const QString& caption) {
        return caption.section(' ', 0, 0).toStdString();
    }

    ProgramFolder folder_;
};

TEST_F(Recording, NothingOfTheHistoryIsTouchedBeforeTheFirstResult) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kCharacterDrill);
    child.Press(child.WrongKey());
    child.Press(child.w().input.expectedKey);
    EXPECT_FALSE(fs::exists(File())) << "a key press wrote to the history";
    // The wrong key waits in memory; the right press after it is not among them.
    EXPECT_EQ(child.history().held().wrongKeys.size(), 1u);

    child.Stop(1);
    ASSERT_TRUE(fs::exists(File())) << "Stop writes the wrong keys it held";
    EXPECT_EQ(WrongKeys().size(), 1u);
    EXPECT_TRUE(Results().empty()) << "a line left half typed is no result";
}

TEST_F(Recording, EachLineAndAttemptIsARowWithItsWrongKeys) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());

    child.Choose(kCharacterDrill);
    // Read before typing, since each right press moves the drill on.
    const int firstExpected = child.w().input.expectedKey;
    const int firstWrong = child.WrongKey();
    const int characters = child.w().drill.drillLength - 1;
    // The positions of the wrong presses: two at the first character and one at the sixth. That
    // makes 3 wrong rows, the first two alike.
    child.TypeDrillLine({0, 0, 5}, 60'000);
    const QString characterSpeed = child.SpeedShown();
    // After a finished line startTick holds the time the line took, the figure the row must carry.
    const std::int32_t characterElapsed = child.w().drill.startTick;
    child.Stop(1);

    child.Choose(kWordDrill);
    const int words = child.w().drill.drillLength - 1;
    child.TypeDrillLine({}, 30'000);
    const QString wordSpeed = child.SpeedShown();
    child.Stop(1);

    child.Choose(kTimedDrill);
    child.TimedAttempt(std::string(60, 'a'), 60'000);
    EXPECT_EQ(child.SpeedShown(), "12 words per minute");

    const Rows results = Results();
    ASSERT_EQ(results.size(), 3u);
    // One right press more than characters: a line of drillLength positions holds drillLength - 1
    // characters.
    EXPECT_EQ(results[0],
              (std::vector<std::string>{"2", "1000", "0", Text(characters), Text(characterElapsed),
                                        SpeedNumber(characterSpeed), Text(characters + 1), "3"}));
    EXPECT_EQ(results[1][0], "3");
    EXPECT_EQ(results[1][1], "1000") << "the Word Drill turns Number Row off, not on";
    EXPECT_EQ(results[1][3], Text(words));
    EXPECT_EQ(results[1][5], SpeedNumber(wordSpeed));
    EXPECT_EQ(results[1][6], Text(words + 1));
    EXPECT_EQ(results[1][7], "0");
    // 60 characters / 5 in one minute is 12. NULL, not 0, for the presses, since this drill judges
    // none.
    EXPECT_EQ(results[2],
              (std::vector<std::string>{"4", "1000", "0", "60", "60000", "12", "NULL", "NULL"}));

    const Rows wrong = WrongKeys();
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_EQ(wrong[0], (std::vector<std::string>{"2", Text(firstExpected), Text(firstWrong)}));
    EXPECT_EQ(wrong[1], wrong[0]);
    // Wrong presses count among the presses: characters + 1 right and 3 wrong.
    EXPECT_EQ(Query(File(), "SELECT sum(presses), sum(wrong) FROM key_presses WHERE activity = 2"),
              (Rows{{Text(characters + 1 + 3), "3"}}));
}

TEST_F(Recording, ALineIsRecordedWithTheOptionsThatMadeIt) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kCharacterDrill);
    ASSERT_FALSE(child.Control("chkUC")->property("checked").toBool());
    // One press first, so the line is under way when the options change.
    child.Press(child.w().input.expectedKey);
    Click(child.Control("chkUC"));      // ticked while the line made without Shift is typed
    Click(child.Control("chkRow(1)"));  // and Top Row with it
    child.TypeDrillLine({}, 20'000);
    child.Ok();  // the next line is made with both
    child.TypeDrillLine({}, 20'000);

    // The first row keeps the options the line was made with, though both boxes were ticked by the
    // time it ended. The second digit of rows is Top Row: 1000 becomes 1100.
    EXPECT_EQ(Query(File(), "SELECT rows, use_shift FROM results ORDER BY id"),
              (Rows{{"1000", "0"}, {"1100", "1"}}));
}

TEST_F(Recording, AKeyStepsWrongKeysAreWrittenWhenTheStepEnds) {
    ChildAtTheKeyboard child(folder_);
    ASSERT_TRUE(child.Started());
    child.Choose(kKeyboardPractice);
    const int expected = child.w().input.expectedKey;
    const int wrong = child.WrongKey();
    child.Press(wrong);
    child.Press(expected);
    // The step wants three right presses, and the wrong one before them does not count: four
    // presses in all, one wrong.
    child.Press(expected);
    EXPECT_FALSE(fs::exists(File()));
    child.Press(expected);  // the third: the step ends
    EXPECT_EQ(WrongKeys(), (Rows{{"1", Text(expected), Text(wrong)}}));
    EXPECT_EQ(Query(File(), "SELECT expected, presses, wrong FROM key_presses"),
              (Rows{{Text(expected), "4", "1"}}));
}

TEST_F(Recording, ASecondStartReadsWhatTheFirstKept) {
    {
        // The block ends the first program before the second opens the same history.
        ChildAtTheKeyboard first(folder_);
        ASSERT_TRUE(first.Started());
        first.Choose(kTimedDrill);
        first.TimedAttempt("abcde", 3'000);
    }
    ChildAtTheKeyboard second(folder_);
    ASSERT_TRUE(second.Started());
    std::string problem;
    HistoryContents contents = second.history().Contents(problem);
    EXPECT_EQ(problem, "");
    ASSERT_EQ(contents.results.size(), 1u);
    EXPECT_EQ(contents.results[0].mode, kTimedDrill);
    // 5 characters are one word, and 3 s are a twentieth of a minute: 20.
    EXPECT_EQ(contents.results[0].speed, 20);

    second.Choose(kTimedDrill);
    second.TimedAttempt("abcdefghij", 3'000);
    // The new result joins the old one instead of replacing it.
    EXPECT_EQ(Results().size(), 2u);
}

}  // namespace
