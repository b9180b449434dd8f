// The ways a run ends: Exit writes the settings back and ends the event loop with status 0;
// a settings file that cannot be written is reported and kept; the window manager's close
// box ends the run without saving, or on the About box after start-up only hides it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "app/startup.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/message_answerer.h"
#include "tests/support/message_checks.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"

namespace {

struct Shutdown : testing::Test {
    void StartWith(const std::string& settings) {
        folder.Write("plinkety.ini", settings);
        program = StartIn(folder.path());
        ASSERT_NE(program, nullptr);
    }
    void StartToMenu(const std::string& settings) {
        ASSERT_NO_FATAL_FAILURE(StartWith(settings));
        ASSERT_TRUE(PassAboutBox(*program));
        ASSERT_TRUE(Main()->isVisible());
    }
    QWidget* Main() { return program->main->frmType.get(); }
    QWidget* About() { return program->about->frmAbout.get(); }
    QWidget* Control(const std::string& name) { return Find(Main(), name); }

    ProgramFolder folder;
    MessageAnswerer answerer;
    std::unique_ptr<Program> program;
};

TEST_F(Shutdown, ExitWritesTheSettingsBackOnOneLine) {
    // Blanks, a lone line feed and a Use Shift of 2 come back as one comma line with the 2.
    StartToMenu("1 0 0 1 2\n");
    EXPECT_EQ(RunInEventLoop([this] { Click(Control("cmdExit")); }), 0);
    EXPECT_EQ(folder.Read("plinkety.ini"), "1,0,0,1,2\r\n");
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_TRUE(answerer.seen().empty());
}

TEST_F(Shutdown, ExitSavesWhatTheChildTicked) {
    StartToMenu("1,0,0,0,0\r\n");
    Click(Control("cmdMenu(1)"));  // Keyboard Practice shows the options
    Click(Control("chkRow(2)"));
    Click(Control("chkUC"));
    Click(Control("cmdStop(1)"));  // back to the menu
    EXPECT_EQ(RunInEventLoop([this] { Click(Control("cmdExit")); }), 0);
    EXPECT_EQ(folder.Read("plinkety.ini"), "1,0,1,0,1\r\n");
}

TEST_F(Shutdown, ExitThatCannotSaveSaysSoAndStillEnds) {
    StartToMenu("1,0,0,0,0\r\n");
    // A folder in the file's place cannot be replaced, not even by an administrator.
    folder.Remove("plinkety.ini");
    std::filesystem::create_directories(folder.File("plinkety.ini") / "inside");
    EXPECT_EQ(RunInEventLoop([this] { Click(Control("cmdExit")); }), 0);
    ASSERT_EQ(answerer.seen().size(), 1u);
    ExpectMessageAbout(answerer.seen()[0], "Plinkety", folder.File("plinkety.ini"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.File("plinkety.ini") / "inside"));
    EXPECT_FALSE(AnyWindowShown());
}

TEST_F(Shutdown, ClosingTheMainWindowEndsTheRunWithoutSaving) {
    StartToMenu("1,0,0,0,0\r\n");
    Click(Control("cmdMenu(1)"));
    Click(Control("chkRow(1)"));  // a change that must not be saved
    Click(Control("cmdStop(1)"));
    Click(Control("cmdHelp(0)"));  // the help viewer is a window of the run too
    QWidget* help = program->main->helpViewer ? program->main->helpViewer->window() : nullptr;
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(RunInEventLoop([this] { Main()->close(); }), 0);
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_EQ(folder.Read("plinkety.ini"), "1,0,0,0,0\r\n");
}

TEST_F(Shutdown, ClosingTheAboutBoxAtStartUpEndsTheRun) {
    StartWith("1,0,0,0,0\r\n");
    EXPECT_EQ(RunInEventLoop([this] { About()->close(); }), 0);
    EXPECT_EQ(program->main, nullptr) << "the main window is never loaded";
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_EQ(folder.Read("plinkety.ini"), "1,0,0,0,0\r\n");
}

TEST_F(Shutdown, ClosingTheAboutBoxLaterOnlyHidesIt) {
    StartToMenu("1,0,0,0,0\r\n");
    Click(Control("Command1"));  // Info?
    ASSERT_TRUE(About()->isVisible());
    EXPECT_EQ(RunInEventLoop([this] { About()->close(); }, 300), kLoopStillRunning);
    EXPECT_FALSE(About()->isVisible());
    EXPECT_TRUE(Main()->isVisible());
}

}  // namespace
