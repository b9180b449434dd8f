// A prepared SQLite statement that binds integers and texts and is finalized on every path,
// for the history's reads and writes. Nothing else.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace progress {

class Statement {
  public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int rc() const { return rc_; }
    sqlite3_stmt* get() const { return s_; }
    void Bind(int index, std::int64_t value) { sqlite3_bind_int64(s_, index, value); }
    void Bind(int index, const std::string& text) {
        sqlite3_bind_text(s_, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindNull(int index) { sqlite3_bind_null(s_, index); }
    // Runs a statement that returns no rows, ready to be bound again.
    int Run() {
        if (rc_ != SQLITE_OK) return rc_;
        const int rc = sqlite3_step(s_);
        sqlite3_reset(s_);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

  private:
    sqlite3_stmt* s_ = nullptr;
    int rc_ = SQLITE_OK;
};

}  // namespace progress
