/*
 * Loads and saves the five settings numbers, choosing the path from the run's folders, or from
 * appFolder while the settings folder is empty. Both directions use the same order of values, and
 * both turn a low-level reason into a full sentence in `problem`. Loading changes the settings
 * only once all five numbers have been read.
 */
#include "app/operations/settings_file.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/operations/folders.h"
#include "app/operations/settings_source.h"
#include "platform/fields.h"
#include "platform/files.h"

namespace {

// The four rows come first and Use Shift last, at index 4; LoadSettings and SaveSettings must
// agree on that order.
constexpr int kSettingsCount = 5;

bool FoldersKnown(const ProgramSettings& settings) {
    return !settings.folders.settings.empty();
}

// Unknown folders count as beside the program, since WritePath then falls back to appFolder.
// SaveSettings then makes no folder and words its failure to suit.
bool WritesBesideProgram(const ProgramSettings& settings) {
    return !FoldersKnown(settings) || KeepsEverythingTogether(settings.folders);
}

SettingsSource Source(const ProgramSettings& settings) {
    // Only the file is given, so origin keeps its default, ProgramFolder, and StartFailure gives
    // that advice.
    if (!FoldersKnown(settings)) return {settings.appFolder + kSettingsFileName};
    return SettingsToRead(settings.folders);
}

std::string WritePath(const ProgramSettings& settings) {
    if (!FoldersKnown(settings)) return settings.appFolder + kSettingsFileName;
    return SettingsToWrite(settings.folders).string();
}

// Each file's advice is the one that mends it for whoever can.
std::string StartFailure(const SettingsSource& source, const std::string& whatIsWrong) {
    // whatIsWrong has to begin with a verb, as the quoted file name is its subject: "plinkety.ini"
    // holds only 3 of its 5 numbers.
    const std::string named = '"' + source.file.string() + "\" " + whatIsWrong;
    switch (source.origin) {
        case SettingsOrigin::User:
            return "Plinkety cannot start, because your settings file " + named +
                   ". Delete it, and Plinkety starts again with its default settings.";
        case SettingsOrigin::System:
            return "Plinkety cannot start, because the settings file for everyone on this "
                   "computer " +
                   named + ". Ask whoever looks after this computer to mend it or delete it.";
        case SettingsOrigin::Shipped:
            return "Plinkety cannot start, because its settings file " + named +
                   ". Install Plinkety again.";
        case SettingsOrigin::ProgramFolder:
            break;
    }
    return "Plinkety cannot start, because its settings file " + named +
           ". Put back the plinkety.ini that came with Plinkety.";
}

// A bad field is reported before a short file. With "1,0,1" the input ends after three fields,
// giving "holds only 3 of its 5 numbers"; with no field read at all, the reader's own wording is
// used.
std::string WhatIsWrong(const platform::FieldReader& reader) {
    if (!reader.EndedEarly()) return "is damaged: " + reader.Problem();
    if (reader.FieldsRead() == 0) return reader.Problem();
    return "holds only " + std::to_string(reader.FieldsRead()) + " of its " +
           std::to_string(kSettingsCount) + " numbers";
}

}  // namespace

bool LoadSettings(ProgramSettings& settings, std::string& problem) {
    const SettingsSource source = Source(settings);
    std::ifstream in;
    std::string why;
    if (!platform::OpenForReading(source.file.string(), in, why)) {
        problem = StartFailure(source, why);
        return false;
    }
    platform::FieldReader reader(in);
    // Read into a local array first, so a failure at the fourth number leaves the settings
    // untouched.
    std::array<int16_t, kSettingsCount> values{};
    for (int16_t& value : values) {
        if (!reader.ReadInteger(value)) {
            problem = StartFailure(source, WhatIsWrong(reader));
            return false;
        }
    }
    for (int row = 0; row < 4; ++row) settings.rowSettings(row) = values[row];
    settings.useShift = values[4];
    return true;
}

bool SaveSettings(const ProgramSettings& settings, std::string& problem) {
    const std::string path = WritePath(settings);
    const std::string line = platform::WriteIntegerLine(
        {settings.rowSettings(0), settings.rowSettings(1), settings.rowSettings(2),
         settings.rowSettings(3), settings.useShift});
    std::string why;
    const bool besideProgram = WritesBesideProgram(settings);
    // A folder is made only for the user's own file. If that fails, ReplaceFile is not called, so
    // `why` still holds the folder's reason for the message below.
    const bool madeFolder = besideProgram || MakeFolderFor(path, why);
    if (madeFolder && platform::ReplaceFile(path, line, why)) return true;
    problem = "Plinkety could not save its settings in \"" + path + "\", because " + why + ".";
    // Beside the program the file was always there (the wording stays as it was); the user's own
    // is missing before the first Exit.
    problem += besideProgram || SomethingIsAt(path)
                   ? " The old settings file was kept as it was, so the choices made "
                     "this time are not saved."
                   : " The choices made this time are not saved.";
    return false;
}
