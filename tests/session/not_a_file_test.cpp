// A pipe or a device node under the name of a file the program writes, reached through a link:
// each save says why it cannot be made, or goes on without it, and leaves the pipe or the
// device as it was; nothing hangs on it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <functional>
#include <string>

#include "app/state/preferences.h"
#include "progress/pending_results.h"
#include "progress/progress.h"
#include "progress/progress_window.h"
#include "tests/session/program_run.h"
#include "tests/support/controls.h"
#include "tests/support/keys.h"

namespace fs = std::filesystem;

namespace {

struct Thing {
    const char* name;
    bool (*make)(const fs::path& at);
};

// As root, a device node of the test's own; otherwise a link to the system's null device.
const Thing kThings[] = {
    {"pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }},
    {"device",
     [](const fs::path& at) {
         if (::geteuid() == 0) return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         std::error_code error;
         fs::create_symlink("/dev/null", at, error);
         return !error;
     }},
};

std::string TypeALine(ProgramRun& run) {
    run.ClickOn("cmdMenu(2)");
    run.ClickOn("cmdOK");
    while (run.w().input.typingEnabled == 1) run.Press(run.w().input.expectedKey);
    run.ClickOn("cmdStop(1)");
    return std::string();
}

struct Save {
    const char* name;
    const char* file;
    // Makes the program write `file`; returns what it said about it, if anything.
    std::function<std::string(ProgramRun&)> write;
    bool says;  // a message names the file (the others go on without it)
};

const Save kSaves[] = {
    {"settings_at_exit", "plinkety.ini",
     [](ProgramRun& run) {
         EXPECT_EQ(RunInEventLoop([&run] { run.ClickOn("cmdExit"); }), 0);
         return run.messages.seen().empty() ? std::string() : run.messages.seen()[0].text;
     },
     true},
    {"preferences_at_ctrl_plus", kPreferencesFile,
     [](ProgramRun& run) {
         QTest::keyClick(run.Main(), Qt::Key_Plus, Qt::ControlModifier);
         return std::string();
     },
     false},
    {"history_at_a_line", "progress.sqlite", TypeALine, false},
    {"pending_results_at_exit", progress::kPendingFileName,
     [](ProgramRun& run) {
         // A folder in the history's place keeps the line's result for the pending file.
         fs::create_directory(run.folder.File("progress.sqlite"));
         TypeALine(run);
         EXPECT_EQ(RunInEventLoop([&run] { run.ClickOn("cmdExit"); }), 0);
         return run.messages.seen().empty() ? std::string() : run.messages.seen()[0].text;
     },
     true},
    {"report_as_pdf", "report.pdf",
     [](ProgramRun& run) {
         OpenProgressWindow(run.w());
         std::string problem;
         EXPECT_FALSE(ProgressWindowOf(run.w())->SavePdf(run.folder.File("report.pdf"), problem));
         return problem;
     },
     true},
};

class NotAFile : public testing::TestWithParam<std::tuple<Save, Thing>> {};

TEST_P(NotAFile, IsLeftAsItIsBySaving) {
    const auto& [save, thing] = GetParam();
    ProgramRun run;
    ASSERT_NO_FATAL_FAILURE(run.StartToMenu());
    const fs::path target = run.folder.File("thing");
    ASSERT_TRUE(thing.make(target));
    const fs::file_type type = fs::status(target).type();
    const fs::path file = run.folder.File(save.file);
    fs::remove(file);
    fs::create_symlink("thing", file);

    const std::string said = save.write(run);
    EXPECT_EQ(fs::status(target).type(), type) << "still what it was";
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file))) << "the link is kept";
    EXPECT_EQ(!said.empty(), save.says) << said;
    if (save.says) {
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find("not an ordinary file"), std::string::npos) << said;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFileWritten, NotAFile,
                         testing::Combine(testing::ValuesIn(kSaves), testing::ValuesIn(kThings)),
                         [](const testing::TestParamInfo<std::tuple<Save, Thing>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

}  // namespace
