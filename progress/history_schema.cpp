#include "progress/history_schema.h"

#include <sqlite3.h>

#include <string>

#include "progress/history_database.h"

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

const char* const kSteps[] = {kVersion1, kVersion2, kVersion3, kVersion4};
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
    "SELECT activity, expected, typed, times FROM wrong_key_totals LIMIT 0;";

int ReadInt(sqlite3* db, const char* sql, int& value) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

// The version is read again inside the transaction: a second Plinkety may have just made
// the tables.
int Upgrade(sqlite3* db) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    int from = 0;
    rc = ReadInt(db, "PRAGMA user_version", from);
    for (int version = from; version < kSchemaVersion && rc == SQLITE_OK; ++version) {
        rc = sqlite3_exec(db, kSteps[version], nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        const std::string set = "PRAGMA user_version = " + std::to_string(kSchemaVersion);
        rc = sqlite3_exec(db, set.c_str(), nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace

int PrepareSchema(sqlite3* db) {
    int version = 0;
    int rc = ReadInt(db, "PRAGMA user_version", version);
    if (rc != SQLITE_OK) return rc;
    if (version > kSchemaVersion) return kNewerSchema;
    if (version < 0) return SQLITE_NOTADB;
    if (version == 0) {
        int tables = 0;
        rc = ReadInt(db, "SELECT count(*) FROM sqlite_master", tables);
        if (rc != SQLITE_OK) return rc;
        if (tables > 0) return SQLITE_NOTADB;  // someone else's database
    }
    if (version < kSchemaVersion) {
        rc = Upgrade(db);
        if (rc == SQLITE_ERROR) return SQLITE_NOTADB;  // its tables are not the ones we made
        if (rc != SQLITE_OK) return rc;
    }
    rc = sqlite3_exec(db, kShapeCheck, nullptr, nullptr, nullptr);
    if (rc == SQLITE_ERROR) return SQLITE_NOTADB;  // a table or column is missing
    return rc;
}

int CreateFirstVersion(sqlite3* db) {
    int rc = sqlite3_exec(db, kVersion1, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA user_version = 1", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace progress
