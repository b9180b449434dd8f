// Every file the program reads, spoilt in every way a disk, a download or a curious child can
// spoil it, and what the program promises for each: the settings file and key.dat refuse to
// start with a message naming the file and what is wrong; a sound only falls silent; the help
// viewer says itself that its file cannot be shown. Never a crash, never a hang, and a settings
// file that cannot be written at Exit is left as it was.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "tests/session/file_damage.h"
#include "tests/session/program_run.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/controls.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/watchdog.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// A waiting sound or a slow machine takes seconds; a hang would take for ever.
constexpr auto kCaseLimit = 30s;

std::set<std::string> FolderListing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// --- The table of spoilt files -------------------------------------------------------------

enum class Promise {
    kNoStart,         // message naming the file, StartProgram gives nullptr, no window
    kEndsAfterAbout,  // after the About box's OK: message, no main window, loop ends with 1
    kStarts,          // the damage lies where the program never reads
    kSilent,          // start-up goes on and the activity that plays the sound goes on
    kHelpSaysSo,      // Help: the viewer's own message; the program carries on
    kHelpShows,       // Help shows what the file holds; the program carries on
};

struct Case {
    std::string name;
    std::string file;
    Damage damage;
    Promise promise;
    const char* saying = nullptr;  // part of the message's reason; nullptr: any reason
    Keep keep = nullptr;           // for a cut file
};

// Named in test reports by its row name, not by its bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

constexpr const char* kSettings = "plinkety.ini";
constexpr const char* kKeys = "key.dat";
constexpr const char* kHelp = "plinkety.hlp";

std::vector<Case> SettingsAndKeyCases() {
    return {
        {"settings_missing", kSettings, Damage::kMissing, Promise::kNoStart, "is missing"},
        {"settings_empty", kSettings, Damage::kEmpty, Promise::kNoStart, "is empty"},
        {"settings_cut_to_one_number", kSettings, Damage::kCut, Promise::kNoStart, "holds only 1",
         FirstBytes<1>},
        {"settings_cut_to_three_numbers", kSettings, Damage::kCut, Promise::kNoStart,
         "holds only 3", FirstBytes<6>},
        {"settings_cut_before_its_line_end", kSettings, Damage::kCut, Promise::kStarts, nullptr,
         FirstBytes<9>},
        {"settings_binary_garbage", kSettings, Damage::kGarbage, Promise::kNoStart, "is damaged"},
        {"settings_grown_past_its_limit", kSettings, Damage::kGrown, Promise::kStarts},
        {"settings_zeros_past_its_limit", kSettings, Damage::kZeros, Promise::kNoStart, "too long"},
        {"settings_a_folder", kSettings, Damage::kFolder, Promise::kNoStart, "is a folder"},
        {"settings_unreadable", kSettings, Damage::kUnreadable, Promise::kNoStart,
         "permission was refused"},

        {"keys_missing", kKeys, Damage::kMissing, Promise::kEndsAfterAbout, "is missing"},
        {"keys_empty", kKeys, Damage::kEmpty, Promise::kEndsAfterAbout, "is empty"},
        {"keys_cut_to_one_byte", kKeys, Damage::kCut, Promise::kEndsAfterAbout,
         "ends after field 1 of", FirstBytes<1>},
        {"keys_cut_in_half", kKeys, Damage::kCut, Promise::kEndsAfterAbout, "ends after field",
         Half},
        {"keys_cut_before_the_last_field", kKeys, Damage::kCut, Promise::kEndsAfterAbout,
         "ends after field 755 of its 756", BeforeTheLastKeyField},
        {"keys_cut_right_after_the_last_field", kKeys, Damage::kCut, Promise::kStarts, nullptr,
         AfterTheLastKeyField},
        {"keys_binary_garbage", kKeys, Damage::kGarbage, Promise::kEndsAfterAbout},
        {"keys_grown_past_its_limit", kKeys, Damage::kGrown, Promise::kStarts},
        {"keys_zeros_past_its_limit", kKeys, Damage::kZeros, Promise::kEndsAfterAbout, "too long"},
        {"keys_a_folder", kKeys, Damage::kFolder, Promise::kEndsAfterAbout, "is a folder"},
        {"keys_unreadable", kKeys, Damage::kUnreadable, Promise::kEndsAfterAbout,
         "permission was refused"},
    };
}

// Whatever is wrong with a sound, it only falls silent; the same rows for each of the three.
std::vector<Case> SoundCases() {
    struct Spoilt {
        const char* name;
        Damage damage;
        Keep keep = nullptr;
    };
    const Spoilt spoilt[] = {
        {"missing", Damage::kMissing},
        {"empty", Damage::kEmpty},
        {"cut_inside_its_header", Damage::kCut, FirstBytes<12>},
        {"cut_to_its_header_alone", Damage::kCut, FirstBytes<44>},
        {"cut_in_half", Damage::kCut, Half},
        {"cut_inside_its_last_sample", Damage::kCut, AllButTheLastByte},
        {"binary_garbage", Damage::kGarbage},
        {"grown_past_its_limit", Damage::kGrown},
        {"zeros_past_its_limit", Damage::kZeros},
        {"a_folder", Damage::kFolder},
        {"unreadable", Damage::kUnreadable},
    };
    std::vector<Case> cases;
    for (const char* sound : {"ding", "uhoh", "tada"}) {
        for (const Spoilt& s : spoilt) {
            cases.push_back({std::string(sound) + "_" + s.name, std::string(sound) + ".wav",
                             s.damage, Promise::kSilent, nullptr, s.keep});
        }
    }
    return cases;
}

std::vector<Case> HelpCases() {
    return {
        {"help_missing", kHelp, Damage::kMissing, Promise::kHelpSaysSo, "is missing"},
        {"help_empty", kHelp, Damage::kEmpty, Promise::kHelpShows},
        {"help_cut_in_half", kHelp, Damage::kCut, Promise::kHelpShows, nullptr, Half},
        {"help_binary_garbage", kHelp, Damage::kGarbage, Promise::kHelpShows},
        {"help_grown_past_its_limit", kHelp, Damage::kGrown, Promise::kHelpSaysSo, "too large"},
        {"help_zeros_past_its_limit", kHelp, Damage::kZeros, Promise::kHelpSaysSo, "too large"},
        {"help_a_folder", kHelp, Damage::kFolder, Promise::kHelpSaysSo, "is a folder"},
        {"help_unreadable", kHelp, Damage::kUnreadable, Promise::kHelpSaysSo,
         "permission was refused"},
    };
}

std::vector<Case> AllCases() {
    std::vector<Case> cases = SettingsAndKeyCases();
    for (const std::vector<Case>& more : {SoundCases(), HelpCases()}) {
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

class BadFile : public testing::TestWithParam<Case>, public ProgramRun {
  protected:
    fs::path File() { return folder.File(GetParam().file); }

    void ExpectNoStart();
    void ExpectEndAfterAbout();
    void ExpectStart();
    void ExpectSilentSound();
    void ExpectHelp(bool saysSo);

    void PractiseOneTarget();
    void ClickAKeyOfTheKeyboard();
    void MakeATimedAttempt();
};

void BadFile::ExpectNoStart() {
    program = StartProgram(folder.path());
    EXPECT_EQ(program, nullptr);
    ASSERT_EQ(messages.seen().size(), 1u);
    ExpectMessageAbout(messages.seen()[0], "Plinkety", File(), GetParam().saying);
    EXPECT_FALSE(AnyWindowShown());
}

void BadFile::ExpectEndAfterAbout() {
    program = StartProgram(folder.path());
    ASSERT_NE(program, nullptr) << "key.dat is read only after the About box";
    EXPECT_TRUE(messages.seen().empty());
    EXPECT_EQ(RunInEventLoop([this] { Click(Find(About(), "Command1")); }), 1);
    ASSERT_EQ(messages.seen().size(), 1u);
    ExpectMessageAbout(messages.seen()[0], "Plinkety", File(), GetParam().saying);
    ASSERT_NE(program->main, nullptr);
    EXPECT_FALSE(Main()->isVisible());
    EXPECT_FALSE(AnyWindowShown());
}

void BadFile::ExpectStart() {
    ASSERT_NO_FATAL_FAILURE(StartToMenu());
    EXPECT_TRUE(messages.seen().empty());
    ExpectACharacterDrillLine();
}

// One Keyboard Practice target: a wrong key, then the right one three times, after which the
// next target is shown.
void BadFile::PractiseOneTarget() {
    ClickOn("cmdMenu(1)");
    ClickOn("cmdOK");
    const int key = w().input.expectedKey;
    ASSERT_EQ(w().input.keyStepActive, 1);
    Press(key == 'q' ? 'z' : 'q');
    EXPECT_EQ(w().input.pressCount, 0);
    Press(key);
    Press(key);
    EXPECT_EQ(w().input.pressCount, 2);
    Press(key);
    EXPECT_EQ(w().input.pressCount, 0);
    EXPECT_TRUE(Printed(Control("picDisplay")).startsWith("Use the "));
    EXPECT_TRUE(Printed(Control("picDisplay")).endsWith(" three times: ")) << "a fresh target";
}

// The mouse on the on-screen keyboard plays the error sound to its end, then says why.
void BadFile::ClickAKeyOfTheKeyboard() {
    Click(Control("cmdKey(76)"));
    ASSERT_EQ(messages.seen().size(), 1u);
    EXPECT_EQ(messages.seen()[0].text, "Use your keyboard, not this one!");
    EXPECT_EQ(Main()->focusWidget(), Control("picDisplay"));
}

// A timed attempt of three characters ended with Enter: the result and its fanfare.
void BadFile::MakeATimedAttempt() {
    ClickOn("cmdMenu(4)");
    Type(Control("txtTime"), "abc");
    TypeEnter(Control("txtTime"));
    EXPECT_TRUE(Seen(Control("fraSpeed")));
    EXPECT_TRUE(Caption(Control("lblSpeed")).endsWith(" words per minute"));
    EXPECT_TRUE(Seen(Control("cmdOK")));
}

void BadFile::ExpectSilentSound() {
    ASSERT_NO_FATAL_FAILURE(StartToMenu());
    EXPECT_TRUE(messages.seen().empty()) << "a sound that cannot be played is not reported";
    WaitForTheSoundDevice();
    const std::string file = GetParam().file;
    if (file == "tada.wav") {
        MakeATimedAttempt();
    } else {
        PractiseOneTarget();
    }
    if (file == "uhoh.wav") {
        ClickAKeyOfTheKeyboard();
    } else {
        EXPECT_TRUE(messages.seen().empty());
    }
}

void BadFile::ExpectHelp(bool saysSo) {
    ASSERT_NO_FATAL_FAILURE(StartToMenu());
    ClickOn("cmdHelp(0)");
    QWidget* viewer = w().helpViewer ? w().helpViewer->window() : nullptr;
    if (saysSo) {
        ASSERT_EQ(messages.seen().size(), 1u);
        ExpectMessageAbout(messages.seen()[0], "Plinkety Help", File(), GetParam().saying);
        EXPECT_FALSE(viewer != nullptr && viewer->isVisible());
    } else {
        EXPECT_TRUE(messages.seen().empty());
        ASSERT_NE(viewer, nullptr);
        EXPECT_TRUE(viewer->isVisible());
    }
    EXPECT_TRUE(Main()->isVisible());
    ExpectACharacterDrillLine();
}

TEST_P(BadFile, GivesWhatTheProgramPromises) {
    const Case& c = GetParam();
    Watchdog limit(kCaseLimit, c.name);
    if (c.damage == Damage::kUnreadable && RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    DamageFile(folder, c.file, c.damage, c.keep);
    ASSERT_FALSE(c.damage == Damage::kUnreadable && ReadableAnyway(File()))
        << "the locked file can still be read";
    switch (c.promise) {
        case Promise::kNoStart:
            return ExpectNoStart();
        case Promise::kEndsAfterAbout:
            return ExpectEndAfterAbout();
        case Promise::kStarts:
            return ExpectStart();
        case Promise::kSilent:
            return ExpectSilentSound();
        case Promise::kHelpSaysSo:
            return ExpectHelp(true);
        case Promise::kHelpShows:
            return ExpectHelp(false);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileTheProgramReads, BadFile, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// --- Settings values --------------------------------------------------------------------------

TEST(SettingsValues, OutOfRangeOrNotANumber) {
    struct ValueCase {
        const char* name;
        const char* file;
        const char* refusal;  // part of the message; nullptr: the program starts
        bool rows[4] = {};    // ticked: Home, Top, Bottom, Number
        bool shiftTicked = false;
    };
    const ValueCase cases[] = {
        {"a row of 70000", "70000,0,0,0,0\r\n", "field 1 is too large"},
        {"use shift of 70000", "1,0,0,0,70000\r\n", "field 5 is too large"},
        {"a row of -70000", "1,-70000,0,0,0\r\n", "field 2 is too small"},
        {"a row that is a word", "1,zero,0,0,0\r\n", "field 2 is not a whole number"},
        {"a decimal point", "1,0,0,0,0.5\r\n", "field 5 is not a whole number"},
        {"a row of -1 is not ticked, use shift -1 is",
         "-1,1,0,0,-1\r\n",
         nullptr,
         {false, true, false, false},
         true},
        {"every value 2: no row ticked", "2,2,2,2,2\r\n", nullptr, {}, true},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run;
        Watchdog limit(kCaseLimit, c.name);
        run.folder.Write(kSettings, c.file);
        if (c.refusal != nullptr) {
            EXPECT_EQ(StartProgram(run.folder.path()), nullptr);
            ASSERT_EQ(run.messages.seen().size(), 1u);
            ExpectMessageAbout(run.messages.seen()[0], "Plinkety", run.folder.File(kSettings),
                               c.refusal);
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(run.StartToMenu());
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(
                run.Control("chkRow(" + std::to_string(i) + ")")->property("checked").toBool(),
                c.rows[i])
                << "row " << i;
        }
        EXPECT_EQ(run.Control("chkUC")->property("checked").toBool(), c.shiftTicked);
        // Odd values do not stop the drills: a line is drawn, with no row ticked as well.
        run.ClickOn("cmdMenu(2)");
        run.ClickOn("cmdOK");
        ASSERT_GT(run.w().drill.drillLength, 1);
        run.ClickOn("cmdStop(1)");
        // Nothing was clicked, so the values come back as they were read.
        EXPECT_EQ(RunInEventLoop([&run] { run.ClickOn("cmdExit"); }), 0);
        EXPECT_EQ(run.folder.Read(kSettings), c.file);
    }
}

TEST(SettingsValues, NoRowTickedDrawsTheDrillFromTheHomeRow) {
    ProgramRun run;
    Watchdog limit(kCaseLimit, "no row ticked");
    run.folder.Write(kSettings, "0,0,0,0,0\r\n");
    ASSERT_NO_FATAL_FAILURE(run.StartToMenu());
    EXPECT_EQ(run.w().drill.checkedRowCount, 0);
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    ASSERT_EQ(run.w().drill.drillLength, 22);
    for (int i = 0; i < run.w().drill.drillLength - 1; ++i) {
        const int row = run.w().drill.drillRows(i);
        EXPECT_TRUE(row == 1 || row == 5) << "character " << i << " from row " << row;
    }
}

// --- A settings file that cannot be written at Exit ---------------------------------------

struct ExitCase {
    const char* name;
    void (*spoil)(const ProgramFolder&);  // done after start-up, before Exit
    rlim_t fileSizeLimit;                 // during the Exit; 0: none
    bool needsPermissions;                // the spoiling means nothing to root: run as nobody
    const char* saying;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name;
}

const ExitCase kExitCases[] = {
    {"disk_takes_no_more_bytes", nullptr, 4, false, "larger than the system allows"},
    {"folder_refuses_writing",
     [](const ProgramFolder& f) {
         fs::permissions(f.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::group_read | fs::perms::group_exec);
     },
     0, true, "permission to write in its folder was refused"},
};

class FailedExit : public testing::TestWithParam<ExitCase>, public ProgramRun {};

TEST_P(FailedExit, SaysSoEndsAndKeepsTheOldFileWhole) {
    const ExitCase& c = GetParam();
    Watchdog limit(kCaseLimit, c.name);
    if (c.needsPermissions && RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    const std::string old = "1,0,0,0,0\r\n";
    folder.Write(kSettings, old);
    ASSERT_NO_FATAL_FAILURE(StartToMenu());
    // A change, so that the file Exit would write differs from the old one.
    ClickOn("cmdMenu(1)");
    ClickOn("chkRow(1)");
    ClickOn("cmdStop(1)");
    const std::set<std::string> before = FolderListing(folder.path());
    if (c.spoil != nullptr) c.spoil(folder);
    ASSERT_FALSE(c.needsPermissions && ::access(folder.path().c_str(), W_OK) == 0)
        << "the folder can still be written";
    const int status = RunInEventLoop([this, &c] {
        std::unique_ptr<FileSizeLimit> limited;
        // The program must survive the write past the limit on its own, as it runs.
        if (c.fileSizeLimit != 0) {
            limited =
                std::make_unique<FileSizeLimit>(c.fileSizeLimit, FileSizeSignal::LeftToTheProgram);
        }
        ClickOn("cmdExit");
    });
    EXPECT_EQ(status, 0) << "the program ends all the same";
    ASSERT_EQ(messages.seen().size(), 1u);
    ExpectMessageAbout(messages.seen()[0], "Plinkety", folder.File(kSettings), c.saying);
    EXPECT_FALSE(AnyWindowShown());
    EXPECT_EQ(folder.Read(kSettings), old) << "the old settings file, whole";
    EXPECT_EQ(FolderListing(folder.path()), before) << "nothing left behind";
}

INSTANTIATE_TEST_SUITE_P(WriteRefused, FailedExit, testing::ValuesIn(kExitCases),
                         [](const testing::TestParamInfo<ExitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
