// The preferences a run left in a settings folder, read as the next run would read them.
#pragma once

#include <filesystem>

#include "app/operations/preferences.h"

inline Preferences KeptPreferences(const std::filesystem::path& settingsFolder) {
    Preferences kept;
    LoadPreferences(kept, settingsFolder);
    return kept;
}
