// The settings file "plinkety.ini": five whole numbers (Home, Top, Bottom and Number row
// ticked, Use Shift), read with the comma/line field syntax and written back as one line.
// A write replaces the file whole or not at all, so the file is never left half-written.
#pragma once

#include <string>

#include "app/state/settings.h"

inline constexpr const char* kSettingsFileName = "plinkety.ini";

// Reads appFolder + "plinkety.ini". On failure `problem` is a full sentence for the parent.
bool LoadSettings(ProgramSettings& settings, std::string& problem);
bool SaveSettings(const ProgramSettings& settings, std::string& problem);
