// Arbitrary bytes as the text of the preferences file, read by the program's own reader. What
// was read must survive being written and read again unchanged, the round trip every kept
// change and next start make, and every row must read as its type.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/operations/preferences.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "preferences reader broke its promise: %s\n", what);
    std::abort();
}

constexpr Preference<int> kSomeCount{"some-count", 7};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Preferences read;
    ReadPreferencesText(read, std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string text = PreferencesText(read);
    Require(text.find('\0') == std::string::npos, "a NUL was written");
    Preferences again;
    ReadPreferencesText(again, text);
    Require(again.values == read.values, "what was written read back different");
    const bool on = GetPreference(again, kKeySoundsOn);
    Require(on == GetPreference(read, kKeySoundsOn), "a switch read back different");
    Require(GetPreference(again, kSomeCount) == GetPreference(read, kSomeCount),
            "a number read back different");
    GetPreference(again, kWindowScale);
    return 0;
}
