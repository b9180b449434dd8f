/*
 * Fills one process-wide table of SQLite function pointers by opening the shared library and
 * looking up each symbol. Both public loaders go through Once, whose static result runs Load a
 * single time, so a failure lasts for the life of the process just as a success does. The table is
 * handed out only when the whole lookup succeeded. The library name can be changed only before
 * that first load begins.
 */
#include "progress/sqlite_library.h"

#include <dlfcn.h>

#include <atomic>

#include "platform/library_symbol.h"

namespace progress {

namespace {

// Holds only the pointer, so a name set by a test must stay alive until Load has copied it.
std::atomic<const char*> libraryName{kSqliteLibrary};
std::atomic<bool> loadBegun{false};

// Stops at the first missing symbol and leaves the later pointers null, so a table that got false
// here must not be used.
bool FindAll(void* library, SqliteLibrary& sql) {
    return platform::FindSymbol(library, "sqlite3_open_v2", sql.open_v2) &&
           platform::FindSymbol(library, "sqlite3_close_v2", sql.close_v2) &&
           platform::FindSymbol(library, "sqlite3_errstr", sql.errstr) &&
           platform::FindSymbol(library, "sqlite3_extended_result_codes",
                                sql.extended_result_codes) &&
           platform::FindSymbol(library, "sqlite3_busy_timeout", sql.busy_timeout) &&
           platform::FindSymbol(library, "sqlite3_db_config", sql.db_config) &&
           platform::FindSymbol(library, "sqlite3_db_readonly", sql.db_readonly) &&
           platform::FindSymbol(library, "sqlite3_progress_handler", sql.progress_handler) &&
           platform::FindSymbol(library, "sqlite3_exec", sql.exec) &&
           platform::FindSymbol(library, "sqlite3_prepare_v2", sql.prepare_v2) &&
           platform::FindSymbol(library, "sqlite3_finalize", sql.finalize) &&
           platform::FindSymbol(library, "sqlite3_reset", sql.reset) &&
           platform::FindSymbol(library, "sqlite3_step", sql.step) &&
           platform::FindSymbol(library, "sqlite3_bind_int64", sql.bind_int64) &&
           platform::FindSymbol(library, "sqlite3_bind_text", sql.bind_text) &&
           platform::FindSymbol(library, "sqlite3_bind_null", sql.bind_null) &&
           platform::FindSymbol(library, "sqlite3_column_type", sql.column_type) &&
           platform::FindSymbol(library, "sqlite3_column_int", sql.column_int) &&
           platform::FindSymbol(library, "sqlite3_column_int64", sql.column_int64) &&
           platform::FindSymbol(library, "sqlite3_column_text", sql.column_text);
}

// Either library is set and problem is empty, or library is null and problem says why.
struct Loaded {
    const SqliteLibrary* library = nullptr;
    std::string problem;  // why there is none
};

Loaded Load() {
    // Raised before the name is read and whatever the outcome, so a rename asked for after a
    // failed load is refused too.
    loadBegun = true;
    const std::string name = libraryName.load();
    // Never closed: the connections of a keeper that ends at exit may still be open in it.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return {nullptr, name + " is not installed"};
    // Static, because callers keep the returned pointer long after this function has ended.
    static SqliteLibrary sql;
    if (!FindAll(library, sql))
        return {nullptr, "the installed " + name + " lacks what Plinkety uses"};
    return {&sql, {}};
}

const Loaded& Once() {
    static const Loaded loaded = Load();  // once, whichever thread asks first
    return loaded;
}

}  // namespace

const SqliteLibrary* LoadSqliteLibrary(std::string& problem) {
    const Loaded& loaded = Once();
    // Assigned on success as well, which empties text left in the caller's string.
    problem = loaded.problem;
    return loaded.library;
}

const SqliteLibrary* LoadSqliteLibrary() {
    return Once().library;
}

bool LoadSqliteLibraryFromForTests(const char* name) {
    if (loadBegun) return false;
    libraryName = name;
    return true;
}

}  // namespace progress
