/*
 * Carries the readable rows of a damaged history into a new one, by way of memory. ReadRescuable
 * walks each table forwards and then backwards, with one set of keys shared by both walks, and
 * holds the columns as text. WriteRescued inserts them and refills the summaries in a single
 * transaction. The two halves are tied by position: the rows in tables[t] are written with
 * kTables[t].insert. IsHealthyHistory uses the same read-only opening to judge a file first.
 */
#include "progress/history_rescue.h"

#include <set>

#include "progress/history_schema.h"
#include "progress/sql_statement.h"
#include "progress/sqlite_library.h"

namespace progress {

namespace {

// Each table's rows read from both ends; the first column selected is the row's key, so a row
// met from both ends is copied once.
struct TableCopy {
    const char* forward;
    const char* backward;
    const char* insert;  // takes the selected columns after the key
    // Leaves out the leading key: results selects 11 columns, numbered 0 to 10, and this is 10.
    int columns;
};

// The order is that of RescuedRows::tables, whose results() counts entry 0. key_presses has no id,
// so its key is joined from its primary key, as in 2026-12-24:1:97.
const TableCopy kTables[] = {
    {"SELECT id, id, at_ms, activity, rows, use_shift, characters, elapsed_ms, speed,"
     " right_presses, wrong_presses FROM results ORDER BY id",
     "SELECT id, id, at_ms, activity, rows, use_shift, characters, elapsed_ms, speed,"
     " right_presses, wrong_presses FROM results ORDER BY id DESC",
     "INSERT INTO results(id, at_ms, activity, rows, use_shift, characters, elapsed_ms, speed,"
     " right_presses, wrong_presses) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
     10},
    {"SELECT id, id, at_ms, activity, expected, typed FROM wrong_keys ORDER BY id",
     "SELECT id, id, at_ms, activity, expected, typed FROM wrong_keys ORDER BY id DESC",
     "INSERT INTO wrong_keys(id, at_ms, activity, expected, typed) VALUES(?, ?, ?, ?, ?)", 5},
    {"SELECT day || ':' || activity || ':' || expected, day, activity, expected, presses, wrong,"
     " timed, timed_ms FROM key_presses ORDER BY day, activity, expected",
     "SELECT day || ':' || activity || ':' || expected, day, activity, expected, presses, wrong,"
     " timed, timed_ms FROM key_presses ORDER BY day DESC, activity DESC, expected DESC",
     "INSERT INTO key_presses(day, activity, expected, presses, wrong, timed, timed_ms)"
     " VALUES(?, ?, ?, ?, ?, ?, ?)",
     7},
};

// NULL stays distinct from empty text. The text is copied because SQLite's pointer lasts only
// until the statement moves on.
std::optional<std::string> TextOf(sqlite3_stmt* statement, int column) {
    const unsigned char* text = Sqlite().column_text(statement, column);
    if (!text) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text));
}

// Until the end, the first failure, or a row already read from the other end.
void ReadRows(sqlite3* db, const TableCopy& table, const char* sql, std::vector<RescuedRow>& rows,
              std::set<std::string>& seen) {
    Statement select(db, sql);
    if (select.rc() != SQLITE_OK) return;
    // The end of the table and a read error both end the loop, and the rows gathered so far stay.
    // If only row 5 of 9 is unreadable, the forward walk gives 1 to 4 and the backward one 9 to 6.
    while (Sqlite().step(select.get()) == SQLITE_ROW) {
        if (!seen.insert(TextOf(select.get(), 0).value_or("")).second) return;
        RescuedRow row;
        for (int c = 1; c <= table.columns; ++c) row.push_back(TextOf(select.get(), c));
        rows.push_back(std::move(row));
    }
}

// Read-only, and with no trigger or view of the file's own run inside our reads.
sqlite3* OpenReadOnly(const std::string& file) {
    if (!LoadSqliteLibrary()) return nullptr;
    sqlite3* db = nullptr;
    const std::string uri = "file:" + file + "?mode=ro";
    if (Sqlite().open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and it must still be closed.
        Sqlite().close_v2(db);
        return nullptr;
    }
    Sqlite().db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    Sqlite().db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    Sqlite().db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return db;
}

bool OneRowSays(sqlite3* db, const char* sql, const char* expected) {
    Statement select(db, sql);
    return select.rc() == SQLITE_OK && Sqlite().step(select.get()) == SQLITE_ROW &&
           TextOf(select.get(), 0) == std::optional<std::string>(expected);
}

}  // namespace

bool IsHealthyHistory(const std::string& file) {
    sqlite3* db = OpenReadOnly(file);
    if (!db) return false;
    // Only tables that version 1 already had are counted, so an older file can pass before it is
    // upgraded. The count is compared as text.
    const bool healthy =
        OneRowSays(db, "PRAGMA quick_check", "ok") &&
        OneRowSays(db,
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN"
                   " ('results', 'wrong_keys')",
                   "2");
    Sqlite().close_v2(db);
    return healthy;
}

bool RescuedRows::Empty() const {
    for (const auto& rows : tables) {
        if (!rows.empty()) return false;
    }
    return true;
}

RescuedRows ReadRescuable(const std::string& damagedFile) {
    RescuedRows rescued;
    sqlite3* db = OpenReadOnly(damagedFile);
    if (!db) return rescued;
    for (const TableCopy& table : kTables) {
        std::vector<RescuedRow> rows;
        // Fresh for each table, since results and wrong_keys can hold the same ids.
        std::set<std::string> seen;
        ReadRows(db, table, table.forward, rows, seen);
        ReadRows(db, table, table.backward, rows, seen);
        // Added even when nothing was read, so that later tables keep their index.
        rescued.tables.push_back(std::move(rows));
    }
    Sqlite().close_v2(db);
    return rescued;
}

int WriteRescued(sqlite3* history, const RescuedRows& rescued) {
    int rc = Sqlite().exec(history, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return rc;
    for (std::size_t t = 0; t < rescued.tables.size() && rc == SQLITE_OK; ++t) {
        Statement insert(history, kTables[t].insert);
        // A statement that failed to prepare stops the row loop before its first bind.
        rc = insert.rc();
        for (const RescuedRow& row : rescued.tables[t]) {
            if (rc != SQLITE_OK) break;
            for (std::size_t c = 0; c < row.size(); ++c) {
                const int index = static_cast<int>(c) + 1;
                if (row[c]) {
                    // Numbers go in as text; the INTEGER columns turn 1500 back into a number.
                    insert.Bind(index, *row[c]);
                } else {
                    insert.BindNull(index);
                }
            }
            rc = insert.Run();
        }
    }
    // Must follow the inserts, because the summaries are computed from the rows now in the tables.
    if (rc == SQLITE_OK) rc = RefillSummaries(history);
    if (rc == SQLITE_OK) rc = Sqlite().exec(history, "COMMIT", nullptr, nullptr, nullptr);
    // A failed COMMIT can leave the transaction open, so it is rolled back too; the first error is
    // the one returned.
    if (rc != SQLITE_OK) Sqlite().exec(history, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc;
}

}  // namespace progress
