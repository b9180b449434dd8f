/*
 * Keeps small named settings as text in memory and in one file of name=value lines. Loading fills
 * the map from the file, the getters turn stored text into a bool, int or string, and the setters
 * turn values back into text. Reader and setters both store through Put, so the same rules on
 * names and values hold in either direction. A setter changes memory only; nothing reaches the
 * disk until SavePreferences or KeepPreferences is called. LoadPreferences must come first,
 * because it sets the path the others write to.
 */
#include "app/operations/preferences.h"

#include <QDebug>
#include <QString>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>

#include "app/operations/folders.h"
#include "platform/files.h"

namespace {

constexpr std::size_t kLargestFile = std::size_t{64} * 1024;  // far beyond any the program writes
constexpr std::string_view kHeading =
    "# Plinkety's own preferences, one name=value a line. Plinkety rewrites this file.\n";

// The allowed characters leave out "=", "#" and blanks, so a written line splits at the right
// place and is not taken for a comment when read back.
bool GoodName(std::string_view name) {
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
    });
}

bool GoodValue(std::string_view value) {
    // The length 3 is given because the set contains a NUL, at which a plain literal would be cut
    // short. A line break inside a value would split it into two lines of the file.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value's text, or nullptr when the file held none under that name.
const std::string* Find(const Preferences& preferences, std::string_view name) {
    const auto found = preferences.values.find(name);
    return found == preferences.values.end() ? nullptr : &found->second;
}

// On false the map is untouched and a value stored earlier under that name remains.
bool Put(Preferences& preferences, std::string_view name, std::string_view value) {
    if (!GoodName(name) || !GoodValue(value)) return false;
    preferences.values.insert_or_assign(std::string(name), std::string(value));
    return true;
}

// The first kLargestFile + 1 bytes, so a larger file is known to be one without reading it.
bool ReadBounded(const std::filesystem::path& file, std::string& text) {
    std::ifstream in;
    std::string problem;
    if (!platform::OpenForReading(file.string(), in, problem)) return false;
    text.resize(kLargestFile + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A file shorter than the buffer sets the end and fail flags on a normal read, so only bad()
    // tells of a real read error.
    return !in.bad();
}

}  // namespace

void LoadPreferences(Preferences& preferences, const std::filesystem::path& settingsFolder) {
    // The path is set before anything can fail, so a later save has its target even when no file
    // exists yet. A missing, unreadable or oversized file leaves the map empty, and every getter
    // then gives its fallback.
    preferences.file = settingsFolder / kPreferencesFile;
    preferences.values.clear();
    std::string text;
    if (!ReadBounded(preferences.file, text) || text.size() > kLargestFile) return;
    ReadPreferencesText(preferences, text);
}

// Adds to what the map already holds, and a later line replaces an earlier one of the same name.
// "a = b=c" stores "b=c" under "a".
void ReadPreferencesText(Preferences& preferences, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        // Removes one break character only; a CR LF pair therefore yields an extra empty line,
        // which is skipped below.
        if (!text.empty()) text.remove_prefix(1);
        const std::size_t equals = line.find('=');
        if (line.empty() || line.front() == '#' || equals == std::string_view::npos) continue;
        Put(preferences, Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
}

std::string PreferencesText(const Preferences& preferences) {
    std::string text(kHeading);
    for (const auto& [name, value] : preferences.values) {
        text.append(name).append("=").append(value).append("\n");
    }
    return text;
}

bool GetPreference(const Preferences& preferences, const Preference<bool>& row) {
    const std::string* value = Find(preferences, row.name);
    if (value == nullptr) return row.fallback;
    if (*value == "1") return true;
    if (*value == "0") return false;
    return row.fallback;
}

int GetPreference(const Preferences& preferences, const Preference<int>& row) {
    const std::string* value = Find(preferences, row.name);
    if (value == nullptr) return row.fallback;
    int number = 0;
    const char* end = value->data() + value->size();
    const auto [stop, error] = std::from_chars(value->data(), end, number);
    // The whole text must be a number that fits an int: "12x", an empty value and an overflowing
    // one all give the fallback.
    return error == std::errc() && stop == end ? number : row.fallback;
}

std::string GetPreference(const Preferences& preferences, const Preference<std::string_view>& row) {
    const std::string* value = Find(preferences, row.name);
    return value == nullptr ? std::string(row.fallback) : *value;
}

bool HasPreference(const Preferences& preferences, std::string_view name) {
    return Find(preferences, name) != nullptr;
}

bool SetPreference(Preferences& preferences, const Preference<bool>& row, bool value) {
    return Put(preferences, row.name, value ? "1" : "0");
}

bool SetPreference(Preferences& preferences, const Preference<int>& row, int value) {
    return Put(preferences, row.name, std::to_string(value));
}

bool SetPreference(Preferences& preferences, const Preference<std::string_view>& row,
                   std::string_view value) {
    return Put(preferences, row.name, value);
}

void ForgetPreference(Preferences& preferences, std::string_view name) {
    const auto found = preferences.values.find(name);
    if (found != preferences.values.end()) preferences.values.erase(found);
}

bool SavePreferences(const Preferences& preferences, std::string& problem) {
    // Without a path, as before any load, there is nowhere to write, and that counts as success.
    if (preferences.file.empty()) return true;
    // The folder has to exist before the file can be put in it; if making it fails, the write is
    // not tried and problem keeps the folder's message.
    return MakeFolderFor(preferences.file, problem) &&
           platform::ReplaceFile(preferences.file.string(), PreferencesText(preferences), problem);
}

// For callers with no message to show: the reason for a failure goes to the log, and the result
// still tells them of it.
bool KeepPreferences(const Preferences& preferences) {
    std::string problem;
    if (SavePreferences(preferences, problem)) return true;
    qWarning("Plinkety could not keep its preferences in %s, because %s.",
             qPrintable(QString::fromStdString(preferences.file.string())), problem.c_str());
    return false;
}
