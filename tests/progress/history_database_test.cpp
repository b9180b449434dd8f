// The history file itself: what a write leaves in it, one transaction at a time; reading it
// back; the upgrade of a first-version file; and every way the file can fail, each leaving
// the file as it was (or, when damaged, moved aside whole) and saying what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/history_schema.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_folder.h"

namespace {

using progress::HistoryDatabase;
using progress::HistoryOutcome;
namespace fs = std::filesystem;

// Works out to 04:26:40 UTC on 23 December 2026. The local date of that moment depends on the time
// zone, so file names are built with LocalDay and not from a written date.
constexpr std::int64_t kMonday = 1'798'000'000'000;  // a moment in 2026, UTC

// A finished result with fixed details, so that a test varies just the activity and the speed. The
// rows {1, 1, 0, 0} come back from the file as the text 1100.
FinishedResult Line(int16_t mode, int speed) {
    FinishedResult result;
    result.mode = mode;
    result.rows = {1, 1, 0, 0};
    result.useShift = 1;
    result.characters = 21;
    result.elapsedMs = 60000;
    result.shownSpeed = speed;
    // Mode 4 is the timed attempt, where no key is judged. Its press counts are then stored as
    // NULL, whatever numbers the held result carries.
    result.judged = mode != 4;
    return result;
}

// One write's worth of history: two results, three wrong keys and two tallies. The counts agree
// with each other: f is wrong twice and j once, which makes the first result's 3. Several tests
// count rows from these numbers, so adding a row here changes what they must expect.
HeldHistory SmallHistory() {
    HeldHistory held;
    held.results.push_back({kMonday, Line(2, 12), 22, 3});
    held.results.push_back({kMonday + 60'000, Line(4, 20), 0, 0});
    held.wrongKeys.push_back({kMonday, 2, 'f', 'g'});
    // The same as the row before, stamp included. Both must be kept, since each wrong press is a
    // row of its own and nothing may merge equal ones.
    held.wrongKeys.push_back({kMonday, 2, 'f', 'g'});
    held.wrongKeys.push_back({kMonday, 2, 'j', 'h'});
    held.tallies[{"2026-12-24", 2, 'f'}] = {10, 2};
    held.tallies[{"2026-12-24", 2, 'j'}] = {5, 1};
    return held;
}

// Reads in binary, so that two calls can be compared byte for byte. A file that cannot be opened
// gives an empty string, not a failure.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // Replaces whatever the file held. The stream is a temporary that closes at the end of this
    // statement, so the bytes are written out before the caller opens the file.
    std::ofstream(file, std::ios::binary) << bytes;
}

// Gives each test a folder of its own and a history clock that stands still at kMonday, so the
// date put on a damaged file's name is known beforehand. The tests write through HistoryDatabase
// and then look at the file by Query or OtherConnection, so a mistake in the class cannot hide
// itself when the result is checked.
class HistoryFile : public testing::Test {
  protected:
    void SetUp() override {
        progress::SetHistoryClock([] { return kMonday; });
    }
    // The clock is shared by the whole process, so it is put back for the tests that follow.
    void TearDown() override { progress::SetHistoryClock(nullptr); }

    fs::path File() const { return folder_.File("progress.sqlite"); }
    // Ordered by id, so rows come in the order they were written and tests can index them. Values
    // are compared as text, with a null as the word NULL.
    Rows Results() {
        return Query(File(),
                     "SELECT activity, rows, use_shift, characters, elapsed_ms, speed,"
                     " right_presses, wrong_presses FROM results ORDER BY id");
    }

    ProgramFolder folder_;
};

// Writing the same history twice shows the two ways of keeping it. Results and wrong keys are
// appended, giving 2 + 2 and 3 + 3 rows, while tallies with the same day, activity and key are
// added into one row: f goes from 10 presses and 2 wrong to 20 and 4.
TEST_F(HistoryFile, AWriteKeepsEveryRowAndAddsTheDaysPressesTogether) {
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);

    const Rows results = Results();
    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0],
              (std::vector<std::string>{"2", "1100", "1", "21", "60000", "12", "22", "3"}));
    EXPECT_EQ(results[1],
              (std::vector<std::string>{"4", "1100", "1", "21", "60000", "20", "NULL", "NULL"}))
        << "a timed attempt judges no key";
    EXPECT_EQ(Query(File(), "SELECT count(*) FROM wrong_keys")[0][0], "6");
    EXPECT_EQ(Query(File(),
                    "SELECT day, activity, expected, presses, wrong FROM key_presses"
                    " ORDER BY expected"),
              (Rows{{"2026-12-24", "2", "102", "20", "4"}, {"2026-12-24", "2", "106", "10", "2"}}));
    EXPECT_EQ(Query(File(), "PRAGMA user_version")[0][0], std::to_string(progress::kSchemaVersion));
}

TEST_F(HistoryFile, ReadingGivesBackWhatWasWritten) {
    HistoryDatabase writer(File());
    ASSERT_EQ(writer.Write(SmallHistory()).outcome, HistoryOutcome::kDone);

    // A second object does the reading, so what it gives must have come from the file and not from
    // anything the writer remembers.
    HistoryDatabase reader(File());
    HistoryContents contents;
    ASSERT_EQ(reader.Read(contents).outcome, HistoryOutcome::kDone);
    ASSERT_EQ(contents.results.size(), 2u);
    EXPECT_EQ(contents.results[0].speed, 12);
    EXPECT_TRUE(contents.results[0].judged);
    EXPECT_EQ(contents.results[0].wrongPresses, 3);
    EXPECT_FALSE(contents.results[1].judged);
    EXPECT_EQ(contents.keys['f'].presses, 10);
    EXPECT_EQ(contents.keys['f'].wrong, 2);
    // The extra parentheses are needed: the macro would otherwise take the comma inside the braces
    // as the start of another argument.
    EXPECT_EQ((contents.typedInstead[{'f', 'g'}]), 2);
    EXPECT_EQ((contents.typedInstead[{'j', 'h'}]), 1);
}

TEST_F(HistoryFile, AFileRemovedWhileOpenIsMadeAgainByTheNextWrite) {
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    // SQLite may keep a write-ahead log and its index beside the file, and these go too. Removing
    // a name that does not exist is no error, so the loop works whichever of the three are there.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(File().string() + suffix);
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    // Two rows and not four: the first write's rows went with the removed file. A connection kept
    // on the old file could report success while writing to something that no longer has a name.
    EXPECT_EQ(Results().size(), 2u) << "the second write went into a file no one can find";
}

TEST_F(HistoryFile, ReadingAHistoryNotYetWrittenMakesNoFile) {
    HistoryDatabase db(File());
    HistoryContents contents;
    // Having no history yet is an ordinary state, so the read succeeds with nothing in it. Opening
    // a database the usual way would create the file, which the last check rules out.
    EXPECT_EQ(db.Read(contents).outcome, HistoryOutcome::kDone);
    EXPECT_TRUE(contents.results.empty());
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(HistoryFile, AFirstVersionFileIsBroughtUpToDateKeepingItsRows) {
    {
        // The old file is finished and its connection closed at the end of this block, before
        // HistoryDatabase opens it. It gets one result and one wrong key, 97 for a and 115 for s.
        OtherConnection first(File());
        ASSERT_EQ(progress::CreateFirstVersion(first.get()), SQLITE_OK);
        ASSERT_EQ(
            first.Run(
                "INSERT INTO results(at_ms, activity, rows, use_shift, characters,"
                " elapsed_ms, speed, right_presses, wrong_presses)"
                " VALUES(1, 3, '1000', 0, 14, 30000, 6, 15, 2);"
                "INSERT INTO wrong_keys(at_ms, activity, expected, typed) VALUES(1, 3, 97, 115)"),
            SQLITE_OK);
    }
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);

    EXPECT_EQ(Query(File(), "PRAGMA user_version")[0][0], std::to_string(progress::kSchemaVersion));
    const Rows results = Results();
    // The one old row and the two just written. The old one has the lowest id, so it comes first
    // and must have the same values as before the upgrade.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0],
              (std::vector<std::string>{"3", "1000", "0", "14", "30000", "6", "15", "2"}));
    EXPECT_EQ(Query(File(), "SELECT expected, typed FROM wrong_keys ORDER BY id LIMIT 1"),
              (Rows{{"97", "115"}}));
    HistoryContents contents;
    ASSERT_EQ(db.Read(contents).outcome, HistoryOutcome::kDone);
    EXPECT_EQ((contents.typedInstead[{'a', 's'}]), 1);
}

// The contents to put in place of the history, and words the message must hold. Most cases use the
// default wording; a sound database belonging to something else is described differently.
struct DamagedCase {
    const char* name;
    std::string bytes;
    const char* saying = "was damaged";
};

std::string SomeoneElsesDatabase(const fs::path& scratch) {
    {
        OtherConnection other(scratch);
        other.Run("CREATE TABLE recipes(name TEXT); INSERT INTO recipes VALUES('soup')");
    }
    // Read after the block above has closed the connection, so the bytes are those of a finished
    // database.
    return Bytes(scratch);
}

TEST_F(HistoryFile, ADamagedFileIsMovedAsideWholeAndANewOneStarted) {
    std::string random(50'000, '\0');
    // A formula in place of a random source gives the same bytes on every run, starting 13, 151,
    // so a failure can be repeated.
    for (std::size_t i = 0; i < random.size(); ++i)
        random[i] = static_cast<char>((i * 7919 + 13) % 251);
    // The last case starts with the 16 bytes that open every SQLite file, so looking at the header
    // alone would accept it. The closing zero byte is added as a separate string because a literal
    // turned into a std::string stops at its first zero.
    const DamagedCase cases[] = {
        {"random bytes", random},
        {"zeros", std::string(65'536, '\0')},
        {"a database of another program", SomeoneElsesDatabase(folder_.File("other.db")),
         "is not a Plinkety history"},
        {"a history header followed by rubbish", "SQLite format 3" + std::string(1, '\0') + random},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the history and whatever an earlier case moved aside. All cases share one day, so
        // a leftover would take the expected name and the next file would get a numbered one.
        for (const auto& entry : fs::directory_iterator(folder_.path())) {
            if (entry.path().filename().string().rfind("progress.sqlite", 0) == 0)
                fs::remove(entry.path());
        }
        WriteBytes(File(), c.bytes);

        HistoryDatabase db(File());
        const progress::HistoryProblem problem = db.Write(SmallHistory());
        // The write itself succeeds, into a new file. What happened to the old one is told by
        // movedTo and the message, so a caller that looks at the outcome alone would miss it.
        EXPECT_EQ(problem.outcome, HistoryOutcome::kDone) << problem.message;
        const fs::path aside =
            folder_.File("progress.sqlite.damaged-" + progress::LocalDay(kMonday));
        EXPECT_EQ(problem.movedTo, aside.string());
        EXPECT_TRUE(Bytes(aside) == c.bytes) << "the damaged file must be kept as it was";
        EXPECT_NE(problem.message.find(c.saying), std::string::npos) << problem.message;
        EXPECT_NE(problem.message.find(aside.string()), std::string::npos) << problem.message;
        EXPECT_EQ(Results().size(), 2u) << "the new file holds what was to be written";
    }
}

TEST_F(HistoryFile, AFileWithOneBadPageKeepsEveryRowThatCanStillBeRead) {
    constexpr int kRows = 1000;
    {
        HistoryDatabase db(File());
        ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
        // Fills ids 3 to 1000 behind the two rows already written, so the ids run without a gap
        // and the table spreads over many pages.
        OtherConnection other(File());
        // Each row marked in its own text, so the page that holds row 700 can be found.
        ASSERT_EQ(other.Run("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n"
                            " WHERE i < " +
                            std::to_string(kRows) +
                            ") INSERT INTO results(id, at_ms, activity, rows, use_shift,"
                            " characters, elapsed_ms, speed, right_presses, wrong_presses)"
                            " SELECT i, " +
                            std::to_string(kMonday) +
                            " + i, 2, printf('M%05d', i), 0, 20, 30000, i % 40, 20, 1 FROM n"),
                  SQLITE_OK);
    }  // the last connection puts the write-ahead log into the file
    std::string bytes = Bytes(File());
    const std::size_t page = std::stoul(Query(File(), "PRAGMA page_size")[0][0]);
    const std::size_t at = bytes.find("M00700");
    ASSERT_NE(at, std::string::npos);
    // Rounds down to the start of the page: with pages of 4096 bytes, an offset of 30000 gives 7 *
    // 4096 = 28672. The whole page is then overwritten, its header included, so none of its rows
    // can be read.
    const std::size_t start = at / page * page;
    for (std::size_t i = start; i < start + page; ++i) bytes[i] = static_cast<char>(0xA5);
    WriteBytes(File(), bytes);

    HistoryDatabase db(File());
    HistoryContents contents;
    // Here it is a read that meets the damage, so reading too must move the file aside and build a
    // new one.
    const progress::HistoryProblem problem = db.Read(contents);
    EXPECT_EQ(problem.outcome, HistoryOutcome::kDone) << problem.message;
    ASSERT_FALSE(problem.movedTo.empty());
    EXPECT_TRUE(Bytes(problem.movedTo) == bytes) << "the damaged file must be kept as it was";
    EXPECT_NE(problem.message.find("was damaged"), std::string::npos) << problem.message;
    EXPECT_NE(problem.message.find("could still be read were copied"), std::string::npos)
        << problem.message;

    // Asks for the first rows, the last one, row 700 and its two neighbours. Finding 699 and 701
    // gone as well shows that the loss is the page's, and finding 1000 shows that copying went on
    // past it.
    const Rows kept = Query(File(), "SELECT id FROM results WHERE id IN (1, 2, 3, 699, 701, " +
                                        std::to_string(kRows) + ") OR rows = 'M00700' ORDER BY id");
    EXPECT_EQ(kept, (Rows{{"1"}, {"2"}, {"3"}, {std::to_string(kRows)}}))
        << "rows before and after the bad page are kept, and only the page's own are lost";
    const int left = std::stoi(Query(File(), "SELECT count(*) FROM results")[0][0]);
    // The bound takes a row to need at least 20 bytes. With pages of 4096 bytes that allows 204
    // lost rows, so more than 796 must be left.
    EXPECT_GT(left, kRows - static_cast<int>(page) / 20) << "at most a page of rows is lost";
    EXPECT_EQ(Query(File(), "SELECT count(*) FROM wrong_keys")[0][0], "3");
    EXPECT_EQ(Query(File(), "SELECT sum(results) FROM day_results")[0][0], std::to_string(left))
        << "the summaries are those of the rows kept";
    EXPECT_FALSE(contents.results.empty()) << "the report shows what was kept";
}

TEST_F(HistoryFile, AHealthyFileOfOurOwnTablesIsNeverMovedAside) {
    {
        OtherConnection first(File());
        ASSERT_EQ(progress::CreateFirstVersion(first.get()), SQLITE_OK);
        ASSERT_EQ(first.Run("PRAGMA user_version = 0"), SQLITE_OK);  // as if caught half made
    }
    // Taken once the other connection is closed, so any difference found later was made by the
    // write under test.
    const std::string before = Bytes(File());
    HistoryDatabase db(File());
    const progress::HistoryProblem problem = db.Write(SmallHistory());
    // The tables are the program's own but the version number does not fit them. Such a file may
    // hold good rows, so the write gives up and neither changes the file nor moves it.
    EXPECT_NE(problem.outcome, HistoryOutcome::kDone);
    EXPECT_TRUE(problem.movedTo.empty()) << problem.message;
    EXPECT_NE(problem.message.find("left as it is"), std::string::npos) << problem.message;
    EXPECT_TRUE(Bytes(File()) == before);
}

TEST_F(HistoryFile, ASecondDamagedFileOnTheSameDayKeepsTheFirst) {
    const fs::path aside = folder_.File("progress.sqlite.damaged-" + progress::LocalDay(kMonday));
    WriteBytes(aside, "the first");
    WriteBytes(File(), std::string(4096, 'x'));
    HistoryDatabase db(File());
    // The plain name is taken by the file put there above, so the newly damaged one gets -2.
    // Moving it onto the taken name would destroy the first copy.
    EXPECT_EQ(db.Write(SmallHistory()).movedTo, aside.string() + "-2");
    EXPECT_EQ(Bytes(aside), "the first");
}

TEST_F(HistoryFile, AFileOfANewerPlinketyIsLeftAsItIs) {
    {
        OtherConnection newer(File());
        // This table lacks the columns of a real history, yet the answer must be kNewer. The
        // version therefore has to be judged before the shape of the tables, or a newer file would
        // be moved aside as a foreign one.
        newer.Run("CREATE TABLE results(x); PRAGMA user_version = 99");
    }
    const std::string before = Bytes(File());
    HistoryDatabase db(File());
    const progress::HistoryProblem problem = db.Write(SmallHistory());
    EXPECT_EQ(problem.outcome, HistoryOutcome::kNewer);
    EXPECT_NE(problem.message.find("newer Plinkety"), std::string::npos);
    EXPECT_TRUE(Bytes(File()) == before) << "the newer file was changed";
}

// A file may hold any SQL: a trigger that never ends, or a view in the place of a table.
TEST_F(HistoryFile, NoSqlInTheFileRunsInsideTheProgramsWrites) {
    {
        HistoryDatabase first(File());
        ASSERT_EQ(first.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    }
    {
        // The trigger is added to a genuine history. Its recursive query has no limit, so a single
        // insert that fired it would never return.
        OtherConnection other(File());
        ASSERT_EQ(
            other.Run(
                "CREATE TABLE spill(x);"
                "CREATE TRIGGER endless AFTER INSERT ON results BEGIN"
                " INSERT INTO spill WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c)"
                " SELECT x FROM c; END"),
            SQLITE_OK);
    }
    HistoryDatabase db(File());
    EXPECT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    EXPECT_EQ(Results().size(), 4u);
    // Four results show that the second write went in, and an empty spill table shows that the
    // trigger did not fire for it.
    EXPECT_EQ(Query(File(), "SELECT count(*) FROM spill")[0][0], "0");
}

TEST_F(HistoryFile, AViewInThePlaceOfATableIsNoHistory) {
    {
        OtherConnection other(File());
        // The view offers every column under the right name, and the version number is a known
        // one. Only the kind of object gives it away, so checking names and columns would not be
        // enough.
        ASSERT_EQ(other.Run("CREATE TABLE base(x);"
                            "CREATE VIEW results AS SELECT 1 AS at_ms, 2 AS activity, '' AS rows, "
                            "0 AS use_shift,"
                            " 0 AS characters, 0 AS elapsed_ms, 0 AS speed, 0 AS right_presses, 0 "
                            "AS wrong_presses;"
                            "CREATE TABLE wrong_keys(at_ms, activity, expected, typed);"
                            "CREATE TABLE key_presses(day, activity, expected, presses, wrong);"
                            "PRAGMA user_version = 2"),
                  SQLITE_OK);
    }
    HistoryDatabase db(File());
    const progress::HistoryProblem problem = db.Write(SmallHistory());
    EXPECT_EQ(problem.outcome, HistoryOutcome::kDone) << problem.message;
    EXPECT_FALSE(problem.movedTo.empty()) << "moved aside as not a history of ours";
    EXPECT_EQ(Results().size(), 2u);
}

TEST_F(HistoryFile, AFolderInThePlaceOfTheFileIsReportedAndLeftAlone) {
    fs::create_directory(File());
    HistoryDatabase db(File());
    const progress::HistoryProblem problem = db.Write(SmallHistory());
    // Unlike a damaged file, a folder is not moved aside to make room. Writing and reading both
    // report the same outcome, and the message names the path so the user can find what is in the
    // way.
    EXPECT_EQ(problem.outcome, HistoryOutcome::kCannotWrite);
    EXPECT_NE(problem.message.find(File().string()), std::string::npos) << problem.message;
    HistoryContents contents;
    EXPECT_EQ(db.Read(contents).outcome, HistoryOutcome::kCannotWrite);
    EXPECT_TRUE(fs::is_directory(File()));
}

TEST_F(HistoryFile, AFileLockedByAnotherPlinketyIsWrittenOnceItIsFree) {
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    OtherConnection other(File());
    // Holds the write lock until the ROLLBACK below, as another running copy would in the middle
    // of a write.
    ASSERT_EQ(other.Run("BEGIN EXCLUSIVE"), SQLITE_OK);

    const progress::HistoryProblem problem = db.Write(SmallHistory());
    EXPECT_EQ(problem.outcome, HistoryOutcome::kLocked);
    EXPECT_NE(problem.message.find("in use by another program"), std::string::npos)
        << problem.message;

    ASSERT_EQ(other.Run("ROLLBACK"), SQLITE_OK);
    // The same object is used again, so a refused write must not leave it stuck in a transaction.
    // Two rows from the first write and two from this one make four; any more would have come from
    // the refused one.
    EXPECT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    EXPECT_EQ(Results().size(), 4u) << "the locked write left nothing half done";
}

TEST_F(HistoryFile, AFullDiskLeavesTheFileAsItWasUntilThereIsRoomAgain) {
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(SmallHistory()).outcome, HistoryOutcome::kDone);
    HeldHistory big = SmallHistory();
    // Far more than the limit below allows: even at four bytes a row, 20,000 rows come to 80,000
    // bytes against 65,536.
    for (int i = 0; i < 20'000; ++i) big.wrongKeys.push_back({kMonday + i, 3, 'k', 'l'});
    {
        // The limit lasts as long as this object, so room returns at the closing brace.
        const FileSizeLimit full(64 * 1024);
        const progress::HistoryProblem problem = db.Write(big);
        EXPECT_NE(problem.outcome, HistoryOutcome::kDone);
        EXPECT_NE(problem.message.find(File().string()), std::string::npos) << problem.message;
    }
    EXPECT_EQ(Query(File(), "PRAGMA integrity_check")[0][0], "ok");
    // The failed write carried two results as well as the wrong keys. Still having just two shows
    // that all of it was undone together, not only the part that did not fit.
    EXPECT_EQ(Results().size(), 2u);
    EXPECT_EQ(db.Write(big).outcome, HistoryOutcome::kDone);
    // 3 from the first write, then 3 and 20,000 from the big one; the failed try adds none.
    EXPECT_EQ(Query(File(), "SELECT count(*) FROM wrong_keys")[0][0], "20006");
}

}  // namespace

namespace {

TEST_F(HistoryFile, ASecondVersionFileGainsTheKeyTimesKeepingItsPresses) {
    {
        OtherConnection second(File());
        // A second-version file is the first version with a key_presses table added, here without
        // the timed and timed_ms columns.
        ASSERT_EQ(progress::CreateFirstVersion(second.get()), SQLITE_OK);
        ASSERT_EQ(second.Run("CREATE TABLE key_presses(day TEXT NOT NULL, activity INTEGER NOT "
                             "NULL, expected INTEGER NOT NULL, presses INTEGER NOT NULL, wrong "
                             "INTEGER NOT NULL, PRIMARY KEY(day, activity, expected)) WITHOUT "
                             "ROWID;"
                             "INSERT INTO key_presses VALUES('2026-12-24', 2, 102, 7, 1);"
                             "PRAGMA user_version = 2"),
                  SQLITE_OK);
    }
    HeldHistory held;
    // Presses, wrong, timed and timed_ms, in that order. The day, activity and key match the old
    // row, so this tally must be added to it: 7 + 3 presses, 1 + 0 wrong.
    held.tallies[{"2026-12-24", 2, 'f'}] = {3, 0, 2, 700};
    HistoryDatabase db(File());
    ASSERT_EQ(db.Write(held).outcome, HistoryOutcome::kDone);

    EXPECT_EQ(Query(File(), "PRAGMA user_version")[0][0], std::to_string(progress::kSchemaVersion));
    EXPECT_EQ(Query(File(), "SELECT presses, wrong, timed, timed_ms FROM key_presses"),
              (Rows{{"10", "1", "2", "700"}}))
        << "the old presses kept, the times added to them";
    HistoryContents contents;
    ASSERT_EQ(db.Read(contents).outcome, HistoryOutcome::kDone);
    EXPECT_EQ(contents.keys['f'].timed, 2);
    EXPECT_EQ(contents.keys['f'].timedMs, 700);
}

}  // namespace
