// The program-wide values shared by both windows: the run's folders, the five options of
// the settings file "plinkety.ini" (between start-up and Exit they live only here) and the
// program's own preferences (kept as each changes).
#pragma once

#include <cstdint>
#include <string>

#include "app/operations/folders.h"
#include "app/state/preferences.h"
#include "platform/table.h"

struct ProgramSettings {
    std::string appFolder;                    // ends with "/"; the prefix of every data file
    ProgramFolders folders;                   // app/folders; left empty, everything is in appFolder
    platform::Table<int16_t, 4> rowSettings;  // 0 Home, 1 Top, 2 Bottom, 3 Number; 1 = ticked
    int16_t useShift = 0;                     // "Use Shift?"; 1 = ticked
    Preferences preferences;                  // app/operations/preferences
};
