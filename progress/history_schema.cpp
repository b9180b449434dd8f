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

const char* const kSteps[] = {kVersion1, kVersion2, kVersion3};
static_assert(sizeof kSteps / sizeof kSteps[0] == kSchemaVersion);

// Fails unless every column the program reads and writes is there.
const char* const kShapeCheck =
    "SELECT at_ms, activity, rows, use_shift, characters, elapsed_ms, speed, right_presses,"
    " wrong_presses FROM results LIMIT 0;"
    "SELECT at_ms, activity, expected, typed FROM wrong_keys LIMIT 0;"
    "SELECT day, activity, expected, presses, wrong, timed, timed_ms FROM key_presses LIMIT 0;";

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
