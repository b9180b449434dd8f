// "Your progress" after a child's week at the real program: the speed of each drill climbing
// day by day with its best and latest result, the mistyped keys glowing on the keyboard in the
// colour of their trouble score, the sentence naming them and what was typed
// instead, the PDF a parent saves. Opened by Ctrl+P, which never reaches the typing, and by
// the link at the top of the help window; a year of history opens too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "drills/key_evidence.h"
#include "progress/history_clock.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "progress/report_painting.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sound_log.h"
#include "tests/support/year_of_typing.h"

namespace {

namespace fs = std::filesystem;
using progress::ProgressWindow;

constexpr int kCharacterDrill = 2;
constexpr int kWordDrill = 3;
constexpr int kTimedDrill = 4;

// The child's habits: the key it mistypes, what it types instead, and how often.
struct Habit {
    char expected;
    char typed;
    // Counted from the first time: with 3, the 1st, 4th and 7th are mistyped.
    int everyNth;  // mistyped on every n-th time the key is asked for
};
// The wrong press is followed by the right one, so f has 1 wrong in 2 presses, j about 1 in 3 and
// d about 1 in 4. The three rates must stay apart, for the order f, j, d is tested.
constexpr Habit kHabits[] = {{'f', 'g', 1}, {'j', 'h', 2}, {'d', 's', 3}};

// What the test saw itself: presses made while each key was expected, and wrong ones.
struct Tally {
    int presses = 0;
    int wrong = 0;
};

class AChildsWeek : public testing::Test {
  protected:
    void SetUp() override {
        folder_.Remove("tada.wav");  // silent: the week's 21 fanfares would each wait 1.15 s
        child_ = std::make_unique<ChildAtTheKeyboard>(folder_);
        // A fatal failure in SetUp keeps the test body from running, so the tests use child_
        // without checking it.
        ASSERT_TRUE(child_->Started());
    }

    // Types the line on the screen with the child's habits, in `elapsedMs`.
    void TypeLineWithHabits(std::int32_t elapsedMs) {
        MainWindow& w = child_->w();
        // Copied before the first press: startTick is no longer the start once the line is
        // finished.
        const std::uint32_t start = static_cast<std::uint32_t>(w.drill.startTick);
        while (w.drill.drillPos < w.drill.drillLength && w.input.typingEnabled == 1) {
            // Read before any wrong press, so the key pressed at the end of the round is the one
            // that was asked for.
            const int expected = w.input.expectedKey;
            Tally& tally = seen_[expected];
            for (const Habit& habit : kHabits) {
                // The comparison comes first so that asked_ counts only the times this habit's key
                // is expected. The count runs on across lines and days: j is mistyped on every
                // second j of the week, not of each line.
                if (habit.expected == expected && asked_[expected]++ % habit.everyNth == 0) {
                    child_->Press(habit.typed);
                    ++tally.presses;
                    ++tally.wrong;
                }
            }
            if (w.drill.drillPos == w.drill.drillLength - 1) {
                // The clock moves only before the last press, the one that finishes the line, so
                // the program finds the wanted time when it works out the speed.
                child_->ticks().Set(start + static_cast<std::uint32_t>(elapsedMs + 750));
            }
            child_->Press(expected);
            ++tally.presses;
        }
    }

    // Makes every drill faster each day, by cutting the time of the judged drills and lengthening
    // the text of the timed one.
    void TypeTheWeek() {
        for (int day = 0; day < 7; ++day) {
            child_->SetDay(kFirstDay + day * kOneDay);
            child_->Choose(kCharacterDrill);
            for (int line = 0; line < 2; ++line) {
                if (line > 0) child_->Ok();
                // 60 s on the first day, 30 s on the second, down to 8.571 s on the seventh by
                // integer division.
                TypeLineWithHabits(60'000 / (day + 1));
            }
            child_->Stop(1);
            // Choosing the drill comes first because the time below is worked out from the new
            // line's length: 2 s for each character on the first day, 1 s on the second.
            child_->Choose(kWordDrill);
            // Lines of words differ in length: the time goes with it, so the speed is the day's.
            TypeLineWithHabits((child_->w().drill.drillLength - 1) * 2'000 / (day + 1));
            child_->Stop(1);
            child_->Choose(kTimedDrill);
            // 60 characters in a minute on the first day and 12 more each day, up to 132; at five
            // to the word, 12 rising to 26.4 words a minute.
            child_->TimedAttempt(std::string(60 + day * 12, 'a'), 60'000);
            child_->Stop(2);
        }
    }

    // A shortcut of the window works while the window is the active one, as it is for the
    // child at the keyboard.
    void ActivateMainWindow() {
        QWidget* main = child_->w().frmType.get();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // Returns null when no window opened. A gtest ASSERT needs a void function, so it only EXPECTs
    // here and each caller asserts on the pointer before using it.
    ProgressWindow* OpenWithCtrlP() {
        ActivateMainWindow();
        QTest::keyClick(child_->w().frmType.get(), Qt::Key_P, Qt::ControlModifier);
        ProgressWindow* window = ProgressWindowOf(child_->w());
        EXPECT_NE(window, nullptr) << "Ctrl+P opened no window";
        return window;
    }

    // Lets each channel differ by 2 of 255, for rounding in painting; alpha is not compared.
    static bool NearlySame(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    }

    // Declared before child_ so that it is destroyed after it: the program works in this folder
    // until it is gone.
    ProgramFolder folder_;
    std::unique_ptr<ChildAtTheKeyboard> child_;
    std::map<int, Tally> seen_;
    // How often each habit's key was asked for; other keys get no entry.
    std::map<int, int> asked_;
};

TEST_F(AChildsWeek, TheSpeedClimbsDayByDay) {
    TypeTheWeek();
    ProgressWindow* opened = OpenWithCtrlP();
    ASSERT_NE(opened, nullptr);
    ProgressWindow& window = *opened;
    ASSERT_TRUE(window.window()->isVisible());
    EXPECT_EQ(window.window()->windowTitle(), "Your progress");
    EXPECT_EQ(window.problem(), "");

    const progress::ProgressReport& report = window.report();
    ASSERT_EQ(report.series.size(), 3u);
    EXPECT_EQ(report.lastDay - report.firstDay, 6);
    for (const progress::SpeedSeries& series : report.series) {
        SCOPED_TRACE(series.name);
        ASSERT_EQ(series.points.size(), 7u);
        for (std::size_t day = 1; day < series.points.size(); ++day) {
            EXPECT_EQ(series.points[day].day, series.points[0].day + static_cast<int>(day));
            EXPECT_GT(series.points[day].speed, series.points[day - 1].speed);
        }
        EXPECT_EQ(series.best.day, report.lastDay);
        EXPECT_EQ(series.latest.day, report.lastDay);
    }
    // 21 characters in 60 s on the first day: 4.2, shown as 4; the timed attempt 60 in 60 s.
    EXPECT_EQ(report.series[0].points[0].speed, 4);
    EXPECT_EQ(report.series[2].points[0].speed, 12);
    EXPECT_EQ(report.series[2].points[6].speed, 12 + 6 * 12 / 5);
    EXPECT_LT(report.series[0].accuracy, 1);
    EXPECT_EQ(report.series[2].accuracy, -1) << "a timed attempt judges no key";

    // Where lines cross one hides the other, and the best and latest marks cover the last
    // point: still, many of each line's points show its own colour.
    QWidget* chart = Find(window.window(), "speedChart");
    const QImage painted = chart->grab().toImage();
    for (const progress::SpeedSeries& series : report.series) {
        int shown = 0;
        for (const progress::SpeedPoint& point : series.points) {
            // Works out the point from the same rectangle the widget painted in, so the pixel read
            // is where the point was drawn.
            const QPointF at = progress::ChartPoint(chart->rect(), report, point);
            // An exact match, so a pixel blended with its neighbour counts as not shown; three of
            // the seven points are enough.
            shown +=
                painted.pixelColor(at.toPoint()) == progress::SeriesColour(series.mode) ? 1 : 0;
        }
        EXPECT_GE(shown, 3) << series.name;
    }
}

TEST_F(AChildsWeek, TheTroubleKeysGlowOnTheKeyboardAndAreNamed) {
    TypeTheWeek();
    ProgressWindow* opened = OpenWithCtrlP();
    ASSERT_NE(opened, nullptr);
    ProgressWindow& window = *opened;
    const progress::ProgressReport& report = window.report();

    ASSERT_EQ(report.practise.size(), 3u);
    std::map<int, double> rates;
    for (const Habit& habit : kHabits) {
        // operator[] makes an empty tally for a key never seen, and the check for wrong > 0 then
        // stops the test before the division by presses.
        const Tally& tally = seen_[habit.expected];
        ASSERT_GT(tally.wrong, 0) << habit.expected << " was never asked for";
        rates[habit.expected] = static_cast<double>(tally.wrong) / tally.presses;
    }
    for (const progress::KeyTrouble& key : report.practise) {
        SCOPED_TRACE(key.code);
        // The report has read these from the history, while seen_ was counted at the keyboard:
        // equal figures mean no press was lost or written twice in the week.
        EXPECT_EQ(key.presses, seen_[key.code].presses);
        EXPECT_EQ(key.wrong, seen_[key.code].wrong);
    }
    EXPECT_EQ(report.practise[0].code, 'f');  // every f mistyped once: half its presses
    EXPECT_EQ(report.practise[0].typedInstead, 'g');
    const QString sentence =
        static_cast<QLabel*>(Find(window.window(), "practiseSentence"))->text();
    EXPECT_EQ(sentence.toStdString(), report.sentence);
    EXPECT_EQ(report.sentence,
              "The keys to practise most are \"f\", \"j\" and \"d\". You often typed \"g\" instead"
              " of \"f\", \"h\" instead of \"j\" and \"s\" instead of \"d\".");

    QWidget* heatMap = Find(window.window(), "keyHeatMap");
    const QImage image = heatMap->grab().toImage();
    // Reads the face a fifth of the way in from its top left corner, off the edge. A button with
    // no face gives an invalid colour.
    auto faceColour = [&](int button) {
        for (const progress::KeyFace& face : window.keyboard().faces) {
            if (face.button != button) continue;
            const QRectF rect = progress::FaceRect(heatMap->rect(), window.keyboard(), face);
            return image.pixelColor(
                (rect.topLeft() + QPointF(rect.width() * 0.2, rect.height() * 0.2)).toPoint());
        }
        return QColor();
    };
    for (const Habit& habit : kHabits) {
        SCOPED_TRACE(habit.expected);
        const int button = progress::KeyOf(child_->w().keys, habit.expected);
        EXPECT_TRUE(
            NearlySame(faceColour(button), progress::TroubleColour(window.trouble().at(button))))
            << faceColour(button).name().toStdString();
        const Tally& tally = seen_[habit.expected];
        EXPECT_DOUBLE_EQ(window.trouble().at(button), TroubleScore({tally.presses, tally.wrong}))
            << "the colour is the measure the sentence ranks by";
        // The score is held below the rate, so that few presses weigh less: in the report's tests
        // 5 wrong in 15 outranks 1 in 2.
        EXPECT_LT(window.trouble().at(button), rates[habit.expected]);
    }
    EXPECT_EQ(faceColour(52), progress::UntriedColour()) << "the 1 key was never asked for";
}

TEST_F(AChildsWeek, CtrlPOpensTheWindowAndTypesNothing) {
    child_->Choose(kCharacterDrill);
    MainWindow& w = child_->w();
    const int expected = w.input.expectedKey;
    ActivateMainWindow();
    SoundLog sounds;
    // Sent to the widget with the focus, the one the child's typing reaches, so the shortcut has
    // to be caught before the drill sees it.
    QTest::keyClick(w.frmType->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(sounds.played().empty()) << "Ctrl+P was judged as a key";
    EXPECT_EQ(w.drill.drillPos, 0);
    EXPECT_EQ(w.input.expectedKey, expected);
    ASSERT_NE(ProgressWindowOf(w), nullptr);
    EXPECT_TRUE(ProgressWindowOf(w)->window()->isVisible());
    EXPECT_EQ(ProgressWindowOf(w)->report().sentence,
              "Nothing here yet: finish a drill line and your progress appears here.");
}

TEST_F(AChildsWeek, CtrlPInTheTimedDrillTypesNothingIntoTheText) {
    child_->Choose(kTimedDrill);
    ActivateMainWindow();
    QTest::keyClick(child_->Control("txtTime"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(child_->Control("txtTime")->property("text").toString(), "");
    ASSERT_NE(ProgressWindowOf(child_->w()), nullptr);
    EXPECT_TRUE(ProgressWindowOf(child_->w())->window()->isVisible());
}

TEST_F(AChildsWeek, ExitClosesItWithTheOtherWindows) {
    ASSERT_NE(OpenWithCtrlP(), nullptr);
    // Exit is clicked from inside a running event loop, which must then end and return 0 although
    // the progress window is open at the click.
    EXPECT_EQ(RunInEventLoop([this] { Click(child_->Control("cmdExit")); }), 0);
    EXPECT_FALSE(AnyWindowShown());
}

TEST_F(AChildsWeek, TheLinkAtopTheHelpOpensIt) {
    Click(child_->Control("cmdHelp(0)"));
    QWidget* help = child_->w().helpViewer->window();
    ASSERT_NE(help, nullptr);
    QWidget* link = Find(help, "progressLink");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->property("text").toString(), "Your progress");
    auto* text = help->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    // geometry() is in the parent's coordinates, so the comparison means something only while both
    // have the same parent.
    EXPECT_LE(link->geometry().bottom(), text->geometry().top())
        << "the link stands above the help text";
    Click(link);
    ASSERT_NE(ProgressWindowOf(child_->w()), nullptr);
    EXPECT_TRUE(ProgressWindowOf(child_->w())->window()->isVisible());
}

// Runs pdftotext with "-" to get the text on standard output. A program that does not start or
// finish in 20 s gives an empty string, which then fails the search for each expected phrase.
std::string PdfText(const fs::path& pdf) {
    QProcess reader;
    reader.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    if (!reader.waitForFinished(20'000)) return "";
    return reader.readAllStandardOutput().toStdString();
}

TEST_F(AChildsWeek, TheReportSavesAsAPdfAParentCanRead) {
    TypeTheWeek();
    ProgressWindow* opened = OpenWithCtrlP();
    ASSERT_NE(opened, nullptr);
    ProgressWindow& window = *opened;
    const fs::path pdf = folder_.File("progress.pdf");
    std::string problem;
    ASSERT_TRUE(window.SavePdf(pdf.string(), problem)) << problem;
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Needs no tool, so this much is tested on every machine; the test is skipped from here on
    // where pdftotext is not installed.
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    if (QStandardPaths::findExecutable("pdftotext").isEmpty())
        GTEST_SKIP() << "no pdftotext to read it";
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf.string())});
    info.waitForFinished(20'000);
    // pdfinfo pads its labels into a column, so the spaces are part of the match: the whole report
    // is one page.
    EXPECT_NE(info.readAllStandardOutput().indexOf("Pages:           1"), -1);
    const std::string text = PdfText(pdf);
    for (const char* expected : {"Your progress", "Character Drill", "Word Drill", "Timed Drill",
                                 "The keys that go wrong", "practise most", "words per minute"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " is not in:\n" << text;
    }
}

TEST_F(AChildsWeek, APdfThatCannotBeWrittenIsReportedNamingTheFile) {
    ProgressWindow* opened = OpenWithCtrlP();
    ASSERT_NE(opened, nullptr);
    ProgressWindow& window = *opened;
    const std::string path = (folder_.path() / "no such folder" / "progress.pdf").string();
    std::string problem;
    EXPECT_FALSE(window.SavePdf(path, problem));
    EXPECT_NE(problem.find(path), std::string::npos) << problem;
}

TEST_F(AChildsWeek, AReportSavedEarlierSurvivesASaveTheDiskCannotTake) {
    ProgressWindow* opened = OpenWithCtrlP();
    ASSERT_NE(opened, nullptr);
    const fs::path pdf = folder_.File("progress.pdf");
    const std::string earlier = "the report a parent saved last week";
    {
        // The inner block closes the file, so the earlier report is on disk before the save
        // begins.
        std::ofstream out(pdf, std::ios::binary);
        out << earlier;
    }
    std::string problem;
    {
        // Just the size of the earlier report, which a PDF does not fit in. The block ends the
        // limit before anything else is written or read.
        FileSizeLimit fullDisk(earlier.size());
        EXPECT_FALSE(opened->SavePdf(pdf.string(), problem));
    }
    EXPECT_NE(problem.find(pdf.string()), std::string::npos) << problem;
    std::ifstream in(pdf, std::ios::binary);
    // Still the old bytes: a save that wrote straight into this file would have emptied or cut it.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
              earlier);
}

TEST(AYearOfHistory, OpensWithEveryDayOnTheChart) {
    ProgramFolder folder;
    const YearOfTyping year = WriteYearOfTyping(folder.path(), kFirstDay);
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    OpenProgressWindow(child.w());
    ProgressWindow* window = ProgressWindowOf(child.w());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->problem(), "");
    for (const progress::SpeedSeries& series : window->report().series) {
        EXPECT_EQ(series.points.size(), 365u) << series.name;
    }
    EXPECT_EQ(window->report().practise.size(), 3u);
    // Every made-up result reached the file the window read.
    const std::filesystem::path history = folder.File(progress::kHistoryFileName);
    // 35 results a day, 12,775 in all, compared first with the writer's count and then with the
    // rows in the file.
    EXPECT_EQ(year.results, 365 * 35);
    EXPECT_EQ(Query(history, "SELECT count(*) FROM results")[0][0], std::to_string(year.results));
    EXPECT_EQ(Query(history, "SELECT count(*) FROM wrong_keys")[0][0],
              std::to_string(year.wrongKeys));
    EXPECT_EQ(window->report().practise[0].code, 'f');
}

}  // namespace
