// An installed Plinkety, started from a scratch prefix: the settings come from the user's
// file, else the system's, else the shipped default; nothing is written at start-up; Exit
// writes the user's own file and leaves the installed files as they were; every file that
// stops start-up or Exit is named with the advice that mends it. A build folder still keeps
// to itself.
#include <gtest/gtest.h>

#include <QTextBrowser>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/operations/folders.h"
#include "app/operations/user_folders.h"
#include "app/startup.h"
#include "platform/help_viewer.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/message_answerer.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"
#include "tests/support/scratch_install.h"

namespace fs = std::filesystem;

namespace {

// Every file below `folder` with its bytes, to show that nothing there changed.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    // Keyed by the full path, so two of these maps are equal when the same files exist with the
    // same bytes. Folders are passed over: an empty one that came or went would not show.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            contents[entry.path().string()] = ScratchInstall::Read(entry.path());
    }
    return contents;
}

// The five settings as five digits, in the order of the file: "0,1,0,0,0" reads back as "01000". A
// test can then compare all of them at once, and a failure shows the whole set.
std::string Rows(const Program& program) {
    std::string rows;
    for (int row = 0; row < 4; ++row) rows += std::to_string(program.settings.rowSettings(row));
    return rows + std::to_string(program.settings.useShift);
}

// Starts the program from a folder of the test's choice and drives it as far as Exit. The helpers
// that can fail fatally return nothing, as gtest's ASSERT needs, and such a failure leaves just
// the helper; callers wrap them in ASSERT_NO_FATAL_FAILURE so that the test does not go on with a
// null program.
struct InstalledRun : testing::Test {
    void Start(const fs::path& folder) {
        program = StartIn(folder);
        ASSERT_NE(program, nullptr);
    }
    void StartToMenu(const fs::path& folder) {
        ASSERT_NO_FATAL_FAILURE(Start(folder));
        ASSERT_TRUE(PassAboutBox(*program));
    }
    // Ticks the Top Row in Keyboard Practice, so the settings Exit writes are this run's.
    void TickTopRowAndExit() {
        // Tests that read the file back start with the Top Row at 0, so its digit turning to 1 is
        // the mark of this click: "1,0,0,1,0" is saved as "1,1,0,1,0". Exit is clicked from inside
        // the event loop, and the loop's result, the exit status, must be 0.
        QWidget* main = program->main->frmType.get();
        Click(Find(main, "cmdMenu(1)"));
        Click(Find(main, "chkRow(1)"));
        Click(Find(main, "cmdStop(1)"));
        EXPECT_EQ(RunInEventLoop([main] { Click(Find(main, "cmdExit")); }), 0);
    }
    // Exactly one message is demanded before its text is read, so a second complaint about the
    // same trouble fails too. The path is looked for inside its quotation marks, which keeps a
    // longer path that merely begins or ends with it from passing.
    void ExpectOneMessage(const fs::path& file, const std::string& advice) {
        ASSERT_EQ(answerer.seen().size(), 1u);
        const std::string& text = answerer.seen()[0].text;
        EXPECT_NE(text.find('"' + file.string() + '"'), std::string::npos) << text;
        EXPECT_NE(text.find(advice), std::string::npos) << text;
    }

    // Members are destroyed from the last to the first: the program goes while the message
    // answerer and the scratch folders are still there. Keep the program last.
    ScratchInstall install;
    MessageAnswerer answerer;
    std::unique_ptr<Program> program;
};

// Which settings files exist before the start, and the five digits that must come out. The digits
// also tell which file was read, since each source has a different row switched on.
struct ReadCase {
    const char* name;
    bool userFile, systemFile;
    const char* rows;  // as read: Home, Top, Bottom, Number, Use Shift
};

// The user's file turns on Top, the system's Bottom and the shipped one Home, so no two sources
// can be confused. The system's file is written with spaces and a bare newline, the user's with
// commas and a carriage return, so both ways of writing it are read as well.
TEST_F(InstalledRun, ReadsTheUsersFileElseTheSystemsElseTheShippedOne) {
    const ReadCase cases[] = {
        {"users_file_first", true, true, "01000"},
        {"systems_file_without_the_users", false, true, "00100"},
        {"shipped_default_without_either", false, false, "10000"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One scratch install serves all the cases, so the files of the case before are cleared
        // first; a user's file left over would win in every later case.
        fs::remove_all(install.UserConfig());
        fs::remove_all(install.SystemConfig());
        if (c.userFile) ScratchInstall::Write(install.UserSettings(), "0,1,0,0,0\r\n");
        if (c.systemFile) ScratchInstall::Write(install.SystemSettings(), "0 0 1 0 0\n");
        ASSERT_NO_FATAL_FAILURE(Start(install.Bin()));
        EXPECT_EQ(Rows(*program), c.rows);
        EXPECT_EQ(program->settings.appFolder, install.Data().string() + "/");
        // In the first case the test itself made this folder; in the other two it must still be
        // missing after the start.
        EXPECT_EQ(fs::exists(install.UserConfig()), c.userFile) << "nothing written at start-up";
        // Ends this run before the next case changes the files and starts another.
        program.reset();
    }
    EXPECT_TRUE(answerer.seen().empty());
}

// The system's file sets Home and Number, and the run adds Top. Exit must put the sum in the
// user's file, while the system's file and everything below the prefix keep their bytes.
TEST_F(InstalledRun, ExitWritesTheUsersOwnFileAndTheNextRunReadsIt) {
    const auto installed = Contents(install.root() / "prefix");
    ScratchInstall::Write(install.SystemSettings(), "1,0,0,1,0\r\n");
    ASSERT_NO_FATAL_FAILURE(StartToMenu(install.Bin()));
    TickTopRowAndExit();
    EXPECT_EQ(ScratchInstall::Read(install.UserSettings()), "1,1,0,1,0\r\n");
    EXPECT_EQ(ScratchInstall::Read(install.SystemSettings()), "1,0,0,1,0\r\n");
    EXPECT_EQ(Contents(install.root() / "prefix"), installed) << "the installed files, unchanged";
    EXPECT_TRUE(answerer.seen().empty());

    // The second run could still find the system's file, which would read "10010". Getting "11010"
    // shows that the user's file was saved and now comes first.
    program.reset();
    ASSERT_NO_FATAL_FAILURE(Start(install.Bin()));
    EXPECT_EQ(Rows(*program), "11010");
}

// The sounds, the key layout and the help all come from the install's data folder.
TEST_F(InstalledRun, ReadsItsDataFromTheInstall) {
    ASSERT_NO_FATAL_FAILURE(StartToMenu(install.Bin()));
    EXPECT_TRUE(program->main->frmType->isVisible()) << "key.dat was read";
    EXPECT_EQ(program->main->startup.dingSound, ScratchInstall::Read(install.Data() / "ding.wav"));
    EXPECT_EQ(program->main->startup.tadaSound, ScratchInstall::Read(install.Data() / "tada.wav"));
    Click(Find(program->main->frmType.get(), "cmdHelp(0)"));
    ASSERT_NE(program->main->helpViewer, nullptr);
    auto* text = program->main->helpViewer->window()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->toPlainText().isEmpty());
    EXPECT_TRUE(answerer.seen().empty());
}

// One way to spoil an install and the message it must bring. The spoiling and the expected path
// are functions, not values, because each case has its own scratch folder, whose path is not known
// until the case runs; lambdas without captures convert to these plain pointers.
struct StartFailureCase {
    const char* name;
    void (*spoil)(const ScratchInstall&);
    fs::path (*file)(const ScratchInstall&);  // the file the message must name
    const char* advice;
};

// Written without the fixture because every row needs an untouched install and an empty list of
// messages. The advice depends on who can mend the file: the user deletes their own, the system's
// is for whoever looks after the computer, and a missing shipped one calls for installing again.
TEST(InstalledStart, AFileThatStopsItIsNamedWithItsAdvice) {
    const StartFailureCase cases[] = {
        {"damaged_users_file",
         [](const ScratchInstall& i) { ScratchInstall::Write(i.UserSettings(), "1,0,x"); },
         [](const ScratchInstall& i) { return i.UserSettings(); },
         "Delete it, and Plinkety starts again with its default settings."},
        {"users_file_is_a_folder",
         [](const ScratchInstall& i) { fs::create_directories(i.UserSettings()); },
         [](const ScratchInstall& i) { return i.UserSettings(); }, "Delete it"},
        {"damaged_systems_file",
         [](const ScratchInstall& i) { ScratchInstall::Write(i.SystemSettings(), "1,0"); },
         [](const ScratchInstall& i) { return i.SystemSettings(); },
         "Ask whoever looks after this computer"},
        {"missing_shipped_default",
         [](const ScratchInstall& i) { fs::remove(i.ShippedSettings()); },
         [](const ScratchInstall& i) { return i.ShippedSettings(); }, "Install Plinkety again."},
    };
    for (const StartFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchInstall fresh;
        MessageAnswerer messages;
        c.spoil(fresh);
        EXPECT_EQ(StartProgram(fresh.Bin()), nullptr);
        ASSERT_EQ(messages.seen().size(), 1u);
        const std::string& text = messages.seen()[0].text;
        EXPECT_NE(text.find('"' + c.file(fresh).string() + '"'), std::string::npos) << text;
        EXPECT_NE(text.find(c.advice), std::string::npos) << text;
    }
}

// The key layout is not needed for the About box, so the start itself succeeds. The failure comes
// when the box's OK is clicked, and ends the event loop with status 1 instead of a null program.
TEST_F(InstalledRun, AMissingKeyLayoutAsksForAFreshInstall) {
    fs::remove(install.Data() / "key.dat");
    ASSERT_NO_FATAL_FAILURE(Start(install.Bin()));
    const int status =
        RunInEventLoop([this] { Click(Find(program->about->frmAbout.get(), "Command1")); });
    EXPECT_EQ(status, 1);
    ExpectOneMessage(install.Data() / "key.dat", "Install Plinkety again.");
}

// A file where the user's settings folder belongs cannot be made into the folder, not even
// by an administrator.
TEST_F(InstalledRun, AnUnwritableSettingsFolderIsReportedAtExit) {
    // Reading must get past this too: the run reaches the menu, and the one message expected comes
    // from the save at Exit. The last check shows that the file in the way was not replaced.
    ScratchInstall::Write(install.UserConfig(), "not a folder");
    ASSERT_NO_FATAL_FAILURE(StartToMenu(install.Bin()));
    TickTopRowAndExit();
    ExpectOneMessage(install.UserSettings(), "The choices made this time are not saved.");
    EXPECT_NE(answerer.seen()[0].text.find(install.UserConfig().string()), std::string::npos);
    EXPECT_EQ(ScratchInstall::Read(install.UserConfig()), "not a folder");
}

// The system's file has only Top switched on and the build's has Number and Use Shift, so "00011"
// can come from nowhere but the build folder. After Exit neither of the user's folders may exist.
TEST_F(InstalledRun, ABuildFolderReadsAndWritesOnlyItsOwnFile) {
    ProgramFolder build;
    build.Write("plinkety.ini", "0,0,0,1,1\r\n");
    ScratchInstall::Write(install.SystemSettings(), "0,1,0,0,0\r\n");
    ASSERT_NO_FATAL_FAILURE(StartToMenu(build.path()));
    EXPECT_EQ(Rows(*program), "00011");
    TickTopRowAndExit();
    EXPECT_EQ(build.Read("plinkety.ini"), "0,1,0,1,1\r\n");
    EXPECT_FALSE(fs::exists(install.UserConfig()));
    EXPECT_FALSE(fs::exists(install.UserData()));
}

// Program and data together in a folder the user may not change (a school's shared drive):
// the data is the copy's own, and Exit saves in the user's folder instead of failing.
TEST_F(InstalledRun, AReadOnlyCopySavesInTheUsersFolder) {
    // Permission bits do not stop root from writing, so as root the folder below would not be
    // read-only and the test would show nothing.
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    const fs::path copy = install.root() / "shared-drive/plinkety";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(install.Data()))
        fs::copy_file(entry.path(), copy / entry.path().filename());
    // Written after the copying, so that these settings stand whatever the data folder held.
    // Number alone is on, which no other file in this test says.
    ScratchInstall::Write(copy / "plinkety.ini", "0,0,0,1,0\r\n");
    // Read and execute let the program list the folder and open its files; without write, nothing
    // can be created in it.
    fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_NO_FATAL_FAILURE(StartToMenu(copy));
    EXPECT_EQ(program->settings.appFolder, copy.string() + "/");
    EXPECT_EQ(Rows(*program), "00010") << "the copy's own file, while the user has none";
    TickTopRowAndExit();
    // Write permission comes back before the checks, so that the scratch folder can be removed
    // even when one of them fails.
    fs::permissions(copy, fs::perms::owner_all);
    EXPECT_TRUE(answerer.seen().empty());
    EXPECT_EQ(ScratchInstall::Read(install.UserSettings()), "0,1,0,1,0\r\n");
    EXPECT_EQ(ScratchInstall::Read(copy / "plinkety.ini"), "0,0,0,1,0\r\n");
}

// The user's own file is there and readable, yet it must not stand in for the missing one: a build
// folder does not fall back to settings from elsewhere.
TEST_F(InstalledRun, ABuildFolderWithoutItsSettingsStopsAsBefore) {
    ProgramFolder build;
    build.Remove("plinkety.ini");
    ScratchInstall::Write(install.UserSettings(), "1,0,0,0,0\r\n");
    EXPECT_EQ(StartProgram(build.path()), nullptr);
    ExpectOneMessage(build.File("plinkety.ini"),
                     "Put back the plinkety.ini that came with Plinkety.");
}

}  // namespace

namespace {

// A variable set for one scope, and the folder the program is started from.
class RelativeRun {
  public:
    // The old value is copied into a string before the variable is set, since setting it may
    // invalidate what getenv returned. The variable's name is kept as a bare pointer, so it must
    // outlive this object; the callers pass literals. The folder is created first, because
    // changing into a missing one throws.
    RelativeRun(const char* variable, const fs::path& startFrom) : variable_(variable) {
        if (const char* old = std::getenv(variable)) old_ = old;
        fs::create_directories(startFrom);
        oldFolder_ = fs::current_path();
        fs::current_path(startFrom);
        ::setenv(variable, "relative", 1);
    }
    ~RelativeRun() {
        // A variable that was not set is removed again, not set to "", which programs can tell
        // apart.
        if (old_) {
            ::setenv(variable_, old_->c_str(), 1);
        } else {
            ::unsetenv(variable_);
        }
        // Leaves the scratch folder before the install that owns it is gone; otherwise the process
        // would be left in a deleted folder, and later calls for the current path would fail.
        fs::current_path(oldFolder_);
    }
    // A copy would put the variable and the folder back a second time, perhaps over a later
    // change.
    RelativeRun(const RelativeRun&) = delete;
    RelativeRun& operator=(const RelativeRun&) = delete;

  private:
    const char* variable_;
    std::optional<std::string> old_;
    fs::path oldFolder_;
};

}  // namespace

// The XDG rules: a relative folder is none at all. Whichever is relative, the settings and the
// history go where they would without it, and nothing goes under the folder started from.
TEST_F(InstalledRun, ARelativeXdgOrHomeFolderIsIgnored) {
    // Had the value been used, "relative" would resolve against the current folder and files would
    // appear below started-from. Each variable gets a start folder of its own, so what one pass
    // wrote cannot be blamed on another.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"}) {
        SCOPED_TRACE(variable);
        const fs::path startFrom = install.root() / "started-from" / variable;
        {
            // The inner block ends before the checks, which puts the variable and the folder back.
            // The program is reset inside it, so that even what it writes while closing happens
            // under the relative value.
            const RelativeRun relative(variable, startFrom);
            ASSERT_NO_FATAL_FAILURE(StartToMenu(install.Bin()));
            QWidget* main = program->main->frmType.get();
            // Finishing a line of the Timed Drill makes the program write its history, so both the
            // data folder and the settings folder are put to use in one run.
            Click(Find(main, "cmdMenu(4)"));
            Type(Find(main, "txtTime"), "a cat");
            TypeEnter(Find(main, "txtTime"));
            TickTopRowAndExit();
            program.reset();
        }
        EXPECT_TRUE(fs::is_empty(startFrom)) << "written under the folder started from";
        EXPECT_TRUE(fs::exists(install.UserSettings()));
        EXPECT_TRUE(fs::exists(install.UserData() / "progress.sqlite"));
        // Removed so that the next variable's pass has to create both again; files left behind
        // would satisfy its checks.
        fs::remove(install.UserSettings());
        fs::remove_all(install.UserData());
    }
    EXPECT_TRUE(answerer.seen().empty());
}

// With both XDG variables gone, the home folder alone decides, and HOME itself is relative. The
// absolute checks are needed beside the comparisons: if UserHomeFolder also took the relative
// HOME, both sides would agree and the comparisons would pass.
TEST(UserFolders, ARelativeHomeGivesWayToTheUsersOwn) {
    ScratchInstall install;
    const fs::path startFrom = install.root() / "started-from";
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    const RelativeRun relative("HOME", startFrom);
    const ProgramFolders folders = FindProgramFolders(install.Bin());
    EXPECT_TRUE(folders.settings.is_absolute()) << folders.settings;
    EXPECT_TRUE(folders.history.is_absolute()) << folders.history;
    EXPECT_EQ(folders.settings, UserHomeFolder() / ".config/plinkety");
    EXPECT_EQ(folders.history, UserHomeFolder() / ".local/share/plinkety");
}
