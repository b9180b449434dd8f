// A temporary program folder holding copies of the shipped data files, which a test may
// replace, damage or remove before it starts the program there. Removed with its contents.
#pragma once

#include <filesystem>
#include <string>

#include "keyboard/key_layout.h"

class ProgramFolder {
  public:
    ProgramFolder();  // a fresh folder with every file of data/
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }
    void Write(const std::string& name, const std::string& contents) const;
    std::string Read(const std::string& name) const;
    void Remove(const std::string& name) const;

  private:
    std::filesystem::path path_;
};

// The folder tests take the shipped data from: the source tree, or the copy a child run as
// the ordinary user was given (tests/support/as_ordinary_user.h), named by this variable,
// since the source tree may lie where that user cannot read.
inline constexpr const char* kSourceCopyVariable = "PLINKETY_TEST_SOURCE_COPY";
const char* TestSourceFolder();

// The shipped copy of a data file, as bytes.
std::string ShippedFile(const std::string& name);
// A file of tests/fixtures, as bytes.
std::string FixtureFile(const std::string& name);

// The key tables of the shipped key.dat, read and built as start-up does (only the built ones
// when the file does not read, which the shipped data tests report).
KeyTables ShippedKeyTables();
