// SQLite's functions, looked up in its library at run time rather than linked, so that a start
// maps none of it: the history is opened at the first result or the first look at the progress
// window, and only then is the library loaded. Nothing here opens a file.
#pragma once

#include <sqlite3.h>

#include <string>

namespace progress {

// The name the runtime package installs; the development link is not needed.
inline constexpr const char* kSqliteLibrary = "libsqlite3.so.0";

// Exactly the functions the history uses.
struct SqliteLibrary {
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close_v2) close_v2 = nullptr;
    decltype(&sqlite3_errstr) errstr = nullptr;
    decltype(&sqlite3_extended_result_codes) extended_result_codes = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_db_config) db_config = nullptr;
    decltype(&sqlite3_db_readonly) db_readonly = nullptr;
    decltype(&sqlite3_progress_handler) progress_handler = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_bind_int64) bind_int64 = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_bind_null) bind_null = nullptr;
    decltype(&sqlite3_column_type) column_type = nullptr;
    decltype(&sqlite3_column_int) column_int = nullptr;
    decltype(&sqlite3_column_int64) column_int64 = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
};

// Loads the library once per process and keeps it loaded; null when it or one of the
// functions is missing, with `problem` saying which for a parent's message. Safe to call from
// any thread: the progress window reads the history on a worker thread.
const SqliteLibrary* LoadSqliteLibrary(std::string& problem);
const SqliteLibrary* LoadSqliteLibrary();

// The loaded library, for code that holds an open connection (which only a loaded library
// gives).
inline const SqliteLibrary& Sqlite() {
    return *LoadSqliteLibrary();
}

// Only for tests of a machine without SQLite: the library name the first load uses. False,
// and no effect, once the library has been loaded in this process.
bool LoadSqliteLibraryFromForTests(const char* name);

}  // namespace progress
