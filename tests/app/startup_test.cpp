// Start-up as a child and a parent meet it: the About box first, centred; its OK opens the
// main window on the menu screen with the option boxes ticked from the settings file; a
// missing settings file or a bad key.dat gives a message naming the file and no window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "app/operations/lifecycle.h"
#include "app/startup.h"
#include "keyboard/layout_loading.h"
#include "tests/support/controls.h"
#include "tests/support/event_loop.h"
#include "tests/support/message_answerer.h"
#include "tests/support/message_checks.h"
#include "tests/support/program_folder.h"
#include "tests/support/running_program.h"

namespace {

// Left = (screen width - window width) / 2, and Top likewise, for the window's frame.
void ExpectCentred(const QWidget* window) {
    // The whole screen is measured, not the part left free by panels.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Dividing by 2.0 keeps the half pixel of an odd difference: a screen of 800 and a window of
    // 631 give 84.5, and the tolerance of 1.0 accepts both 84 and 85.
    const double left = (screen.width() - window->width()) / 2.0;
    const double top = (screen.height() - window->height()) / 2.0;
    const QPoint at = window->frameGeometry().topLeft();
    EXPECT_NEAR(at.x(), left, 1.0) << window->objectName().toStdString();
    EXPECT_NEAR(at.y(), top, 1.0) << window->objectName().toStdString();
}

// The names of the layout's controls that are seen in `window`.
std::set<std::string> SeenControls(QWidget* window) {
    std::set<std::string> seen;
    // findChildren searches the whole tree below the window, so controls inside frames are found
    // too.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const std::string name = control->objectName().toStdString();
        // Widgets without a name and those whose name starts with "qt_" are Qt's own inner parts,
        // not controls of the layout.
        if (name.empty() || name.rfind("qt_", 0) == 0) continue;
        // isVisible is also false when a parent is hidden, so the controls of a hidden frame drop
        // out without a check of the frame.
        if (control->isVisible()) seen.insert(name);
    }
    return seen;
}

// Fixture whose tests choose how far start-up goes: Start stops at the About box, StartToMenu goes
// on through it to the main window.
struct Startup : testing::Test {
    void Start() {
        program = StartIn(folder.path());
        ASSERT_NE(program, nullptr);
    }
    // The About box's OK, as the child clicks it.
    void ClickAboutOk() { Click(Find(program->about->frmAbout.get(), "Command1")); }
    void StartToMenu() {
        Start();
        ASSERT_TRUE(PassAboutBox(*program));
    }
    // Only valid once the About box has been passed, because program->main is null until then.
    QWidget* Main() { return program->main->frmType.get(); }
    QWidget* Control(const std::string& name) { return Find(Main(), name); }
    // Reads the Qt property by name, so no cast to a check box class is needed; a control without
    // that property would count as not ticked.
    bool Ticked(const std::string& name) { return Control(name)->property("checked").toBool(); }

    // Members are destroyed in reverse order, so the program ends while its folder and the message
    // answerer still exist.
    ProgramFolder folder;
    MessageAnswerer answerer;
    std::unique_ptr<Program> program;
};

TEST_F(Startup, ShowsTheAboutBoxAloneAndCentred) {
    Start();
    QWidget* about = program->about->frmAbout.get();
    EXPECT_EQ(about->objectName(), "frmAbout");
    EXPECT_EQ(about->windowTitle(), "About Plinkety");
    EXPECT_TRUE(about->isVisible());
    ExpectCentred(about);
    EXPECT_EQ(program->main, nullptr) << "the main window waits for the About box's OK";
    EXPECT_TRUE(answerer.seen().empty());
    // The folder is held with a closing slash, the form in which the LoadFileBytes test also sets
    // it.
    EXPECT_EQ(program->settings.appFolder, folder.path().string() + "/");
}

TEST_F(Startup, AboutOkOpensTheMenuScreenCentred) {
    StartToMenu();
    EXPECT_FALSE(program->about->frmAbout->isVisible());
    ASSERT_TRUE(Main()->isVisible());
    EXPECT_EQ(Main()->windowTitle(), "Plinkety");
    ExpectCentred(Main());
    // Comparing whole sets catches a control that should be hidden as well as one that is missing.
    // Command1 here is the main window's own button; the About box has another of the same name.
    const std::set<std::string> menuScreen = {
        "shpMenu",    "fraMenu", "cmdMenu(0)", "cmdMenu(1)", "cmdMenu(2)", "cmdMenu(3)",
        "cmdMenu(4)", "fraHelp", "cmdHelp(0)", "cmdExit",    "Command1"};
    EXPECT_EQ(SeenControls(Main()), menuScreen);
    EXPECT_EQ(program->main->input.typingEnabled, 0);
}

// Each case checks two things apart: what the boxes show and what number the settings keep. For
// "2,1,0,0,0" row 0 is not ticked and the count is 1, yet its setting stays 2.
TEST_F(Startup, TicksTheOptionBoxesFromTheSettingsFile) {
    struct Case {
        const char* name;
        const char* file;
        bool rows[4];  // Home, Top, Bottom, Number
        bool useShift;
        int checkedRows;
        int keptUseShift;
    };
    // A row is ticked only by 1, while Use Shift is also ticked by 2. In the last case a blank, a
    // line feed, a carriage return and the pair of both each separate two values, giving 1, 1, 1,
    // 1, 0.
    const Case cases[] = {
        {"home number and shift", "1,0,0,1,1\r\n", {true, false, false, true}, true, 2, 1},
        {"a row of 2 is not ticked", "2,1,0,0,0\r\n", {false, true, false, false}, false, 1, 0},
        {"a shift of 2 ticks and stays 2",
         "0,0,0,0,2\r\n",
         {false, false, false, false},
         true,
         0,
         2},
        {"blanks and line breaks", "1 1\n1\r1\r\n0\n", {true, true, true, true}, false, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file must be in place before the start, which reads it.
        folder.Write("plinkety.ini", c.file);
        StartToMenu();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Ticked("chkRow(" + std::to_string(i) + ")"), c.rows[i]) << "row " << i;
        }
        EXPECT_EQ(Ticked("chkUC"), c.useShift);
        EXPECT_EQ(program->main->drill.checkedRowCount, c.checkedRows);
        // The boxes' handlers stay quiet while start-up ticks them, so the values read from the
        // file are kept as they were, 2 included.
        EXPECT_EQ(program->settings.useShift, c.keptUseShift);
        // Each case's text begins with a single digit, so subtracting '0' gives the first value:
        // '2' becomes 2.
        EXPECT_EQ(program->settings.rowSettings(0), c.file[0] - '0');
        // Ends this run before the next case rewrites the file; assigning over it would start the
        // new run while the old one was still alive.
        program.reset();
    }
}

TEST_F(Startup, OptionBoxesAnswerClicksOnceStartedUp) {
    folder.Write("plinkety.ini", "1,0,0,0,0\r\n");
    StartToMenu();
    Click(Control("cmdMenu(1)"));  // Keyboard Practice shows the options
    ASSERT_TRUE(Seen(Control("chkRow(1)")));
    Click(Control("chkRow(1)"));
    EXPECT_TRUE(Ticked("chkRow(1)"));
    // The click reaches the settings in memory at once, and the count goes from the one row ticked
    // by the file to 2.
    EXPECT_EQ(program->settings.rowSettings(1), 1);
    EXPECT_EQ(program->main->drill.checkedRowCount, 2);
}

TEST_F(Startup, ReadsTheSoundsAndGoesOnWithoutAMissingOne) {
    folder.Remove("tada.wav");
    StartToMenu();
    EXPECT_TRUE(Main()->isVisible());
    // The sounds are held in memory as the bytes of their files, so they can be compared with the
    // shipped ones directly.
    EXPECT_EQ(program->main->startup.dingSound, ShippedFile("ding.wav"));
    EXPECT_EQ(program->main->startup.uhohSound, ShippedFile("uhoh.wav"));
    EXPECT_EQ(program->main->startup.tadaSound, "");
    EXPECT_TRUE(answerer.seen().empty()) << "a missing sound is not reported";
}

TEST_F(Startup, TakesTheRowArrowsPlacesFromTheKeys) {
    StartToMenu();
    const KeyTables& keys = program->main->keys;
    // Lesson rows Home, Top, Bottom, Number and the space bar.
    const int expected[] = {0, 1320, 720, 1920, 120, 2520};
    // Lesson rows are not numbered from top to bottom: Number (4) is highest at 120, then Top (2)
    // at 720, Home (1) at 1320, Bottom (3) at 1920 and the space bar (5) at 2520, 600 apart. Entry
    // 0 only fills the place before row 1.
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(keys.rowTop(row), expected[row]) << row;
    EXPECT_EQ(keys.keyButton(4, 1), 89) << "the tables built in code are there too";
}

TEST_F(Startup, FillsTheCurrentFingerKeySet) {
    StartToMenu();
    MainWindow& w = *program->main;
    struct Case {
        const char* name;
        int finger, row, shiftOffset, slot;
        int code;
        const char* keyName;
    };
    // A shiftOffset of 4 picks the shifted form in the same slot, turning 'f' into 'F'. Enter has
    // its character code 13, while Shift, which types nothing by itself, has -1.
    const Case cases[] = {
        {"left index on the home row", 4, 1, 0, 1, 'f', "f"},
        {"its shifted form", 4, 1, 4, 1, 'F', "F"},
        {"right little finger's Enter", 5, 1, 0, 3, 13, "Enter"},
        {"left little finger's Shift", 1, 3, 0, 2, -1, "Shift"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // LoadFingerKey is passed only the slot; finger, row and shift come from the window's
        // state, so they must be set before the call.
        w.finger.fingerIndex = static_cast<int16_t>(c.finger);
        w.target.currentRow = static_cast<int16_t>(c.row);
        w.target.shiftOffset = static_cast<int16_t>(c.shiftOffset);
        LoadFingerKey(w, c.slot);
        EXPECT_EQ(w.finger.keys.fingerKeyCodes(c.slot), c.code);
        EXPECT_EQ(w.finger.keys.fingerKeyNames(c.slot), c.keyName);
    }
}

TEST_F(Startup, MissingSettingsFileGivesAMessageAndNoWindow) {
    folder.Remove("plinkety.ini");
    // Calls StartProgram itself, since the fixture's Start treats a null program as a failure.
    program = StartProgram(folder.path());
    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(answerer.seen().size(), 1u);
    ExpectMessageAbout(answerer.seen()[0], "Plinkety", folder.File("plinkety.ini"));
    EXPECT_FALSE(AnyWindowShown());
}

TEST(StartupWithBadKeys, EndsTheRunAfterTheAboutBox) {
    const std::string keys = ShippedFile("key.dat");
    struct Case {
        const char* name;
        // Spoils a fresh folder in one way before the run starts.
        std::function<void(const ProgramFolder&)> damage;
        const char* saying;
    };
    const Case cases[] = {
        {"missing", [](const ProgramFolder& f) { f.Remove("key.dat"); }, "is missing"},
        {"cut short",
         [&keys](const ProgramFolder& f) { f.Write("key.dat", keys.substr(0, keys.size() / 2)); },
         "ends after field"},
        {"empty", [](const ProgramFolder& f) { f.Write("key.dat", ""); }, "is empty"},
        {"a folder",
         [](const ProgramFolder& f) {
             // The file has to go first, because a folder cannot be created under a name that a
             // file holds.
             f.Remove("key.dat");
             std::filesystem::create_directory(f.File("key.dat"));
         },
         "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so the damage of one does not carry over to the next.
        ProgramFolder fresh;
        c.damage(fresh);
        MessageAnswerer messages;
        auto run = StartProgram(fresh.path());
        ASSERT_NE(run, nullptr) << "key.dat is read only after the About box";
        EXPECT_TRUE(messages.seen().empty());
        // The click is made inside the event loop because the failure shows as the loop's exit
        // status: 1 here, against 0 for an ordinary Exit.
        const int status =
            RunInEventLoop([&run] { Click(Find(run->about->frmAbout.get(), "Command1")); });
        EXPECT_EQ(status, 1);
        ASSERT_EQ(messages.seen().size(), 1u);
        ExpectMessageAbout(messages.seen()[0], "Plinkety", fresh.File("key.dat"), c.saying);
        EXPECT_FALSE(AnyWindowShown());
    }
}

TEST(LoadFileBytes, GivesTheWholeFileOrNothing) {
    ProgramFolder folder;
    std::string binary(2500, '\0');
    // Multiplying by 7 and keeping the low byte runs through all 256 values before repeating: 0,
    // 7, 14 up to 252, then 3. Zeros, line ends and high bytes all occur, and the zero at the very
    // start would empty the result if it were handled as a C string.
    for (std::size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 7);
    folder.Write("big.wav", binary);
    folder.Write("empty.wav", "");
    std::filesystem::create_directory(folder.File("folder.wav"));
    ProgramSettings settings;
    // The folder is the only setting filled in here; no program is started.
    settings.appFolder = folder.path().string() + "/";
    struct Case {
        const char* name;
        const char* file;
        std::string expected;
    };
    // An empty file, a missing one and a folder all give the empty string, so a caller cannot tell
    // them apart by the result.
    const Case cases[] = {
        {"2500 bytes, zeros included", "big.wav", binary},
        {"an empty file", "empty.wav", ""},
        {"a missing file", "none.wav", ""},
        {"a folder", "folder.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LoadFileBytes(settings, c.file), c.expected);
    }
}

}  // namespace
