/*
 * Gives a test its own writable copy of data/ and reads files back as raw bytes. The constructor
 * fills the folder from TestSourceFolder() and the destructor deletes it, so damage done to the
 * copies stays out of the source tree. Fixtures, unlike shipped data, come from the compiled-in
 * source path even when the environment names another copy.
 */
#include "tests/support/program_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    // For an empty file this sets failbit on bytes, but str() still gives the empty string.
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

ProgramFolder::ProgramFolder() {
    // mkdtemp makes a new folder or fails, so tests running side by side never share one.
    std::string name = (fs::temp_directory_path() / "plinkety-test-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    path_ = name;
    for (const auto& entry : fs::directory_iterator(fs::path(TestSourceFolder()) / "data")) {
        fs::copy_file(entry.path(), path_ / entry.path().filename());
    }
}

ProgramFolder::~ProgramFolder() {
    std::error_code ignored;
    // Owner rights come back first, because remove_all cannot empty a folder that a test made
    // read-only.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

void ProgramFolder::Write(const std::string& name, const std::string& contents) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << contents;
}

std::string ProgramFolder::Read(const std::string& name) const {
    return ReadBytes(path_ / name);
}

void ProgramFolder::Remove(const std::string& name) const {
    // Takes a folder with its contents too, and does not fail when the name is absent.
    fs::remove_all(path_ / name);
}

const char* TestSourceFolder() {
    const char* copy = std::getenv(kSourceCopyVariable);
    return copy != nullptr ? copy : PLINKETY_SOURCE_DIR;
}

std::string ShippedFile(const std::string& name) {
    return ReadBytes(fs::path(TestSourceFolder()) / "data" / name);
}

std::string FixtureFile(const std::string& name) {
    return ReadBytes(fs::path(PLINKETY_SOURCE_DIR) / "tests" / "fixtures" / name);
}

KeyTables ShippedKeyTables() {
    KeyTables tables;
    std::istringstream file(ShippedFile("key.dat"));
    std::string problem;
    ReadKeyLayout(file, tables, problem);
    BuildFixedTables(tables);
    return tables;
}
