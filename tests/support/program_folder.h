// A temporary program folder holding copies of the shipped data files, which a test may
// replace, damage or remove before it starts the program there. Removed with its contents.
#pragma once

#include <filesystem>
#include <string>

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

// The shipped copy of a data file, as bytes.
std::string ShippedFile(const std::string& name);
