// Arbitrary bytes as "plinkety.ini", read by the program's own settings reader. The reader
// only takes a folder, so each input is written over one file in a folder this process owns
// and removes at exit. An accepted file must survive a save and a second read unchanged, the
// round trip every Exit and next start make; a rejected one must say why.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/operations/settings_file.h"
#include "app/state/settings.h"

namespace {

std::filesystem::path folder;

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings reader broke its promise: %s\n", what);
    std::abort();
}

void RemoveFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void WriteSettingsFile(const std::uint8_t* data, std::size_t size) {
    std::ofstream out(folder / kSettingsFileName, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Require(out.good(), "the fuzzer could not write its input file");
}

bool SameValues(const ProgramSettings& a, const ProgramSettings& b) {
    for (int row = 0; row < 4; ++row)
        if (a.rowSettings(row) != b.rowSettings(row)) return false;
    return a.useShift == b.useShift;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string name = (std::filesystem::temp_directory_path() / "plinkety-fuzz-XXXXXX").string();
    Require(mkdtemp(name.data()) != nullptr, "no temporary folder");
    folder = name;
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteSettingsFile(data, size);
    ProgramSettings read;
    read.appFolder = folder.string() + "/";
    std::string problem;
    if (!LoadSettings(read, problem)) {
        Require(!problem.empty(), "a rejected file came without a reason");
        return 0;
    }
    Require(SaveSettings(read, problem), "accepted settings could not be saved");
    ProgramSettings reread;
    reread.appFolder = read.appFolder;
    Require(LoadSettings(reread, problem), "saved settings could not be read back");
    Require(SameValues(read, reread), "saved settings read back different");
    return 0;
}
