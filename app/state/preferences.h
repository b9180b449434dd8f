// The program's own small preferences, beyond the five values of plinkety.ini: one file in the
// settings folder, one "name=value" a line. Each preference is one row below: its name in the
// file and the value it has when the file lacks it or holds one that cannot be read, so a
// missing or damaged file means every default. A new preference is one more row (here, or
// beside the code that uses it); app/operations/preferences reads, sets and keeps them.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// A named preference of type bool, int or std::string_view (text on one line). A name is
// lower-case letters, digits, '-', '_' and '.', so it may be made at run time (for example
// with a screen size in it), as long as the text it views outlives the row.
template <typename T>
struct Preference {
    std::string_view name;
    T fallback;
};

// The preferences as the file held them, or as set since; values are kept as their text, so
// a preference this version does not know survives a save.
struct Preferences {
    std::filesystem::path file;  // in the settings folder; empty: kept for this run only
    std::map<std::string, std::string, std::less<>> values;  // by name
};

// The file's name in the settings folder, never plinkety.ini.
inline constexpr const char* kPreferencesFile = "preferences";

// The rows. The sound switches are a grown-up's, set in the progress window.
inline constexpr Preference<bool> kKeySoundsOn{"key-sounds", true};
inline constexpr Preference<bool> kWrongKeySoundOn{"wrong-key-sound", true};
inline constexpr Preference<bool> kFanfareOn{"fanfare", true};
// The window scale the Ctrl keys chose, such as "1.75"; empty: the size that fits.
inline constexpr Preference<std::string_view> kWindowScale{"window-scale", ""};
// The size of the screen it was chosen on, such as "1920x1080": on a screen of another size
// the choice does not hold. Empty for a choice kept before screens were recorded.
inline constexpr Preference<std::string_view> kWindowScaleScreen{"window-scale-screen", ""};
