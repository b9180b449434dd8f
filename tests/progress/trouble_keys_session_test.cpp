// A child who keeps mistyping two keys, through the real windows: the progress window names
// them with "Practise these keys" beside the sentence; the button starts the Trouble Keys
// drill in the main window, whose lines favour those keys until they are right; Stop goes
// back to the menu; the lines are the drill's own results in the history and the chart, and
// the progress window says when a key is no longer a trouble key.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"
#include "tests/support/main_window_screen.h"
#include "tests/support/running_program.h"
#include "tests/support/sound_log.h"

namespace {

constexpr int kCharacterDrill = 2;
constexpr int kTroubleKeys = 5;
const std::string kTrouble = "jf";

class TroubleKeysSession : public testing::Test {
  protected:
    // Character Drill lines with a wrong press before every "j" and "f": `lines` of them, and
    // more until each key went wrong at least six times, since the program's own chance draws
    // the lines and a few of them may hold only one or two of either key.
    void MistypeTheTroubleKeys(int lines) {
        constexpr int kWrongEach = 6;
        constexpr int kMostLines = 40;
        std::map<int, int> wrong;
        child_.Choose(kCharacterDrill);
        for (int line = 0; line < kMostLines; ++line) {
            const bool enough = std::all_of(kTrouble.begin(), kTrouble.end(),
                                            [&wrong](char c) { return wrong[c] >= kWrongEach; });
            if (line >= lines && enough) break;
            while (child_.w().input.typingEnabled == 1) {
                const int expected = child_.w().input.expectedKey;
                if (kTrouble.find(static_cast<char>(expected)) != std::string::npos) {
                    child_.Press(expected == 'j' ? 'h' : 'g');
                    ++wrong[expected];
                }
                child_.Press(expected);
            }
            child_.Ok();
        }
        child_.Stop(1);
    }

    progress::ProgressWindow& Progress() {
        OpenProgressWindow(child_.w());
        return *ProgressWindowOf(child_.w());
    }
    QWidget* InProgress(const char* name) { return Progress().window()->findChild<QWidget*>(name); }
    std::string Sentence() {
        return static_cast<QLabel*>(InProgress("practiseSentence"))->text().toStdString();
    }
    int TroubleCharacters(const std::string& line) {
        return static_cast<int>(std::count_if(line.begin(), line.end(), [](char c) {
            return kTrouble.find(c) != std::string::npos;
        }));
    }

    // Types `lines` lines of the drill on the screen, noting the keys lit for each character
    // asked for.
    void TypeNotingLitKeys(int lines, std::map<int, std::set<int>>& litFor) {
        for (int line = 0; line < lines; ++line) {
            // Choosing a drill clicks OK already; a second click of the hidden button would
            // build a second line over the first, which no child can do.
            if (child_.w().input.typingEnabled != 1) child_.Ok();
            while (child_.w().input.typingEnabled == 1) {
                const int expected = child_.w().input.expectedKey;
                litFor[expected] = LitKeysOn(child_.w().frmType.get());
                child_.Press(expected);
            }
        }
    }

    ProgramFolder folder_;
    ChildAtTheKeyboard child_{folder_};
};

TEST_F(TroubleKeysSession, UseShiftLightsTheKeysAsTheCharacterDrillDoes) {
    ASSERT_TRUE(child_.Started());
    MistypeTheTroubleKeys(4);
    child_.Choose(kCharacterDrill);
    auto* useShift = static_cast<QCheckBox*>(child_.Control("chkUC"));
    if (!useShift->isChecked()) Click(useShift);
    ASSERT_TRUE(useShift->isChecked());
    std::map<int, std::set<int>> characterDrill;
    TypeNotingLitKeys(6, characterDrill);
    child_.Stop(1);

    Click(InProgress("practiseKeys"));
    ASSERT_EQ(child_.w().modes.mode, kTroubleKeys);
    EXPECT_TRUE(static_cast<QCheckBox*>(child_.Control("chkUC"))->isChecked());
    std::map<int, std::set<int>> troubleKeys;
    TypeNotingLitKeys(6, troubleKeys);
    int capitals = 0;
    int compared = 0;
    for (const auto& [code, lit] : troubleKeys) {
        SCOPED_TRACE(std::string(1, static_cast<char>(code)));
        if (std::isupper(code)) {
            ++capitals;
            EXPECT_EQ(lit.size(), 2u) << "the letter's key and a Shift key";
        }
        const auto inCharacterDrill = characterDrill.find(code);
        if (inCharacterDrill == characterDrill.end()) continue;
        ++compared;
        EXPECT_EQ(lit, inCharacterDrill->second);
    }
    EXPECT_GT(capitals, 0) << "Use Shift asks for capitals in the Trouble Keys drill too";
    EXPECT_GT(compared, 5);
}

TEST_F(TroubleKeysSession, PractisesTheNamedKeysUntilTheyAreRight) {
    ASSERT_TRUE(child_.Started());
    MistypeTheTroubleKeys(6);
    const std::string named = Sentence();
    EXPECT_NE(named.find("\"j\""), std::string::npos) << named;
    EXPECT_NE(named.find("\"f\""), std::string::npos) << named;
    QWidget* button = InProgress("practiseKeys");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible()) << "beside the sentence that names the keys";
    EXPECT_EQ(static_cast<QPushButton*>(button)->text(), "Practise these keys");
    EXPECT_FALSE(InProgress("practiseCredit")->isVisible());

    QWidget* progressWindow = Progress().window();
    progressWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progressWindow));
    QTest::keyClick(progressWindow, Qt::Key_T, Qt::ControlModifier);  // the button's shortcut
    MainWindow& w = child_.w();
    ASSERT_EQ(w.modes.mode, kTroubleKeys);
    EXPECT_TRUE(Seen(child_.Control("fraDrill")));
    EXPECT_EQ(Caption(child_.Control("fraDrill")), "Trouble Keys");
    EXPECT_TRUE(Seen(child_.Control("cmdOK")));
    EXPECT_FALSE(Seen(child_.Control("fraMenu")));

    // Typed right from now on: the lines lean on "j" and "f" until the drill lets them go.
    int firstLinesTrouble = 0;
    int lines = 0;
    std::string credit;
    for (; lines < 40 && credit.empty(); ++lines) {
        child_.Ok();
        const std::string line = DrillLineText(w);
        ASSERT_EQ(line.size(), 21u);
        if (lines < 3) firstLinesTrouble += TroubleCharacters(line);
        child_.TypeDrillLine({}, 20'000);
        EXPECT_TRUE(Seen(child_.Control("fraSpeed")));
        Progress().Refresh();
        credit = Progress().credit();
    }
    // Evenly drawn, two of the eleven home keys would fill about 3 of a line's 17 or so
    // characters; the drill gives them about half.
    EXPECT_GE(firstLinesTrouble, 3 * 6) << "the first lines favour the trouble keys";
    // Whichever of the two came right first is credited and leaves the list.
    const char credited = credit.find("\"j\"") != std::string::npos ? 'j' : 'f';
    const bool both = credit == "\"j\" and \"f\" are no longer trouble keys." ||
                      credit == "\"f\" and \"j\" are no longer trouble keys.";
    EXPECT_TRUE(credit == std::string("\"") + credited + "\" is no longer a trouble key." || both)
        << credit;
    EXPECT_TRUE(InProgress("practiseCredit")->isVisible());
    EXPECT_EQ(Sentence().find(std::string("\"") + credited + "\""), std::string::npos)
        << credited << " is off the list: " << Sentence();

    child_.Stop(1);
    EXPECT_TRUE(Seen(child_.Control("fraMenu")));
    EXPECT_FALSE(Seen(child_.Control("fraDrill")));

    const auto file = folder_.File("progress.sqlite");
    EXPECT_EQ(Query(file, "SELECT count(*) FROM results WHERE activity = 5"),
              (Rows{{std::to_string(lines)}}));
    const auto& series = Progress().report().series;
    ASSERT_FALSE(series.empty());
    EXPECT_EQ(series.back().name, "Trouble Keys");
    EXPECT_EQ(series.back().results, lines);

    const auto pdf = folder_.File("progress.pdf");
    std::string problem;
    ASSERT_TRUE(Progress().SavePdf(pdf.string(), problem)) << problem;
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    QProcess reader;
    reader.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(reader.waitForFinished(20'000));
    EXPECT_TRUE(reader.readAllStandardOutput().contains("Trouble Keys"))
        << "the PDF's chart has the drill's series";
}

// One line of each, with a wrong key before the fourth character: the same bells, uh-oh and
// fanfare, each waited for or not alike, and the speed shown after each.
TEST_F(TroubleKeysSession, SoundsAsTheCharacterDrillDoes) {
    ASSERT_TRUE(child_.Started());
    MistypeTheTroubleKeys(4);
    SoundLog sounds;
    child_.Choose(kCharacterDrill);
    child_.TypeDrillLine({3}, 12'000);
    const std::vector<PlayedSound> characterDrill = sounds.played();
    const QString characterSpeed = child_.SpeedShown();
    child_.Stop(1);

    Click(InProgress("practiseKeys"));
    ASSERT_EQ(child_.w().modes.mode, kTroubleKeys);
    sounds.Clear();
    child_.Ok();
    child_.TypeDrillLine({3}, 12'000);
    EXPECT_EQ(sounds.played(), characterDrill);
    const auto heard = [&characterDrill](const char* name) {
        return std::any_of(characterDrill.begin(), characterDrill.end(),
                           [name](const PlayedSound& sound) { return sound.name == name; });
    };
    EXPECT_TRUE(heard("ding") && heard("uhoh") && heard("tada"));
    EXPECT_TRUE(Seen(child_.Control("fraSpeed")));
    EXPECT_EQ(child_.SpeedShown(), characterSpeed) << "the same line length in the same time";
}

TEST_F(TroubleKeysSession, ANewChildSeesNoButtonAndNoSeries) {
    ASSERT_TRUE(child_.Started());
    EXPECT_FALSE(InProgress("practiseKeys")->isVisible());
    for (const auto& series : Progress().report().series) EXPECT_NE(series.name, "Trouble Keys");
}

TEST_F(TroubleKeysSession, FromTheMiddleOfALessonTheButtonStillReachesTheDrill) {
    ASSERT_TRUE(child_.Started());
    MistypeTheTroubleKeys(4);
    Click(child_.Control("cmdMenu(0)"));
    Click(child_.Control("cmdLearn(1)"));  // the Home Row lesson, open
    Click(InProgress("practiseKeys"));
    EXPECT_EQ(child_.w().modes.mode, kTroubleKeys);
    EXPECT_EQ(child_.w().lesson.inLesson, 0);
    EXPECT_FALSE(Seen(child_.Control("fraLearn")));
    EXPECT_TRUE(Seen(child_.Control("fraDrill")));
}

}  // namespace
