/*
 * Tells the week as a table of days run in order against one running program, and holds the checks
 * and small translations the days share. Live stops at the first fatal failure, because a day
 * starts from the screen and options the day before left. MeetTheAboutBox has to come first: it
 * brings up the main window and creates child_, through which the other days act. The two checks
 * on what Exit leaves behind are not among the days and are called separately.
 */
#include "tests/session/first_week.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>

#include "tests/support/controls.h"

namespace session {

int CodeOfName(const QString& name) {
    if (name == "Enter") return kEnter;
    // A name that is neither "Enter" nor one character gives 0, which is no key's code.
    return name.size() == 1 ? name[0].unicode() : 0;
}

int ShiftButtonFor(const QString& hand) {
    return hand == "left" ? kRightShiftButton : kLeftShiftButton;
}

std::string Describe(const std::set<int>& buttons) {
    std::string text = "lit:";
    for (int button : buttons) text += " cmdKey(" + std::to_string(button) + ")";
    return text;
}

// Expects a blank and an echo for each press after the prompt, and nothing more: two presses of
// 'f' leave " f f", four characters.
bool ShowsEchoes(const QString& line, const QString& prompt, int code, int presses) {
    if (!line.startsWith(prompt)) return false;
    const QString echoes = line.mid(prompt.size());
    if (echoes.size() != 2 * presses) return false;
    for (int i = 0; i < presses; ++i) {
        const QChar echo = echoes[2 * i + 1];
        const bool visible = echo.isPrint() && !echo.isSpace();
        // The Enter's echo is not tied to one character; it has to be visible and the same at
        // every press.
        const bool right = code == kEnter ? visible && echo == echoes[1] : echo == QChar(code);
        if (echoes[2 * i] != ' ' || !right) return false;
    }
    return true;
}

// A child's slip to a key nearby.
int SlipFor(int code) {
    return code == 'q' ? 'w' : 'q';
}

void FirstWeek::Live() {
    const Day week[] = {
        {"Monday: the About box", [this] { MeetTheAboutBox(); }},
        {"Monday: the Keyboard Layout lesson", [this] { TakeKeyboardLayoutLesson(); }},
        {"Tuesday: a row lesson stopped half way", [this] { StopARowLessonHalfWay(); }},
        {"Tuesday: the four row lessons", [this] { TakeRowLessons(); }},
        {"Wednesday: Keyboard Practice", [this] { PractiseKeys(); }},
        {"Thursday: Character Drill", [this] { TypeCharacterDrillLines(); }},
        {"Thursday: Word Drill", [this] { TypeWordDrillLines(); }},
        {"Friday: Timed Drill", [this] { MakeTimedAttempts(); }},
        {"Friday: Help and Info?", [this] { ReadHelpAndInfo(); }},
        {"Friday: Exit", [this] { LeaveWithExit(); }},
    };
    for (const auto& [name, day] : week) {
        SCOPED_TRACE(name);
        day();
        // A failed ASSERT returns only from the function it stands in, so the loop has to ask
        // before going on to the next day.
        if (testing::Test::HasFatalFailure()) return;
    }
}

void FirstWeek::MeetTheAboutBox() {
    ASSERT_TRUE(run_.Running());
    QWidget* about = run_.About();
    ASSERT_TRUE(Seen(about)) << "the About box is the first window";
    EXPECT_EQ(about->windowTitle(), "About Plinkety");
    EXPECT_EQ(run_.program().main, nullptr) << "the main window waits for the About box's OK";
    Click(Find(about, "Command1"));
    ASSERT_NE(run_.program().main, nullptr);
    // Made only now because the form exists only after the About box's OK, and the Child reads its
    // key caps at once.
    child_.emplace(run_.program().main->frmType.get());
    EXPECT_FALSE(Seen(about));
    EXPECT_EQ(run_.program().main->frmType->windowTitle(), "Plinkety");
    CheckMenu();
}

void FirstWeek::CheckMenu() {
    Child& c = *child_;
    EXPECT_TRUE(Seen(c.Control("fraMenu")));
    EXPECT_TRUE(Seen(c.Control("fraHelp")));
    for (const char* gone : {"picKeys", "fraLearn", "fraDrill", "fraTime", "picDisplay", "txtTime",
                             "fraSpeed", "cmdOK", "cmdOKPractice"}) {
        EXPECT_FALSE(Seen(c.Control(gone))) << gone << " stays on the menu screen";
    }
}

void FirstWeek::LeaveWithExit() {
    // Set before the click, so exited() tells that the story got as far as its last day, not that
    // the click worked.
    exited_ = true;
    child_->ClickOn("cmdExit");
}

void FirstWeek::CheckSettingsLeftBehind() const {
    // Home off, Top and Bottom on, Number off, Use Shift on, as Thursday's Word Drill left them.
    const std::string written = run_.folder().Read("plinkety.ini");
    // Both substr calls below subtract 2 from the size, which would wrap round on a shorter file.
    ASSERT_GE(written.size(), 2u);
    EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
    const std::string line = written.substr(0, written.size() - 2);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "one line: " << written;
    const QStringList fields =
        QString::fromStdString(line).split(QRegularExpression("[, ]+"), Qt::SkipEmptyParts);
    EXPECT_EQ(fields, (QStringList{"0", "1", "1", "0", "1"})) << written;
}

void FirstWeek::CheckNoWindowLeft() const {
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Windows may still exist after Exit; they only have to be hidden.
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString() << " outlives Exit";
    }
    EXPECT_EQ(answerer_.seen().size(), 2u) << "a message beyond the two on-screen key clicks";
}

// Compares the whole list of sounds since a count taken with SoundsSoFar before the action, so an
// extra sound fails as surely as a missing one, and an empty list means silence. A "tada" with
// wait flag 0 reads "tada to its end"; a "ding" with flag 1 stays "ding".
void FirstWeek::Heard(std::size_t since, const std::vector<std::string>& expected) const {
    std::vector<std::string> heard;
    for (std::size_t i = since; i < sounds_.played().size(); ++i) {
        const PlayedSound& sound = sounds_.played()[i];
        heard.push_back(sound.waitFlag == 0 ? sound.name + " to its end" : sound.name);
    }
    EXPECT_EQ(heard, expected);
}

void FirstWeek::HoldClockAt(std::uint32_t ms) {
    // With a step left in place, every reading would move the clock, and the time measured would
    // depend on how often the program looks.
    clock_.SetStep(0);
    clock_.Set(ms);
}

}  // namespace session
