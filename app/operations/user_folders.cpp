/*
 * Finds each base folder by trying an environment variable first and then a fixed path under the
 * home folder. An empty path means "not found" throughout, and each step tests for it before
 * falling back.
 */
#include "app/operations/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path AbsoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return {};
    const fs::path folder(value);
    return folder.is_absolute() ? folder : fs::path();
}

fs::path HomeOfTheUser() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with `found` null, so both are checked.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir) {
        return {};
    }
    // pw_dir points into `buffer`, so it is copied into a path before the buffer goes.
    const fs::path home(found->pw_dir);
    return home.is_absolute() ? home : fs::path();
}

fs::path FromVariableOrHome(const char* variable, const char* underHome) {
    const fs::path set = AbsoluteFrom(variable);
    if (!set.empty()) return set;
    const fs::path home = UserHomeFolder();
    return home.empty() ? fs::path() : home / underHome;
}

}  // namespace

fs::path UserHomeFolder() {
    const fs::path home = AbsoluteFrom("HOME");
    return home.empty() ? HomeOfTheUser() : home;
}

fs::path UserConfigFolder() {
    return FromVariableOrHome("XDG_CONFIG_HOME", ".config");
}

fs::path UserDataFolder() {
    return FromVariableOrHome("XDG_DATA_HOME", ".local/share");
}
