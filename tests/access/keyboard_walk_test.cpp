// The whole program walked with the keyboard alone, as a child who uses no mouse would: the
// About box, every activity of the menu, a lesson and its pages, the option boxes, Stop, the
// help window and its link to the progress window, the PDF saved from there, Info? and Exit.
// After every key the control holding the focus is one the child can see.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/event_loop.h"
#include "tests/support/keys.h"
#include "tests/support/running_program.h"
#include "tests/support/watchdog.h"

namespace {

QWidget* KeyTarget() {
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    return QApplication::activeWindow();
}

// Where the focus is must be on the screen: shown, with every container shown, and enabled.
void ExpectFocusSeen(const std::string& after) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused) return;
    EXPECT_TRUE(Seen(focused) && focused->isEnabled())
        << "after " << after << " the focus is on " << focused->objectName().toStdString()
        << ", which the child cannot see";
}

void Stroke(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
            const std::string& what = "a key") {
    QWidget* target = KeyTarget();
    ASSERT_NE(target, nullptr) << "no window takes the keys before " << what;
    QTest::keyClick(target, key, modifiers);
    QCoreApplication::processEvents();
    ExpectFocusSeen(what);
}

bool WaitFor(const std::function<bool()>& done, int patienceMs = 3000) {
    for (int waited = 0; waited < patienceMs; waited += 10) {
        if (done()) return true;
        QTest::qWait(10);
    }
    return done();
}

// Tab (or Shift+Tab) until `control` holds the focus; false when a whole round passes it by.
bool TabTo(QWidget* control, bool backwards = false) {
    for (int i = 0; i < 120; ++i) {
        if (QApplication::focusWidget() == control) return true;
        Stroke(backwards ? Qt::Key_Backtab : Qt::Key_Tab, Qt::NoModifier, "Tab");
    }
    return QApplication::focusWidget() == control;
}

// Space on the focused button, as a child presses it.
void PressFocused(const std::string& what) {
    Stroke(Qt::Key_Space, Qt::NoModifier, what);
}

void AltKey(Qt::Key letter, const std::string& what) {
    Stroke(letter, Qt::AltModifier, what);
}

struct KeyboardWalk : testing::Test {
    // A modal dialog left unanswered would wait for ever: the walk ends the test program,
    // saying so, instead of holding the whole run.
    Watchdog limit{std::chrono::seconds(90), "the keyboard walk"};
    RunningProgram run{"", RunningProgram::StopAt::kAboutBox};
    QWidget* Control(const std::string& name) { return run.Control(name); }
    QWidget* Control(const std::string& group, int index) { return run.Control(group, index); }

    void PassAboutBox() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(run.About()));
        PressFocused("the About box's OK");
        ASSERT_TRUE(WaitFor([this] { return run.Started() && run.window()->isVisible(); }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(run.window()));
    }

    void Choose(int activity) {
        ASSERT_TRUE(TabTo(Control("cmdMenu", activity))) << "Tab never reaches menu " << activity;
        PressFocused("an activity of the menu");
    }

    // Stop with its key, whichever frame's Stop is on the screen.
    void StopByKey() {
        AltKey(Qt::Key_S, "Alt+S");
        WaitFor([this] { return !Seen(Control("picDisplay")) && !Seen(Control("txtTime")); });
    }

    void BackToMenu() {
        for (int i = 0; i < 3 && !Seen(Control("fraMenu")); ++i) StopByKey();
        ASSERT_TRUE(WaitFor([this] { return Seen(Control("fraMenu")); })) << "Stop by key";
    }

    void TypeDrillLine() {
        const std::string line = DrillLineText(run.w());
        ASSERT_FALSE(line.empty());
        for (char c : line) PressKey(KeyTarget(), static_cast<unsigned char>(c));
        PressKey(KeyTarget(), key::kEnter);
    }
};

TEST_F(KeyboardWalk, EveryActivityStartsRunsAndStopsFromTheKeyboard) {
    PassAboutBox();

    Choose(2);  // Character Drill
    ASSERT_TRUE(Seen(Control("cmdOK")));
    ASSERT_TRUE(TabTo(Control("cmdOK")));
    PressFocused("OK of the Character Drill");
    EXPECT_EQ(QApplication::focusWidget(), Control("picDisplay"));
    TypeDrillLine();
    EXPECT_TRUE(Seen(Control("fraSpeed"))) << "the line typed by keys ends with a speed";
    EXPECT_EQ(QApplication::focusWidget(), Control("cmdOK"));
    BackToMenu();

    Choose(3);  // Word Drill
    ASSERT_TRUE(TabTo(Control("cmdOK")));
    PressFocused("OK of the Word Drill");
    EXPECT_EQ(QApplication::focusWidget(), Control("picDisplay"));
    BackToMenu();

    Choose(1);  // Keyboard Practice
    ASSERT_TRUE(TabTo(Control("cmdOK")));
    PressFocused("OK of Keyboard Practice");
    EXPECT_EQ(run.w().input.typingEnabled, 1);
    BackToMenu();

    Choose(4);  // Timed Drill: timed from the moment it is chosen
    EXPECT_EQ(QApplication::focusWidget(), Control("txtTime"));
    for (char c : std::string("fun")) PressKey(KeyTarget(), c);
    AltKey(Qt::Key_S, "Alt+S in the Timed Drill");
    EXPECT_TRUE(WaitFor([this] { return Seen(Control("fraSpeed")); }))
        << "Stop by key reports the attempt";
    BackToMenu();
}

TEST_F(KeyboardWalk, ALessonItsPagesAndTheOptionBoxesWorkFromTheKeyboard) {
    PassAboutBox();
    Choose(0);  // Learn Keyboard
    ASSERT_TRUE(TabTo(Control("cmdLearn", 0)));
    PressFocused("the Keyboard Layout lesson");
    ASSERT_EQ(QApplication::focusWidget(), Control("cmdNext", 1));
    const QString first = run.Display();
    PressFocused("Next page");
    EXPECT_NE(run.Display(), first);
    ASSERT_TRUE(TabTo(Control("cmdNext", 0)));
    PressFocused("Previous page");
    EXPECT_EQ(run.Display(), first);
    BackToMenu();

    Choose(2);
    auto* topRow = static_cast<QCheckBox*>(Control("chkRow", 1));
    const bool ticked = topRow->isChecked();
    ASSERT_TRUE(TabTo(topRow));
    PressFocused("the Top Row box");
    EXPECT_NE(topRow->isChecked(), ticked);
    auto* useShift = static_cast<QCheckBox*>(Control("chkUC"));
    ASSERT_TRUE(TabTo(useShift));
    PressFocused("the Use Shift? box");
    EXPECT_TRUE(useShift->isChecked());
    BackToMenu();
}

TEST_F(KeyboardWalk, HelpLeadsToTheProgressWindowAndItsPdfIsSavedByKeys) {
    PassAboutBox();
    AltKey(Qt::Key_H, "Alt+H");
    QWidget* help = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        help = QApplication::activeWindow();
        return help && help->objectName() == "helpViewer";
    })) << "Alt+H opens no help window";
    QWidget* link = help->findChild<QWidget*>("progressLink");
    ASSERT_NE(link, nullptr);
    ASSERT_TRUE(TabTo(link)) << "Tab never reaches the help window's progress link";
    PressFocused("the progress link");
    QWidget* progress = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        progress = QApplication::activeWindow();
        return progress && progress->objectName() == "progressWindow";
    })) << "the link opens no progress window";

    const std::filesystem::path pdf = run.folder().path() / "progress by keys.pdf";
    // The save dialog is modal: it is answered from the event loop, by keys, until it closes.
    // Its name box may open a completion list under load, which takes the first Return; the
    // answer presses Return again until the dialog is gone, and gives up (failing) rather
    // than leave the dialog waiting for ever.
    QTimer answer;
    int ticks = 0;
    bool typed = false;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (++ticks > 250) {
            answer.stop();
            dialog->reject();
            ADD_FAILURE() << "the save dialog did not take the typed name";
            return;
        }
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            answer.stop();
            dialog->reject();
            ADD_FAILURE() << "the save dialog has no file name to type";
            return;
        }
        if (!typed) {
            name->selectAll();
            QTest::keyClicks(name, QString::fromStdString(pdf.string()));
            typed = true;
        }
        if (QCompleter* completion = name->completer();
            completion && completion->popup() && completion->popup()->isVisible())
            QTest::keyClick(completion->popup(), Qt::Key_Escape);
        QTest::keyClick(name, Qt::Key_Return);
    });
    answer.start(20);
    ASSERT_TRUE(TabTo(progress->findChild<QWidget*>("savePdf")));
    PressFocused("Save as PDF...");
    EXPECT_TRUE(WaitFor([&] { return std::filesystem::exists(pdf); })) << "no PDF was saved";
    // The window manager gives the window back its activation when the dialog closes; the
    // offscreen platform has none.
    progress->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(progress));

    Stroke(Qt::Key_Escape, Qt::NoModifier, "Escape in the progress window");
    EXPECT_TRUE(WaitFor([&] { return !progress->isVisible(); })) << "Escape leaves it open";
    help->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    Stroke(Qt::Key_Escape, Qt::NoModifier, "Escape in the help window");
    EXPECT_TRUE(WaitFor([&] { return !help->isVisible(); })) << "Escape leaves help open";
}

TEST_F(KeyboardWalk, InfoAndExitWorkFromTheKeyboard) {
    PassAboutBox();
    AltKey(Qt::Key_I, "Alt+I");
    ASSERT_TRUE(WaitFor([this] { return run.About()->isVisible(); })) << "Alt+I shows no About";
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.About()));
    PressFocused("OK of the About box again");
    ASSERT_TRUE(WaitFor([this] { return !run.About()->isVisible(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(run.window()));
    EXPECT_EQ(RunInEventLoop([] { AltKey(Qt::Key_X, "Alt+X"); }), 0) << "Alt+X ends the program";
}

}  // namespace
