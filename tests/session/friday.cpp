// Friday: three timed attempts, Help and Info?.
#include "tests/session/first_week.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTextBrowser>

#include "tests/support/controls.h"

namespace session {

// Plays one attempt from an empty, focused box to its result; the caller has already started the
// attempt and holds the clock. The expected speed follows from elapsedMs alone, at five characters
// to a word: 60 characters in 60,000 ms are 12 words in one minute, and one character in 600 ms is
// 0.2 words in a hundredth of a minute, so 20.
void FirstWeek::TimedAttempt(const std::string& text, int elapsedMs, bool endWithEnter,
                             const QString& speed) {
    Child& c = *child_;
    QWidget* box = c.Control("txtTime");
    EXPECT_EQ(c.Focused(), box) << "the text box is ready for typing";
    EXPECT_EQ(box->property("text").toString(), "");
    const std::size_t before = SoundsSoFar();
    c.Type(text);
    EXPECT_EQ(box->property("text").toString(), QString::fromStdString(text));
    // The added 750 ms must stay out of the result. The one-letter attempt shows this best: over
    // 1,350 ms instead of 600 the speed would be about 9, not 20.
    HoldClockAt(clock_.Now() + 750 + elapsedMs);
    if (endWithEnter) {
        c.Press(kEnter);
    } else {
        c.ClickOn("cmdStop(2)");
    }
    Heard(before, {"tada to its end"});
    EXPECT_TRUE(Seen(c.Control("fraSpeed")));
    EXPECT_EQ(Caption(c.Control("lblSpeed")), speed + " words per minute");
    EXPECT_EQ(c.Focused(), c.Control("cmdOK"));

    const QString result = box->property("text").toString();
    // Compares only the beginning, so the box may hold more than the typed text once the result is
    // up.
    EXPECT_TRUE(result.startsWith(QString::fromStdString(text))) << result.toStdString();
    c.ClickOn("txtTime");  // a result takes no more typing, even in the text box
    c.Type("more");
    EXPECT_EQ(box->property("text").toString(), result);
    // Counted from the same mark as before, so a sound made by the click or by the extra letters
    // would show up here.
    Heard(before, {"tada to its end"});
}

void FirstWeek::MakeTimedAttempts() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(4)"));
    EXPECT_TRUE(Seen(c.Control("txtTime")));
    EXPECT_EQ(c.LitButtons(), kNone);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(2)"));  // nothing typed: nothing to report
    CheckMenu();

    const std::string sixty = "my cat sat on a mat and my dog ran up a hill to see the sun!";
    // The expected 12 words per minute rests on this length.
    ASSERT_EQ(sixty.size(), 60u);
    HoldClockAt(5'000'000);  // the attempt is timed from the moment it is chosen
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(4)"));
    ASSERT_NO_FATAL_FAILURE(TimedAttempt(sixty, 60'000, true, "12"));

    // Set before OK is clicked, because OK starts the next attempt and its time runs from there.
    HoldClockAt(6'000'000);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdOK"));
    EXPECT_FALSE(Seen(c.Control("fraSpeed")));
    EXPECT_FALSE(Seen(c.Control("cmdOK")));
    ClickAScreenKeyWhileTyping("txtTime");
    ASSERT_NO_FATAL_FAILURE(TimedAttempt("thirty letters typed with care", 30'000, false, "12"));

    HoldClockAt(7'000'000);
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdOK"));
    ASSERT_NO_FATAL_FAILURE(TimedAttempt("k", 600, true, "20"));
    ReleaseClock();

    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(2)"));  // a second Stop leaves the result
    CheckMenu();
}

// Counts hidden windows too, so a closed viewer and a newly made one would be two. Returns null
// when there is none.
QWidget* FirstWeek::HelpWindow() const {
    QWidget* found = nullptr;
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != "helpViewer") continue;
        found = window;
        ++count;
    }
    EXPECT_LE(count, 1) << "one help window, however often Help is pressed";
    return found;
}

void FirstWeek::ReadHelpAndInfo() {
    Child& c = *child_;
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdHelp(0)"));
    QWidget* help = HelpWindow();
    ASSERT_NE(help, nullptr) << "Help opened no help window";
    EXPECT_TRUE(help->isVisible());
    auto* text = help->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    for (const char* activity :
         {"Learn Keyboard", "Keyboard Practice", "Character Drill", "Word Drill", "Timed Drill"}) {
        EXPECT_TRUE(text->toPlainText().contains(activity)) << "the help never names " << activity;
    }
    help->close();
    c.Wait();

    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdMenu(0)"));  // Help from a frame: the same window
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdHelp(2)"));
    // The pointer from the first opening is used again, so closing must hide the window and keep
    // the object alive.
    EXPECT_EQ(HelpWindow(), help);
    EXPECT_TRUE(help->isVisible());
    help->close();
    c.Wait();
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("cmdStop(0)"));

    QWidget* about = run_.About();
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("Command1"));  // Info?
    EXPECT_TRUE(Seen(about));
    ASSERT_NO_FATAL_FAILURE(c.ClickOn("Command1"));  // again: still the one About box
    int aboutBoxes = 0;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmAbout" && window->isVisible()) ++aboutBoxes;
    }
    EXPECT_EQ(aboutBoxes, 1);
    // Looked up under the About box, since the button that opened it has the same name.
    Click(Find(about, "Command1"));
    c.Wait();
    EXPECT_FALSE(Seen(about));
    EXPECT_TRUE(Seen(run_.program().main->frmType.get()));
    CheckMenu();
}

}  // namespace session
