// The settings file to read, by the order of the XDG configuration folders: the user's
// own, then each of the system's, then the one shipped with the data.
#include "app/operations/settings_source.h"

#include <QStandardPaths>
#include <QStringList>
#include <system_error>

#include "app/operations/settings_file.h"

namespace fs = std::filesystem;

namespace {

// The system's folders are the configuration locations after the user's own.
bool FindSystemSettings(fs::path& file) {
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    for (const QString& base :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        // A relative folder is none by the XDG rules (Qt lists a relative XDG_CONFIG_HOME).
        if (base == user || !fs::path(base.toStdString()).is_absolute()) continue;
        const fs::path candidate = fs::path(base.toStdString()) / "plinkety" / kSettingsFileName;
        if (!SomethingIsAt(candidate)) continue;
        file = candidate;
        return true;
    }
    return false;
}

}  // namespace

SettingsSource SettingsToRead(const ProgramFolders& folders) {
    if (folders.settings == folders.program)
        return {SettingsToWrite(folders), SettingsOrigin::ProgramFolder};
    const fs::path user = SettingsToWrite(folders);
    if (SomethingIsAt(user)) return {user, SettingsOrigin::User};
    fs::path system;
    if (FindSystemSettings(system)) return {system, SettingsOrigin::System};
    const SettingsOrigin shipped =
        DataBesideProgram(folders) ? SettingsOrigin::ProgramFolder : SettingsOrigin::Shipped;
    return {folders.data / kSettingsFileName, shipped};
}

fs::path SettingsToWrite(const ProgramFolders& folders) {
    return folders.settings / kSettingsFileName;
}
