// The ways a data file in a program folder gets spoilt: removed, emptied, cut short, overwritten
// with noise, grown huge, turned into a folder or locked. Each works on a ProgramFolder that
// holds the shipped files; none of them knows what the program will make of the result.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/program_folder.h"

enum class Damage {
    kMissing,
    kEmpty,
    kCut,         // the shipped bytes, cut to the length `keep` gives
    kGarbage,     // a few kilobytes of random bytes from a fixed seed
    kGrown,       // the shipped bytes followed by JustPastTheLimit zero bytes
    kZeros,       // JustPastTheLimit zero bytes and nothing else
    kFolder,      // a folder, not empty, in the file's place
    kUnreadable,  // the shipped file with every permission taken away
};

// A size just past the limit the program's reader of that file keeps, so the limit itself is
// what a grown file tests: one field of 4097 characters for key.dat and plinkety.ini, a help
// file of 4 MiB and a byte, a sound file of a minute of the shipped sounds' format and a byte.
// Large files are written sparse, so they cost the disk nothing and take no time to make.
std::uintmax_t JustPastTheLimit(const std::string& name);

// How many of the shipped bytes a cut file keeps.
using Keep = std::size_t (*)(const std::string& shipped);

void DamageFile(const ProgramFolder& folder, const std::string& name, Damage damage,
                Keep keep = nullptr);

// Permissions stop nobody who runs as root; a locked file that can still be read shows that.
bool ReadableAnyway(const std::filesystem::path& path);

// Cut points.
template <std::size_t Bytes>
std::size_t FirstBytes(const std::string&) {
    return Bytes;
}
std::size_t Half(const std::string& shipped);
std::size_t AllButTheLastByte(const std::string& shipped);
// The key file up to the start of its last field, and up to just after it (the text that
// follows the fields is never read).
std::size_t BeforeTheLastKeyField(const std::string& shipped);
std::size_t AfterTheLastKeyField(const std::string& shipped);
