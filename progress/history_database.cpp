#include "progress/history_database.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <system_error>

#include "progress/history_clock.h"
#include "progress/history_rescue.h"
#include "progress/history_schema.h"
#include "progress/history_summaries.h"
#include "progress/sql_statement.h"
#include "progress/sqlite_library.h"

namespace progress {

namespace {

// Long enough for a second Plinkety to finish its own short write; short enough that a file
// held open elsewhere never keeps a child waiting.

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return rc == kNotAHistory || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string RowsText(const FinishedResult& result) {
    std::string rows;
    for (int16_t row : result.rows) rows += row == 1 ? '1' : '0';
    return rows;
}

int WriteResults(sqlite3* db, const std::vector<ResultRecord>& results) {
    Statement insert(db,
                     "INSERT INTO results(at_ms, activity, rows, use_shift, characters,"
                     " elapsed_ms, speed, right_presses, wrong_presses)"
                     " VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const ResultRecord& record : results) {
        const FinishedResult& r = record.result;
        insert.Bind(1, record.atMs);
        insert.Bind(2, r.mode);
        insert.Bind(3, RowsText(r));
        insert.Bind(4, r.useShift);
        insert.Bind(5, r.characters);
        insert.Bind(6, r.elapsedMs);
        insert.Bind(7, r.shownSpeed);
        if (r.judged) {
            insert.Bind(8, record.rightPresses);
            insert.Bind(9, record.wrongPresses);
        } else {  // an attempt judges no key
            insert.BindNull(8);
            insert.BindNull(9);
        }
        if (const int rc = insert.Run(); rc != SQLITE_OK) return rc;
    }
    return insert.rc();
}

int WriteWrongKeys(sqlite3* db, const std::vector<WrongKeyRecord>& keys) {
    Statement insert(db,
                     "INSERT INTO wrong_keys(at_ms, activity, expected, typed) VALUES(?, ?, ?, ?)");
    for (const WrongKeyRecord& key : keys) {
        insert.Bind(1, key.atMs);
        insert.Bind(2, key.mode);
        insert.Bind(3, key.expected);
        insert.Bind(4, key.typed);
        if (const int rc = insert.Run(); rc != SQLITE_OK) return rc;
    }
    return insert.rc();
}

int WriteTallies(sqlite3* db, const std::map<KeyTallyKey, KeyTally>& tallies) {
    Statement upsert(db,
                     "INSERT INTO key_presses(day, activity, expected, presses, wrong, timed,"
                     " timed_ms) VALUES(?, ?, ?, ?, ?, ?, ?)"
                     " ON CONFLICT(day, activity, expected) DO UPDATE SET"
                     " presses = presses + excluded.presses, wrong = wrong + excluded.wrong,"
                     " timed = timed + excluded.timed, timed_ms = timed_ms + excluded.timed_ms");
    for (const auto& [key, tally] : tallies) {
        upsert.Bind(1, key.day);
        upsert.Bind(2, key.mode);
        upsert.Bind(3, key.expected);
        upsert.Bind(4, tally.presses);
        upsert.Bind(5, tally.wrong);
        upsert.Bind(6, tally.timed);
        upsert.Bind(7, tally.timedMs);
        if (const int rc = upsert.Run(); rc != SQLITE_OK) return rc;
    }
    return upsert.rc();
}

// A batch written once: its id goes in with its rows, and a batch whose id is already there
// is left out, so a pending file merged twice adds nothing the second time.
int NoteBatch(sqlite3* db, const std::string& batchId, bool& already) {
    already = false;
    if (batchId.empty()) return SQLITE_OK;
    Statement seen(db, "SELECT 1 FROM merged_batches WHERE id = ?");
    if (seen.rc() != SQLITE_OK) return seen.rc();
    seen.Bind(1, batchId);
    const int step = Sqlite().step(seen.get());
    if (step == SQLITE_ROW) {
        already = true;
        return SQLITE_OK;
    }
    if (step != SQLITE_DONE) return step;
    Statement insert(db, "INSERT INTO merged_batches(id) VALUES(?)");
    insert.Bind(1, batchId);
    return insert.Run();
}

int WriteAll(sqlite3* db, const HeldHistory& held, const std::string& batchId) {
    int rc = Sqlite().exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    bool already = false;
    rc = NoteBatch(db, batchId, already);
    if (rc == SQLITE_OK && already) return Sqlite().exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = WriteResults(db, held.results);
    if (rc == SQLITE_OK) rc = WriteWrongKeys(db, held.wrongKeys);
    if (rc == SQLITE_OK) rc = WriteTallies(db, held.tallies);
    if (rc == SQLITE_OK) rc = WriteSummaries(db, held);
    if (rc == SQLITE_OK) rc = Sqlite().exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Sqlite().exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

int ReadResults(sqlite3* db, HistoryContents& contents) {
    // The last ones written, found by the row id without reading the rest.
    Statement select(db,
                     "SELECT at_ms, activity, speed, right_presses, wrong_presses FROM"
                     " (SELECT * FROM results ORDER BY id DESC LIMIT ?) ORDER BY at_ms, id");
    select.Bind(1, static_cast<std::int64_t>(kRecentResults));
    if (select.rc() != SQLITE_OK) return select.rc();
    int rc;
    while ((rc = Sqlite().step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        StoredResult result;
        result.atMs = Sqlite().column_int64(s, 0);
        result.mode = static_cast<int16_t>(Sqlite().column_int(s, 1));
        result.speed = Sqlite().column_int(s, 2);
        result.judged = Sqlite().column_type(s, 3) != SQLITE_NULL;
        result.rightPresses = Sqlite().column_int(s, 3);
        result.wrongPresses = Sqlite().column_int(s, 4);
        contents.results.push_back(result);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ReadDays(sqlite3* db, HistoryContents& contents) {
    Statement select(db,
                     "SELECT day, activity, results, speed_sum, best_speed, best_at_ms,"
                     " latest_speed, latest_at_ms, right_presses, wrong_presses FROM day_results"
                     " ORDER BY day, activity");
    if (select.rc() != SQLITE_OK) return select.rc();
    int rc;
    while ((rc = Sqlite().step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        DayOfResults day;
        day.day = Sqlite().column_int(s, 0);
        day.mode = static_cast<int16_t>(Sqlite().column_int(s, 1));
        day.results = Sqlite().column_int(s, 2);
        day.speedSum = Sqlite().column_int64(s, 3);
        day.bestSpeed = Sqlite().column_int(s, 4);
        day.bestAtMs = Sqlite().column_int64(s, 5);
        day.latestSpeed = Sqlite().column_int(s, 6);
        day.latestAtMs = Sqlite().column_int64(s, 7);
        day.rightPresses = Sqlite().column_int64(s, 8);
        day.wrongPresses = Sqlite().column_int64(s, 9);
        if (day.results > 0) contents.days.push_back(day);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ReadKeys(sqlite3* db, HistoryContents& contents) {
    Statement select(db,
                     "SELECT expected, sum(presses), sum(wrong), sum(timed), sum(timed_ms)"
                     " FROM key_totals GROUP BY expected");
    if (select.rc() != SQLITE_OK) return select.rc();
    int rc;
    while ((rc = Sqlite().step(select.get())) == SQLITE_ROW) {
        KeyTally& tally = contents.keys[Sqlite().column_int(select.get(), 0)];
        tally.presses += Sqlite().column_int(select.get(), 1);
        tally.wrong += Sqlite().column_int(select.get(), 2);
        tally.timed += Sqlite().column_int(select.get(), 3);
        tally.timedMs += Sqlite().column_int64(select.get(), 4);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ReadTypedInstead(sqlite3* db, HistoryContents& contents) {
    Statement select(
        db, "SELECT expected, typed, sum(times) FROM wrong_key_totals GROUP BY expected, typed");
    if (select.rc() != SQLITE_OK) return select.rc();
    int rc;
    while ((rc = Sqlite().step(select.get())) == SQLITE_ROW) {
        const int expected = Sqlite().column_int(select.get(), 0);
        const int typed = Sqlite().column_int(select.get(), 1);
        contents.typedInstead[{expected, typed}] += Sqlite().column_int(select.get(), 2);
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ReadAll(sqlite3* db, HistoryContents& contents) {
    // One read transaction, so the three reads agree with each other.
    int rc = Sqlite().exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    HistoryContents read;
    rc = ReadResults(db, read);
    if (rc == SQLITE_OK) rc = ReadDays(db, read);
    if (rc == SQLITE_OK) rc = ReadKeys(db, read);
    if (rc == SQLITE_OK) rc = ReadTypedInstead(db, read);
    Sqlite().exec(db, rc == SQLITE_OK ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) contents = std::move(read);
    return rc;
}

// A history file comes from the disk and may hold anything SQLite can: a trigger or a view
// there could run endless work inside our own statements. The program's schema has neither,
// so both are switched off, and any one statement that runs past a few seconds is stopped.
constexpr auto kLongestStatement = std::chrono::seconds(5);

int StopWhenLate(void* deadline) {
    return std::chrono::steady_clock::now() >
           *static_cast<std::chrono::steady_clock::time_point*>(deadline);
}

void Harden(sqlite3* db) {
    Sqlite().db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    Sqlite().db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    Sqlite().db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    Sqlite().db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

}  // namespace

HistoryDatabase::HistoryDatabase(std::filesystem::path file) : file_(std::move(file)) {}

void HistoryDatabase::WaitForLocks(int ms) {
    busyTimeoutMs_ = ms;
    if (db_) Sqlite().busy_timeout(db_, ms);
}

HistoryDatabase::~HistoryDatabase() {
    Close();
}

void HistoryDatabase::Close() {
    if (db_) Sqlite().close_v2(db_);  // only an open connection needs the library
    db_ = nullptr;
}

// SQLite makes the write-ahead log and its index with the file's own permissions, so a file
// read while it was read-only leaves them read-only, and once the file may be written again
// every write still fails. They take the file's permissions again; nothing is removed.
void HistoryDatabase::MatchSideFilesToTheFile() {
    if (::access(file_.c_str(), W_OK) != 0) return;
    std::error_code error;
    const std::filesystem::perms mode = std::filesystem::status(file_, error).permissions();
    if (error) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string side = file_.string() + suffix;
        if (::access(side.c_str(), F_OK) == 0 && ::access(side.c_str(), W_OK) != 0) {
            std::filesystem::permissions(side, mode, error);
        }
    }
}

HistoryProblem HistoryDatabase::Open(bool create) {
    if (db_) return {};
    std::error_code error;
    // A folder, a pipe or a device under the file's name: SQLite would block reading a pipe.
    if (std::filesystem::exists(file_, error) && !std::filesystem::is_regular_file(file_, error)) {
        return {HistoryOutcome::kCannotWrite,
                "The progress file \"" + file_.string() + "\" is not a file.",
                {}};
    }
    // Without SQLite the results stay held for the run, as with a file that cannot be written.
    std::string missing;
    if (!LoadSqliteLibrary(missing)) {
        return {HistoryOutcome::kCannotWrite,
                "The progress file \"" + file_.string() + "\" cannot be written (" + missing + ").",
                {}};
    }
    if (create) {
        std::filesystem::create_directories(file_.parent_path(), error);
        MatchSideFilesToTheFile();
    }
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = Sqlite().open_v2(file_.c_str(), &db_, flags, nullptr);
    if (rc == SQLITE_OK) {
        Sqlite().extended_result_codes(db_, 1);
        Sqlite().busy_timeout(db_, busyTimeoutMs_);
        Harden(db_);
        Sqlite().progress_handler(db_, 1000, StopWhenLate, &deadline_);
        rc = PrepareSchema(db_);
    }
    if (rc == SQLITE_OK) {
        // After the schema is known to be ours, so a file left alone stays byte for byte as it
        // was. A commit then costs no flush to the disk; a power cut can lose the last results
        // but never damages the file.
        Sqlite().exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
        Sqlite().exec(db_, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        opened_ = Identity();
        return {};
    }
    Close();
    return Problem(rc);
}

HistoryDatabase::FileIdentity HistoryDatabase::Identity() const {
    struct stat status {};
    if (::stat(file_.c_str(), &status) != 0) return {};
    return {status.st_dev, status.st_ino};
}

bool HistoryDatabase::StillTheOpenedFile() const {
    const FileIdentity now = Identity();
    return now.inode != 0 && now.device == opened_.device && now.inode == opened_.inode;
}

HistoryProblem HistoryDatabase::Attempt(bool create, const std::function<int(sqlite3*)>& work) {
    // A file that was read-only when it was opened stays so for that connection, though it
    // may be writable by now: a write opens it afresh.
    if (create && db_ && Sqlite().db_readonly(db_, "main") == 1) Close();
    // A file removed or replaced while the run had it open: writing on would go into a file
    // no one can find again.
    if (db_ && !StillTheOpenedFile()) Close();
    deadline_ = std::chrono::steady_clock::now() + kLongestStatement;
    HistoryProblem problem = Open(create);
    if (problem.movedTo.empty()) {
        if (problem.outcome != HistoryOutcome::kDone) return problem;
        const int rc = work(db_);
        if (rc == SQLITE_OK) return {};
        Close();  // reopened next time, in case the connection is left in a bad state
        problem = Problem(rc);
        if (problem.movedTo.empty()) return problem;
    }
    return StartAgain(create, work, problem);
}

// The damaged file is out of the way: what can still be read of it goes into a new history,
// which a write then goes on with; a read with nothing to bring across finds an empty history.
HistoryProblem HistoryDatabase::StartAgain(bool create, const std::function<int(sqlite3*)>& work,
                                           const HistoryProblem& aside) {
    const std::string movedTo = aside.movedTo;
    const RescuedRows rescued = aside.notAHistory ? RescuedRows{} : ReadRescuable(movedTo);
    std::string said = "The progress file \"" + file_.string() + "\"" +
                       (aside.notAHistory ? " is not a Plinkety history" : " was damaged") +
                       "; it was kept as \"" + movedTo + "\" and a new one was started.";
    if (!create && rescued.Empty()) return {HistoryOutcome::kDone, said, movedTo};
    HistoryProblem problem = Open(true);
    if (problem.outcome == HistoryOutcome::kDone && problem.movedTo.empty()) {
        int rc = rescued.Empty() ? SQLITE_OK : WriteRescued(db_, rescued);
        if (rc == SQLITE_OK && rescued.results() > 0) {
            said += " The " + std::to_string(rescued.results()) +
                    (rescued.results() == 1 ? " result that could still be read was"
                                            : " results that could still be read were") +
                    " copied into it.";
        }
        if (rc == SQLITE_OK) rc = work(db_);
        if (rc != SQLITE_OK) {
            Close();
            problem = Problem(rc);
        }
    }
    problem.message = problem.message.empty() ? said : said + " " + problem.message;
    problem.movedTo = movedTo;
    return problem;
}

HistoryProblem HistoryDatabase::Problem(int rc) {
    const std::string name = '"' + file_.string() + '"';
    const std::string detail = rc < 0 ? "" : std::string(" (") + Sqlite().errstr(rc) + ")";
    if (IsDamage(rc)) {
        // A healthy history of ours is never moved aside, whatever a read of it just said.
        Close();
        if (IsHealthyHistory(file_.string())) {
            return {HistoryOutcome::kCannotWrite,
                    "The progress file " + name + " could not be read just now" + detail +
                        "; it is left as it is.",
                    {}};
        }
        const std::string movedTo = MoveAside();
        if (!movedTo.empty()) return {HistoryOutcome::kDone, "", movedTo, rc == kNotAHistory};
        return {
            HistoryOutcome::kCannotWrite,
            "The progress file " + name + " is damaged and could not be moved aside" + detail + ".",
            {}};
    }
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {HistoryOutcome::kLocked,
                    "The progress file " + name + " is in use by another program" + detail + ".",
                    {}};
        case SQLITE_INTERRUPT:
            return {HistoryOutcome::kCannotWrite,
                    "The progress file " + name +
                        " took too long to read or write; it is left as it is.",
                    {}};
        case SQLITE_FULL:
            return {HistoryOutcome::kFull,
                    "The disk that holds " + name + " is full" + detail + ".",
                    {}};
        default:
            break;
    }
    if (rc == kNewerSchema) {
        return {
            HistoryOutcome::kNewer,
            "The progress file " + name + " was written by a newer Plinkety; it is left as it is.",
            {}};
    }
    return {HistoryOutcome::kCannotWrite,
            "The progress file " + name + " cannot be written" + detail + ".",
            {}};
}

// The file and its write-ahead log go aside together, under the same new name, so the
// damaged history is kept whole for whoever wants to look at it.
std::string HistoryDatabase::MoveAside() {
    Close();
    const std::string stem = file_.string() + ".damaged-" + LocalDay(NowMs());
    std::string target = stem;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error) && n < 1000; ++n) {
        target = stem + "-" + std::to_string(n);
    }
    std::filesystem::rename(file_, target, error);
    if (error) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file_.string() + suffix;
        if (std::filesystem::exists(side, error))
            std::filesystem::rename(side, target + suffix, error);
    }
    return target;
}

HistoryProblem HistoryDatabase::Write(const HeldHistory& held, const std::string& batchId) {
    return Attempt(true, [&held, &batchId](sqlite3* db) { return WriteAll(db, held, batchId); });
}

HistoryProblem HistoryDatabase::Read(HistoryContents& contents) {
    std::error_code error;
    if (!db_ && !std::filesystem::exists(file_, error)) {
        contents = {};
        return {};  // nothing written yet, and reading makes no file
    }
    return Attempt(false, [&contents](sqlite3* db) { return ReadAll(db, contents); });
}

}  // namespace progress
