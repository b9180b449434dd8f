// Reading, setting and keeping the preferences of app/state/preferences. The file is read
// once at start-up; every change is kept at once by replacing the whole file safely, and a
// file that cannot be written only costs the change between runs (the console says so).
// Whatever the file holds, reading it never fails: a line that is not "name=value" with a
// good name is passed over, a value that does not read as its type means that row's default,
// and a file larger than any the program writes (64 KiB) is not read at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/state/preferences.h"

// Reads settingsFolder/kPreferencesFile into `preferences`; a missing, unreadable or damaged
// file leaves the values it could not read out, so their defaults hold.
void LoadPreferences(Preferences& preferences, const std::filesystem::path& settingsFolder);

bool GetPreference(const Preferences& preferences, const Preference<bool>& row);
int GetPreference(const Preferences& preferences, const Preference<int>& row);
std::string GetPreference(const Preferences& preferences, const Preference<std::string_view>& row);
// True when the file held a readable value of the row (or one was set since).
bool HasPreference(const Preferences& preferences, std::string_view name);

// In memory only; KeepPreferences writes them. A name that is not a good name, or text with a
// line break or a NUL in it, is refused (false) and nothing changes.
bool SetPreference(Preferences& preferences, const Preference<bool>& row, bool value);
bool SetPreference(Preferences& preferences, const Preference<int>& row, int value);
bool SetPreference(Preferences& preferences, const Preference<std::string_view>& row,
                   std::string_view value);
// Back to the default: the name leaves the file at the next save.
void ForgetPreference(Preferences& preferences, std::string_view name);

// Replaces the file with every value (making the settings folder when it is not there yet).
// On failure the old file is left as it was and `problem` says why, to follow "because".
bool SavePreferences(const Preferences& preferences, std::string& problem);
// SavePreferences for a change made by a parent's key or click: a failure goes to the console
// rather than interrupt a child with a message box; the change still holds for this run.
// True when kept.
bool KeepPreferences(const Preferences& preferences);

// The file's text and back, for the reader above and its tests.
std::string PreferencesText(const Preferences& preferences);
void ReadPreferencesText(Preferences& preferences, std::string_view text);
