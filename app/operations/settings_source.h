// Which plinkety.ini a run reads, and where Exit writes it. Kept together with the program,
// it is the program folder's own file, read and written there alone. Otherwise the user's
// file is read when it exists, else the system's (so a school can set a default for every
// pupil), else the shipped default; Exit always writes the user's.
#pragma once

#include <filesystem>

#include "app/operations/folders.h"

enum class SettingsOrigin {
    ProgramFolder,  // beside the program: the user put it there
    User,           // the user's own, written by an earlier Exit
    System,         // the default for everyone on this computer
    Shipped,        // the installed default
};

struct SettingsSource {
    std::filesystem::path file;
    SettingsOrigin origin = SettingsOrigin::ProgramFolder;
};

SettingsSource SettingsToRead(const ProgramFolders& folders);
std::filesystem::path SettingsToWrite(const ProgramFolders& folders);
