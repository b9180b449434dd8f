/*
 * Starts the whole program, clicks its buttons by control name and compares what is then on the
 * screen with the state behind it. A click goes through RunningProgram to the window; the outcome
 * is read from the widgets and from the fields of MainWindow. Choosing an activity and pressing OK
 * are separate steps, so the drill tests click a menu button first and OK second, and Stop leads
 * back to the menu. The last tests treat the help window and the About box the same way.
 */
#include "app/operations/mode_controller.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "tests/support/fake_clock.h"
#include "tests/support/message_answerer.h"
#include "tests/support/row_flags.h"
#include "tests/support/running_program.h"

namespace {

// ExpectScreen looks at these controls and no others, so a control missing from this list can
// appear on the wrong screen without failing a test.
const std::vector<std::string> kScreenControls = {
    "shpMenu", "fraMenu", "fraHelp",    "picKeys", "shpLearn",      "fraLearn", "fraDrill",
    "fraTime", "txtTime", "picDisplay", "cmdOK",   "cmdOKPractice", "fraSpeed", "imgArrow",
};
const std::vector<std::string> kDrillScreen = {"picKeys",    "shpLearn", "fraDrill",
                                               "picDisplay", "cmdOK",    "imgArrow"};
// Compared as a whole set with the lit keys, so an extra lit key fails as surely as a missing one.
const std::set<int> kHomeKeys = {76, 77, 78, 79, 82, 83, 84, 85};
constexpr const char* kInstructions =
    "Let your fingers find the\nkeys while watching the screen.\nto see where the keys are.\n"
    "Make sure your hands are in\nhome position before starting.\n";

// Checks both directions: a listed control must be seen, and one that is left out must be hidden.
// A name in visible that kScreenControls lacks is not looked up.
void ExpectScreen(RunningProgram& run, const std::vector<std::string>& visible) {
    for (const auto& name : kScreenControls) {
        const bool expected = std::find(visible.begin(), visible.end(), name) != visible.end();
        EXPECT_EQ(Seen(run.Control(name)), expected) << name;
    }
}

// A hidden window still exists as a top-level widget, so isVisible is what separates an open
// window from one that was only hidden.
int VisibleWindowsNamed(const char* name) {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible()) ++count;
    }
    return count;
}

TEST(ChooseActivity, ShowsTheScreenOfEachActivity) {
    struct Case {
        const char* name;
        // Picks the button and is also the expected mode: 3 clicks cmdMenu(3) and expects
        // modes.mode to be 3.
        int index;
        std::vector<std::string> visible;
        const char* drillCaption;  // nullptr: the Practice frame is not used
        const char* focus;
        std::set<int> lit;
    } cases[] = {
        {"Learn Keyboard", 0, {"picKeys", "shpLearn", "fraLearn"}, nullptr, nullptr, {}},
        {"Keyboard Practice", 1, kDrillScreen, "Practice Drill", "cmdOK", kHomeKeys},
        {"Character Drill", 2, kDrillScreen, "Character Drill", "cmdOK", kHomeKeys},
        {"Word Drill", 3, kDrillScreen, "Word Drill", "cmdOK", kHomeKeys},
        {"Timed Drill", 4, {"picKeys", "fraTime", "txtTime"}, nullptr, "txtTime", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        FakeClock clock;
        RunningProgram run;
        ASSERT_TRUE(run.Started());
        MainWindow& w = run.w();
        run.ClickOn("cmdMenu(" + std::to_string(c.index) + ")");

        EXPECT_EQ(w.modes.mode, c.index);
        // Choosing an activity only sets the screen up; in Keyboard Practice the key step becomes
        // active with OK.
        EXPECT_EQ(w.input.keyStepActive, 0);
        ExpectScreen(run, c.visible);
        EXPECT_EQ(run.LitKeys(), c.lit);
        if (c.focus != nullptr) {
            EXPECT_EQ(run.Focused(), run.Control(c.focus));
        }
        if (c.drillCaption != nullptr) {
            EXPECT_EQ(Caption(run.Control("fraDrill")).toStdString(), c.drillCaption);
            EXPECT_EQ(Printed(run.Control("picDisplay")).toStdString(), kInstructions);
            EXPECT_EQ(TwipProperty(run.Control("imgArrow"), "twipTop"), w.keys.rowTop(1));
        }
        if (c.index == 4) {  // timed from the moment it is chosen
            EXPECT_EQ(run.Control("txtTime")->property("text").toString(), "");
            EXPECT_EQ(w.timed.timedRunning, 1);
            EXPECT_EQ(w.input.typingEnabled, 1);
            // The stored tick is one less than the clock: at 5000 it must be 4999. The cast lets a
            // tick held as a signed number compare by its 32 bits.
            EXPECT_EQ(static_cast<std::uint32_t>(w.drill.startTick), clock.Now() - 1);
        }
    }
}

// Word Drill unticks the Number box, index 3, and disables it; if that leaves no row, Home is
// ticked in its place. Settings 0,0,0,1,0 thus become boxes 1000 with a count of 1, while
// 1,1,0,0,0 keeps 1100 and a count of 2.
TEST(ChooseActivity, WordDrillClosesTheNumberRowUntilStop) {
    struct Case {
        const char* name;
        const char* settings;
        const char* ticked;
        int checkedRowCount;
    } cases[] = {
        {"only Number ticked takes Home instead", "0,0,0,1,0\r\n", "1000", 1},
        {"Home and Number keep Home only", "1,0,0,1,0\r\n", "1000", 1},
        {"Number unticked is only disabled", "1,1,0,0,0\r\n", "1100", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageAnswerer answerer;
        RunningProgram run(c.settings);
        ASSERT_TRUE(run.Started());
        MainWindow& w = run.w();
        run.ClickOn("cmdMenu(3)");
        EXPECT_EQ(RowBoxesTicked(w), c.ticked);
        EXPECT_EQ(w.drill.checkedRowCount, c.checkedRowCount);
        // The untick is stored in the settings as well, so boxes, row count and settings have to
        // agree.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(w.settings.rowSettings(i), c.ticked[i] == '1' ? 1 : 0) << i;
        }
        EXPECT_FALSE(run.Control("chkRow(3)")->isEnabled());

        // Another drill gives the box back its use but not its tick.
        run.ClickOn("cmdStop(1)");
        run.ClickOn("cmdMenu(2)");
        EXPECT_TRUE(run.Control("chkRow(3)")->isEnabled());
        EXPECT_EQ(RowBoxesTicked(w), c.ticked) << "Number stays unticked";
    }
}

TEST(BeginActivity, OkInKeyboardPracticeReplacesTheInstructionsWithATarget) {
    MessageAnswerer answerer;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    run.ClickOn("cmdMenu(1)");
    run.ClickOn("cmdOK");

    ExpectScreen(run, {"picKeys", "shpLearn", "fraDrill", "picDisplay", "imgArrow"});
    const std::string printed = Printed(run.Control("picDisplay")).toStdString();
    EXPECT_EQ(printed.rfind("Use the ", 0), 0u) << printed;
    EXPECT_EQ(w.input.keyStepActive, 1);
    EXPECT_EQ(w.input.typingEnabled, 1);
    // The first target is the entry at index 1.
    EXPECT_EQ(w.input.expectedKey, w.finger.keys.fingerKeyCodes(1));
    EXPECT_EQ(run.Focused(), run.Control("picDisplay"));
    // Only the target's key (and its Shift) is lit, whatever the home keys were.
    const std::set<int> lit = run.LitKeys();
    EXPECT_GE(lit.size(), 1u);
    EXPECT_LE(lit.size(), 2u);
}

TEST(BeginActivity, OkAfterAFinishedLineHidesTheSpeedAndBuildsTheNextLine) {
    MessageAnswerer answerer;
    RunningProgram run("1,0,0,0,0\r\n");
    ASSERT_TRUE(run.Started());
    MainWindow& w = run.w();
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    // Typing back the line the program built makes every key right, whatever the line holds.
    run.TypeHere(DrillLineText(w) + "\r");  // with its Enter
    ASSERT_TRUE(Seen(run.Control("fraSpeed")));
    ASSERT_TRUE(Seen(run.Control("cmdOK")));

    run.ClickOn("cmdOK");
    EXPECT_FALSE(Seen(run.Control("fraSpeed")));
    EXPECT_FALSE(Seen(run.Control("cmdOK")));
    // DrillLineText is read again after OK, so the display is compared with the line now in force
    // and not with the one just typed.
    EXPECT_EQ(Printed(run.Control("picDisplay")).toStdString(), '\n' + DrillLineText(w) + '\n');
    EXPECT_EQ(w.input.typingEnabled, 1);
}

// SDL wakes its audio thread every buffer while a device is open, so an idle menu would cost
// CPU; the device is open only while an activity is on the screen.
TEST(ChooseActivity, OpensTheSoundDeviceOnlyWhileAnActivityIsShown) {
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    platform::CloseAudio();  // whatever an earlier test left open
    // The device opens in the background, so the test waits until no opening is under way before
    // it looks at AudioReady.
    const auto settled = [] { return !platform::AudioOpening(); };
    ASSERT_TRUE(QTest::qWaitFor(settled, 5000));
    EXPECT_FALSE(platform::AudioReady()) << "open at the menu";

    run.ClickOn("cmdMenu(2)");
    EXPECT_TRUE(QTest::qWaitFor(platform::AudioReady, 5000)) << "not open for the drill";
    run.ClickOn("cmdStop(1)");
    // No wait here: Stop has to have closed the device by the time the click returns.
    EXPECT_FALSE(platform::AudioReady()) << "still open back at the menu";

    run.ClickOn("cmdMenu(4)");
    EXPECT_TRUE(QTest::qWaitFor(platform::AudioReady, 5000)) << "not opened again";
    run.ClickOn("cmdStop(2)");
    EXPECT_FALSE(platform::AudioReady());
}

TEST(HelpButtons, OpenOneHelpViewerWindow) {
    MessageAnswerer answerer;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    EXPECT_EQ(VisibleWindowsNamed("helpViewer"), 0) << "built only when asked for";
    run.ClickOn("cmdHelp(0)");
    EXPECT_EQ(VisibleWindowsNamed("helpViewer"), 1);
    run.ClickOn("cmdHelp(0)");
    run.ClickOn("cmdMenu(1)");
    run.ClickOn("cmdHelp(1)");
    EXPECT_EQ(VisibleWindowsNamed("helpViewer"), 1);
    EXPECT_TRUE(answerer.seen().empty()) << "the shipped help file opens";
    auto* text = run.w().helpViewer->window()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->toPlainText().isEmpty());
}

TEST(InfoButton, ShowsTheSingleAboutBoxWhoseOkOnlyHidesIt) {
    MessageAnswerer answerer;
    RunningProgram run;
    ASSERT_TRUE(run.Started());
    MainWindow* mainWindow = &run.w();
    EXPECT_EQ(VisibleWindowsNamed("frmAbout"), 0);
    run.ClickOn("Command1");
    run.ClickOn("Command1");
    EXPECT_EQ(VisibleWindowsNamed("frmAbout"), 1);

    // The About box and the main window both have a control named Command1, so the lookup starts
    // from frmAbout.
    Click(Find(run.program().about->frmAbout.get(), "Command1"));
    EXPECT_EQ(VisibleWindowsNamed("frmAbout"), 0);
    EXPECT_EQ(run.program().main.get(), mainWindow) << "the main window is not loaded again";
    EXPECT_TRUE(run.window()->isVisible());
    run.ClickOn("cmdMenu(2)");
    EXPECT_EQ(run.w().modes.mode, 2) << "the main window still answers";
}

}  // namespace
