/*
 * Replaces a file in a program folder with a spoilt version of itself, as the Damage value asks.
 * DamageFile takes the size of grown and zero-filled files from JustPastTheLimit and the length of
 * a cut file from the Keep function passed in. The cut points that depend on key fields run the
 * platform's own FieldReader over the text, so they follow its idea of where a field ends.
 */
#include "tests/session/file_damage.h"

#include <unistd.h>

#include <random>
#include <sstream>

#include "keyboard/key_layout.h"
#include "platform/fields.h"
#include "platform/help_viewer.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kGarbageBytes = 4096;

std::string Garbage() {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 noise(20261222);
    std::string bytes(kGarbageBytes, '\0');
    for (char& byte : bytes) byte = static_cast<char>(noise() & 0xFF);
    return bytes;
}

// Where the reader stands after `fields` fields of `text` and the separator after the last.
std::size_t OffsetAfterFields(const std::string& text, int fields) {
    std::istringstream in(text);
    platform::FieldReader reader(in);
    std::string field;
    for (int read = 0; read < fields; ++read) {
        // A text with too few fields counts as read to its end.
        if (!reader.ReadText(field)) return text.size();
    }
    // The buffer is asked directly because tellg gives -1 once the stream has failed.
    return static_cast<std::size_t>(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
}

}  // namespace

std::uintmax_t JustPastTheLimit(const std::string& name) {
    if (name.ends_with(".hlp")) return platform::kLargestHelpFile + 1;
    // The sound reader refuses more than 60 s; the shipped sounds are 16-bit mono 22 050 Hz.
    if (name.ends_with(".wav")) return std::uintmax_t{60} * 22050 * 2 + 1;
    return platform::kLongestField + 1;
}

void DamageFile(const ProgramFolder& folder, const std::string& name, Damage damage, Keep keep) {
    const fs::path path = folder.File(name);
    switch (damage) {
        case Damage::kMissing:
            folder.Remove(name);
            break;
        case Damage::kEmpty:
            folder.Write(name, "");
            break;
        case Damage::kCut: {
            const std::string shipped = ShippedFile(name);
            // Here `keep` is called, so kCut needs one passed in; the default is nullptr.
            folder.Write(name, shipped.substr(0, keep(shipped)));
            break;
        }
        case Damage::kGarbage:
            folder.Write(name, Garbage());
            break;
        case Damage::kGrown:
            fs::resize_file(path, fs::file_size(path) + JustPastTheLimit(name));
            break;
        case Damage::kZeros:
            // Emptied first, so that growing the file leaves nothing in it but zeros.
            folder.Write(name, "");
            fs::resize_file(path, JustPastTheLimit(name));
            break;
        case Damage::kFolder:
            // A folder cannot be created while a file holds its name.
            folder.Remove(name);
            fs::create_directories(path / "inside");
            break;
        case Damage::kUnreadable:
            fs::permissions(path, fs::perms::none);
            break;
    }
}

bool ReadableAnyway(const fs::path& path) {
    return ::access(path.c_str(), R_OK) == 0;
}

std::size_t Half(const std::string& shipped) {
    return shipped.size() / 2;
}

std::size_t AllButTheLastByte(const std::string& shipped) {
    // Without the check, an empty file's size less one would wrap round to a huge number.
    return shipped.empty() ? 0 : shipped.size() - 1;
}

std::size_t BeforeTheLastKeyField(const std::string& shipped) {
    return OffsetAfterFields(shipped, kKeyLayoutFields - 1);
}

std::size_t AfterTheLastKeyField(const std::string& shipped) {
    return OffsetAfterFields(shipped, kKeyLayoutFields);
}
