// A history that cannot be written leaves the activity exactly as it is: the same speed, the
// same fanfare, the same OK. What could not be written is held and goes with the next write
// once the file can be written again; a damaged file is moved aside and a new one started.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/vocabulary.h"
#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/sqlite_library.h"
#include "tests/progress/child_session.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/as_ordinary_user.h"
#include "tests/support/controls.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/sound_log.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTimedDrill = ModeOfActivity(Activity::kTimedDrill);

struct Trouble {
    const char* name;
    std::function<std::shared_ptr<void>(const fs::path& file)> begin;  // held until released
    const char* saying;                                                // in the window's message
};

std::shared_ptr<void> AFolderInItsPlace(const fs::path& file) {
    fs::create_directory(file);
    return std::shared_ptr<void>(nullptr, [file](void*) { fs::remove(file); });
}

std::shared_ptr<void> LockedByAnotherPlinkety(const fs::path& file) {
    auto other = std::make_shared<OtherConnection>(file);
    other->Run("BEGIN EXCLUSIVE");
    return other;  // destroying it ends the other program's transaction
}

std::shared_ptr<void> AFullDisk(const fs::path&) {
    return std::make_shared<FileSizeLimit>(0);
}

// A history with one row already, made read-only.
std::shared_ptr<void> AReadOnlyFile(const fs::path& file) {
    {
        progress::HistoryDatabase db(file);
        HeldHistory none;
        db.Write(none);
    }
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    return std::shared_ptr<void>(nullptr, [file](void*) {
        fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    });
}

std::shared_ptr<void> AReadOnlyFolder(const fs::path& file) {
    fs::permissions(file.parent_path(), fs::perms::owner_write, fs::perm_options::remove);
    const fs::path folder = file.parent_path();
    return std::shared_ptr<void>(nullptr, [folder](void*) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
    });
}

// One timed attempt while the trouble lasts, and one after it.
void ExpectTheActivityGoesOnAndNothingIsLost(const Trouble& trouble) {
    SCOPED_TRACE(trouble.name);
    ProgramFolder folder;
    const fs::path file = folder.File("progress.sqlite");
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    child.Choose(kTimedDrill);
    {
        const std::shared_ptr<void> held = trouble.begin(file);
        SoundLog sounds;
        child.TimedAttempt(std::string(60, 'a'), 60'000);
        EXPECT_EQ(child.SpeedShown(), "12 words per minute");
        EXPECT_EQ(sounds.played(), (std::vector<PlayedSound>{{"tada", 0}}));
        EXPECT_EQ(child.w().frmType->focusWidget(), child.Control("cmdOK"));
        EXPECT_EQ(child.history().held().results.size(), 1u);

        std::string problem;
        const HistoryContents contents = child.history().Contents(problem);
        EXPECT_EQ(contents.results.size(), 1u) << "the window shows what is held";
        EXPECT_NE(problem.find(trouble.saying), std::string::npos) << problem;
        EXPECT_NE(problem.find("kept in memory"), std::string::npos) << problem;
    }
    child.Ok();
    child.TimedAttempt(std::string(30, 'b'), 30'000);
    EXPECT_TRUE(child.history().held().Empty());
    EXPECT_EQ(Query(file, "SELECT characters FROM results ORDER BY id"), (Rows{{"60"}, {"30"}}));
    std::string problem;
    child.history().Contents(problem);
    EXPECT_EQ(problem, "");
}

TEST(UnwritableHistory, TheActivityGoesOnAndNothingIsLost) {
    const Trouble troubles[] = {
        {"a folder where the file should be", AFolderInItsPlace, "is not a file"},
        {"locked by another Plinkety", LockedByAnotherPlinkety, "in use by another program"},
        {"a full disk", AFullDisk, "cannot be written"},
    };
    for (const Trouble& trouble : troubles) ExpectTheActivityGoesOnAndNothingIsLost(trouble);
}

// Permissions stop no one who runs as root: as root, these run again as an ordinary user.
TEST(UnwritableHistory, AFolderThatCannotBeWrittenLosesNothing) {
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ExpectTheActivityGoesOnAndNothingIsLost(
        {"a folder that cannot be written", AReadOnlyFolder, "cannot be written"});
}

TEST(UnwritableHistory, AReadOnlyFileLosesNothing) {
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ExpectTheActivityGoesOnAndNothingIsLost(
        {"a history file that is read-only", AReadOnlyFile, "cannot be written"});
}

TEST(UnwritableHistory, ADamagedFileIsMovedAsideAndTheWindowSaysSo) {
    ProgramFolder folder;
    const fs::path file = folder.File("progress.sqlite");
    std::ofstream(file, std::ios::binary) << std::string(10'000, '\x5a');
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    child.Choose(kTimedDrill);
    child.TimedAttempt("abc", 3'000);
    const fs::path aside = file.string() + ".damaged-" + progress::LocalDay(kFirstDay);
    EXPECT_EQ(fs::file_size(aside), 10'000u);
    EXPECT_EQ(Query(file, "SELECT characters FROM results"), (Rows{{"3"}}));
    std::string problem;
    child.history().Contents(problem);
    EXPECT_NE(problem.find(aside.string()), std::string::npos) << problem;
}

// A machine without SQLite's library: the results are held as for a file that cannot be
// written, the window names the missing library, and at the end they go to the pending file.
TEST(UnwritableHistory, AMachineWithoutSqliteKeepsTheResultsAndNamesTheLibrary) {
    if (!progress::LoadSqliteLibraryFromForTests("libsqlite3-not-here.so.0")) {
        GTEST_SKIP() << "SQLite was loaded earlier in this process";
    }
    ProgramFolder folder;
    ChildAtTheKeyboard child(folder);
    ASSERT_TRUE(child.Started());
    child.Choose(kTimedDrill);
    SoundLog sounds;
    child.TimedAttempt(std::string(60, 'a'), 60'000);
    EXPECT_EQ(child.SpeedShown(), "12 words per minute");
    EXPECT_EQ(sounds.played(), (std::vector<PlayedSound>{{"tada", 0}}));
    EXPECT_EQ(child.history().held().results.size(), 1u);
    EXPECT_FALSE(fs::exists(folder.File("progress.sqlite")));

    std::string problem;
    const HistoryContents contents = child.history().Contents(problem);
    EXPECT_EQ(contents.results.size(), 1u) << "the window shows what is held";
    const std::string file = folder.File("progress.sqlite").string();
    EXPECT_NE(problem.find("The progress file \"" + file + "\" cannot be written"),
              std::string::npos)
        << problem;
    EXPECT_NE(problem.find("libsqlite3-not-here.so.0 is not installed"), std::string::npos)
        << problem;
    EXPECT_NE(problem.find("kept in memory"), std::string::npos) << problem;

    const std::string said = child.history().RunEnds();
    EXPECT_TRUE(fs::exists(child.history().pendingFile())) << said;
    EXPECT_TRUE(child.history().held().Empty());
}

}  // namespace
