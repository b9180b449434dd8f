/*
 * Loads and saves the four row options and the shift option as integers in one file in the
 * program's folder. Both directions share one path and one field order, and both return false with
 * a full sentence for the user in `problem` when they fail.
 */
#include "app/settings_file.h"

#include <array>
#include <fstream>

#include "platform/fields.h"
#include "platform/files.h"

namespace {

constexpr int kSettingsCount = 5;

// Joins the two parts as they stand and adds no separator.
std::string SettingsPath(const ProgramSettings& settings) {
    return settings.appFolder + kSettingsFileName;
}

// `whatIsWrong` continues the sentence after the path, so it starts with a verb and has no full
// stop.
std::string StartFailure(const std::string& path, const std::string& whatIsWrong) {
    return "Plinkety cannot start, because its settings file \"" + path + "\" " + whatIsWrong +
           ". Put back the plinkety.ini that came with Plinkety.";
}

// Tells a bad field from a file that ran out: one ending after three good fields "holds only 3 of
// its 5 numbers".
std::string WhatIsWrong(const platform::FieldReader& reader) {
    if (!reader.EndedEarly()) return "is damaged: " + reader.Problem();
    if (reader.FieldsRead() == 0) return reader.Problem();
    return "holds only " + std::to_string(reader.FieldsRead()) + " of its " +
           std::to_string(kSettingsCount) + " numbers";
}

}  // namespace

bool LoadSettings(ProgramSettings& settings, std::string& problem) {
    const std::string path = SettingsPath(settings);
    std::ifstream in;
    std::string why;
    if (!platform::OpenForReading(path, in, why)) {
        problem = StartFailure(path, why);
        return false;
    }
    platform::FieldReader reader(in);
    // Read aside first, so a failure at any field leaves `settings` unchanged.
    std::array<int16_t, kSettingsCount> values{};
    for (int16_t& value : values) {
        if (!reader.ReadInteger(value)) {
            problem = StartFailure(path, WhatIsWrong(reader));
            return false;
        }
    }
    for (int row = 0; row < 4; ++row) settings.rowSettings(row) = values[row];
    settings.useShift = values[4];
    return true;
}

bool SaveSettings(const ProgramSettings& settings, std::string& problem) {
    const std::string path = SettingsPath(settings);
    // Same order as LoadSettings reads: rows 0 to 3, then shift.
    const std::string line = platform::WriteIntegerLine(
        {settings.rowSettings(0), settings.rowSettings(1), settings.rowSettings(2),
         settings.rowSettings(3), settings.useShift});
    std::string why;
    if (platform::ReplaceFile(path, line, why)) return true;
    problem = "Plinkety could not save its settings in \"" + path + "\", because " + why +
              ". The old settings file was kept as it was, so the choices made this time are "
              "not saved.";
    return false;
}
