// The folders of a run: the program's own when it is a whole copy the user may write in,
// otherwise the install's data and the user's XDG folders. The user's folders are the
// generic ones with "plinkety" added, whatever name the running executable has; a relative
// XDG or home folder is ignored (app/operations/user_folders.h).
#include "app/operations/folders.h"

#include <unistd.h>

#include <QStandardPaths>
#include <QStringList>
#include <system_error>
#include <vector>

#include "app/build_info.h"
#include "app/operations/user_folders.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "plinkety";

bool Holds(const fs::path& folder, const char* name) {
    return SomethingIsAt(folder / name);
}

bool UserMayWrite(const fs::path& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
}

fs::path OwnFolderIn(const fs::path& base, const fs::path& fallback) {
    if (base.empty()) return fallback;
    return base / kFolderName;
}

// The system's data folders as Qt lists them, each absolute one: the user's own comes first
// from UserDataFolder, since Qt takes a relative XDG_DATA_HOME or HOME as it stands.
std::vector<fs::path> InstalledDataCandidates(const fs::path& program) {
    std::vector<fs::path> candidates{(program / kDataFromProgram).lexically_normal()};
    const fs::path userData = UserDataFolder();
    if (!userData.empty()) candidates.push_back(userData / kFolderName);
    for (const QString& base :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const fs::path folder(base.toStdString());
        if (folder.is_absolute() && folder != userData) candidates.push_back(folder / kFolderName);
    }
    return candidates;
}

// The first candidate that holds key.dat; when none does, the install's own, so the message
// about the missing file names the place it belongs.
fs::path FindInstalledData(const fs::path& program) {
    const std::vector<fs::path> candidates = InstalledDataCandidates(program);
    for (const fs::path& candidate : candidates) {
        if (Holds(candidate, "key.dat")) return candidate;
    }
    return candidates.front();
}

}  // namespace

ProgramFolders FindProgramFolders(const fs::path& program) {
    ProgramFolders folders;
    folders.program = program;
    const bool wholeCopy = Holds(program, "key.dat") || Holds(program, "plinkety.ini");
    if (wholeCopy && UserMayWrite(program)) {
        folders.data = folders.settings = folders.history = program;
        return folders;
    }
    folders.data = wholeCopy ? program : FindInstalledData(program);
    folders.settings = OwnFolderIn(UserConfigFolder(), program);
    folders.history = OwnFolderIn(UserDataFolder(), program);
    return folders;
}

bool KeepsEverythingTogether(const ProgramFolders& folders) {
    return folders.settings == folders.program && folders.data == folders.program;
}

bool DataBesideProgram(const ProgramFolders& folders) {
    return folders.data == folders.program;
}

bool SomethingIsAt(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool MakeFolderFor(const fs::path& file, std::string& problem) {
    const fs::path folder = file.parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) return true;
    problem = "its folder \"" + folder.string() + "\" could not be made (" + error.message() + ")";
    return false;
}
