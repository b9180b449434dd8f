// A prepared SQLite statement that binds integers and texts and is finalized on every path,
// for the history's reads and writes. Nothing else.
#pragma once

#include <cstdint>
#include <string>

#include "progress/sqlite_library.h"

namespace progress {

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = Sqlite().prepare_v2(db, sql, -1, &s_, nullptr);
    }
    ~Statement() { Sqlite().finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return s_; }
    void Bind(int index, std::int64_t value) { Sqlite().bind_int64(s_, index, value); }
    void Bind(int index, const std::string& text) {
        Sqlite().bind_text(s_, index, text.c_str(), static_cast<int>(text.size()),
                           SQLITE_TRANSIENT);
    }
    void BindNull(int index) { Sqlite().bind_null(s_, index); }
    // Runs a statement that returns no rows, ready to be bound again.
    int Run() {
        if (rc_ != SQLITE_OK) return rc_;
        const int rc = Sqlite().step(s_);
        Sqlite().reset(s_);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

  private:
    sqlite3_stmt* s_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace progress
