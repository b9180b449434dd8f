#include "progress/sqlite_library.h"

#include <dlfcn.h>

#include <atomic>

namespace progress {

namespace {

std::atomic<const char*> libraryName{kSqliteLibrary};
std::atomic<bool> loadBegun{false};

template <typename Function>
bool Find(void* library, const char* name, Function& slot) {
    slot = reinterpret_cast<Function>(dlsym(library, name));
    return slot != nullptr;
}

bool FindAll(void* library, SqliteLibrary& sql) {
    return Find(library, "sqlite3_open_v2", sql.open_v2) &&
           Find(library, "sqlite3_close_v2", sql.close_v2) &&
           Find(library, "sqlite3_errstr", sql.errstr) &&
           Find(library, "sqlite3_extended_result_codes", sql.extended_result_codes) &&
           Find(library, "sqlite3_busy_timeout", sql.busy_timeout) &&
           Find(library, "sqlite3_db_config", sql.db_config) &&
           Find(library, "sqlite3_db_readonly", sql.db_readonly) &&
           Find(library, "sqlite3_progress_handler", sql.progress_handler) &&
           Find(library, "sqlite3_exec", sql.exec) &&
           Find(library, "sqlite3_prepare_v2", sql.prepare_v2) &&
           Find(library, "sqlite3_finalize", sql.finalize) &&
           Find(library, "sqlite3_reset", sql.reset) && Find(library, "sqlite3_step", sql.step) &&
           Find(library, "sqlite3_bind_int64", sql.bind_int64) &&
           Find(library, "sqlite3_bind_text", sql.bind_text) &&
           Find(library, "sqlite3_bind_null", sql.bind_null) &&
           Find(library, "sqlite3_column_type", sql.column_type) &&
           Find(library, "sqlite3_column_int", sql.column_int) &&
           Find(library, "sqlite3_column_int64", sql.column_int64) &&
           Find(library, "sqlite3_column_text", sql.column_text);
}

struct Loaded {
    const SqliteLibrary* library = nullptr;
    std::string problem;  // why there is none
};

Loaded Load() {
    loadBegun = true;
    const std::string name = libraryName.load();
    // Never closed: the connections of a keeper that ends at exit may still be open in it.
    void* library = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return {nullptr, name + " is not installed"};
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
