/*
 * Query opens and closes a read-only connection per call, so it never creates a missing file,
 * while OtherConnection keeps one writable connection for its lifetime.
 */
#include "tests/progress/sqlite_query.h"

#include <gtest/gtest.h>

Rows Query(const std::filesystem::path& file, const std::string& sql) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
        // SQLite usually hands back a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    // A failed prepare leaves the statement null, so no rows are read.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            const unsigned char* text = sqlite3_column_text(statement, c);
            row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(row);
    }
    // Finalized first, since sqlite3_close refuses a connection with live statements.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

OtherConnection::OtherConnection(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << "cannot open " << file;
}

OtherConnection::~OtherConnection() {
    sqlite3_close(db_);
}

// Hands back SQLite's result code without failing the test, leaving the caller to judge it.
int OtherConnection::Run(const std::string& sql) {
    return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
}
