#include "progress/history_schema.h"

#include <functional>
#include <string>

#include "progress/history_database.h"
#include "progress/sqlite_library.h"

namespace progress {

namespace {

const char* const kVersion1 = R"sql(
CREATE TABLE results(
    id INTEGER PRIMARY KEY,
    at_ms INTEGER NOT NULL,
    activity INTEGER NOT NULL,
    rows TEXT NOT NULL,
    use_shift INTEGER NOT NULL,
    characters INTEGER NOT NULL,
    elapsed_ms INTEGER NOT NULL,
    speed INTEGER NOT NULL,
    right_presses INTEGER,
    wrong_presses INTEGER);
CREATE TABLE wrong_keys(
    id INTEGER PRIMARY KEY,
    at_ms INTEGER NOT NULL,
    activity INTEGER NOT NULL,
    expected INTEGER NOT NULL,
    typed INTEGER NOT NULL);
)sql";

// A first-version file knew no right presses per key, so its keys start uncoloured; their
// wrong presses still count towards what was typed instead.
const char* const kVersion2 = R"sql(
CREATE TABLE key_presses(
    day TEXT NOT NULL,
    activity INTEGER NOT NULL,
    expected INTEGER NOT NULL,
    presses INTEGER NOT NULL,
    wrong INTEGER NOT NULL,
    PRIMARY KEY(day, activity, expected)) WITHOUT ROWID;
CREATE INDEX wrong_keys_by_key ON wrong_keys(expected, typed);
)sql";

// The time to each right press, for the Trouble Keys drill's weights: a key's mean is
// timed_ms / timed. Older rows count no timed presses.
const char* const kVersion3 = R"sql(
ALTER TABLE key_presses ADD COLUMN timed INTEGER NOT NULL DEFAULT 0;
ALTER TABLE key_presses ADD COLUMN timed_ms INTEGER NOT NULL DEFAULT 0;
)sql";

// Summaries kept up to date by each write, so the report reads a row a day and a row a key
// however many years the history holds. They start from the rows an older file already has.
const char* const kVersion4 = R"sql(
CREATE TABLE day_results(
    day INTEGER NOT NULL,
    activity INTEGER NOT NULL,
    results INTEGER NOT NULL,
    speed_sum INTEGER NOT NULL,
    best_speed INTEGER NOT NULL,
    best_at_ms INTEGER NOT NULL,
    latest_speed INTEGER NOT NULL,
    latest_at_ms INTEGER NOT NULL,
    right_presses INTEGER NOT NULL,
    wrong_presses INTEGER NOT NULL,
    PRIMARY KEY(day, activity)) WITHOUT ROWID;
CREATE TABLE day_wrong_keys(
    day INTEGER NOT NULL,
    activity INTEGER NOT NULL,
    expected INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY(day, activity, expected, typed)) WITHOUT ROWID;
CREATE TABLE key_totals(
    activity INTEGER NOT NULL,
    expected INTEGER NOT NULL,
    presses INTEGER NOT NULL,
    wrong INTEGER NOT NULL,
    timed INTEGER NOT NULL,
    timed_ms INTEGER NOT NULL,
    PRIMARY KEY(activity, expected)) WITHOUT ROWID;
CREATE TABLE wrong_key_totals(
    activity INTEGER NOT NULL,
    expected INTEGER NOT NULL,
    typed INTEGER NOT NULL,
    times INTEGER NOT NULL,
    PRIMARY KEY(activity, expected, typed)) WITHOUT ROWID;
)sql";

// The summaries worked out from the rows: when version 4 is made, and after a rescue.
const char* const kSummaryFill = R"sql(
WITH dated AS (
    SELECT CAST(julianday(date(at_ms / 1000, 'unixepoch', 'localtime')) - 2440587.5 AS INTEGER)
               AS day, activity, speed, at_ms, coalesce(right_presses, 0) AS r,
           coalesce(wrong_presses, 0) AS w,
           row_number() OVER (PARTITION BY activity, date(at_ms / 1000, 'unixepoch', 'localtime')
                              ORDER BY speed DESC, at_ms, id) AS fastest,
           row_number() OVER (PARTITION BY activity, date(at_ms / 1000, 'unixepoch', 'localtime')
                              ORDER BY at_ms DESC, id DESC) AS last
    FROM results)
INSERT INTO day_results
    SELECT day, activity, count(*), sum(speed),
           max(CASE WHEN fastest = 1 THEN speed END), max(CASE WHEN fastest = 1 THEN at_ms END),
           max(CASE WHEN last = 1 THEN speed END), max(CASE WHEN last = 1 THEN at_ms END),
           sum(r), sum(w)
    FROM dated GROUP BY day, activity;
INSERT INTO day_wrong_keys
    SELECT CAST(julianday(date(at_ms / 1000, 'unixepoch', 'localtime')) - 2440587.5 AS INTEGER),
           activity, expected, typed, count(*)
    FROM wrong_keys GROUP BY 1, 2, 3, 4;
INSERT INTO key_totals
    SELECT activity, expected, sum(presses), sum(wrong), sum(timed), sum(timed_ms)
    FROM key_presses GROUP BY 1, 2;
INSERT INTO wrong_key_totals
    SELECT activity, expected, typed, count(*) FROM wrong_keys GROUP BY 1, 2, 3;
)sql";

const char* const kSummaryClear =
    "DELETE FROM day_results; DELETE FROM day_wrong_keys; DELETE FROM key_totals;"
    " DELETE FROM wrong_key_totals;";
constexpr int kSummariesVersion = 4;

// The ids of the pending batches merged in, so each is merged once (progress/pending_results.h).
const char* const kVersion5 = R"sql(
CREATE TABLE merged_batches(id TEXT PRIMARY KEY) WITHOUT ROWID;
)sql";

const char* const kSteps[] = {kVersion1, kVersion2, kVersion3, kVersion4, kVersion5};
static_assert(sizeof kSteps / sizeof kSteps[0] == kSchemaVersion);

// Fails unless every column the program reads and writes is there.
const char* const kShapeCheck =
    "SELECT at_ms, activity, rows, use_shift, characters, elapsed_ms, speed, right_presses,"
    " wrong_presses FROM results LIMIT 0;"
    "SELECT at_ms, activity, expected, typed FROM wrong_keys LIMIT 0;"
    "SELECT day, activity, expected, presses, wrong, timed, timed_ms FROM key_presses LIMIT 0;"
    "SELECT day, activity, results, speed_sum, best_speed, best_at_ms, latest_speed,"
    " latest_at_ms, right_presses, wrong_presses FROM day_results LIMIT 0;"
    "SELECT day, activity, expected, typed, times FROM day_wrong_keys LIMIT 0;"
    "SELECT activity, expected, presses, wrong, timed, timed_ms FROM key_totals LIMIT 0;"
    "SELECT activity, expected, typed, times FROM wrong_key_totals LIMIT 0;"
    "SELECT id FROM merged_batches LIMIT 0;";

int ReadInt(sqlite3* db, const char* sql, int& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = Sqlite().prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = Sqlite().step(statement);
        if (rc == SQLITE_ROW) {
            value = Sqlite().column_int(statement, 0);
            rc = SQLITE_OK;
        }
    }
    Sqlite().finalize(statement);
    return rc;
}

std::function<void()>& BetweenTheTwoLooks() {
    static std::function<void()> hook;
    return hook;
}

// The version and whether any table is there, read together inside the caller's transaction,
// so they are of one moment: a second program making the tables in between cannot make a
// new history look like someone else's database.
int Look(sqlite3* db, int& version) {
    int rc = ReadInt(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return rc;
    if (BetweenTheTwoLooks()) BetweenTheTwoLooks()();
    int tables = 0;
    rc = ReadInt(db, "SELECT count(*) FROM sqlite_master", tables);
    if (rc != SQLITE_OK) return rc;
    if (version > kSchemaVersion) return kNewerSchema;
    if (version < 0 || (version == 0 && tables > 0)) return kNotAHistory;
    return SQLITE_OK;
}

int Finish(sqlite3* db, int rc) {
    if (rc == SQLITE_OK) rc = Sqlite().exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Sqlite().exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

// Looked at again once the write lock is held: a second program may have just made the tables.
int Upgrade(sqlite3* db) {
    int rc = Sqlite().exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    int from = 0;
    rc = Look(db, from);
    for (int version = from; version < kSchemaVersion && rc == SQLITE_OK; ++version) {
        rc = Sqlite().exec(db, kSteps[version], nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && from < kSummariesVersion) {
        rc = Sqlite().exec(db, kSummaryFill, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && from < kSchemaVersion) {
        const std::string set = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        rc = Sqlite().exec(db, set.c_str(), nullptr, nullptr, nullptr);
    }
    return Finish(db, rc);
}

}  // namespace

void SetBetweenSchemaLooksForTests(std::function<void()> hook) {
    BetweenTheTwoLooks() = std::move(hook);
}

int PrepareSchema(sqlite3* db) {
    // A read transaction first, so a file that is up to date needs no write lock (it may be
    // read-only), then the write lock only when there is something to make.
    int rc = Sqlite().exec(db, "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    int version = 0;
    rc = Look(db, version);
    Sqlite().exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    if (version < kSchemaVersion) {
        rc = Upgrade(db);
        if (rc == SQLITE_ERROR) return kNotAHistory;  // its tables are not the ones we made
        if (rc != SQLITE_OK) return rc;
    }
    rc = Sqlite().exec(db, kShapeCheck, nullptr, nullptr, nullptr);
    if (rc == SQLITE_ERROR) return kNotAHistory;  // a table or column is missing
    return rc;
}

int RefillSummaries(sqlite3* db) {
    const int rc = Sqlite().exec(db, kSummaryClear, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? Sqlite().exec(db, kSummaryFill, nullptr, nullptr, nullptr) : rc;
}

int CreateFirstVersion(sqlite3* db) {
    int rc = Sqlite().exec(db, kVersion1, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = Sqlite().exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace progress
