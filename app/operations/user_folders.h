// The user's own base folders by the XDG base directory rules: XDG_CONFIG_HOME and
// XDG_DATA_HOME, else ~/.config and ~/.local/share. A relative value is no folder at all and is
// ignored, as the rules say, so a run started from another folder finds the same files; a
// relative HOME gives way to the home the system's user database names. Reads only the
// environment and that database; creates nothing.
#pragma once

#include <filesystem>

// The user's home: HOME when it is absolute, else the user database's; empty when neither is.
std::filesystem::path UserHomeFolder();
// Empty when no absolute folder can be found.
std::filesystem::path UserConfigFolder();
std::filesystem::path UserDataFolder();
