// A scratch installation of Plinkety in a temporary folder: prefix/bin as the program's folder
// (holding no data), prefix/share/plinkety with copies of the shipped data files, and the
// user's and the system's XDG folders (and HOME) pointed into the scratch folder while the
// object lives, so no test ever reads or writes the real user's settings. Restores the
// environment and removes the folder with its contents when destroyed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class ScratchInstall {
  public:
    ScratchInstall();
    ~ScratchInstall();
    ScratchInstall(const ScratchInstall&) = delete;
    ScratchInstall& operator=(const ScratchInstall&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path Bin() const { return root_ / "prefix/bin"; }
    std::filesystem::path Data() const { return root_ / "prefix/share/plinkety"; }
    std::filesystem::path UserConfig() const { return root_ / "home/.config/plinkety"; }
    std::filesystem::path UserData() const { return root_ / "home/.local/share/plinkety"; }
    std::filesystem::path SystemConfig() const { return root_ / "etc/xdg/plinkety"; }
    std::filesystem::path SystemData() const { return root_ / "usr/share/plinkety"; }

    std::filesystem::path UserSettings() const { return UserConfig() / "plinkety.ini"; }
    std::filesystem::path SystemSettings() const { return SystemConfig() / "plinkety.ini"; }
    std::filesystem::path ShippedSettings() const { return Data() / "plinkety.ini"; }

    // Writes `contents` to `file`, making its folders first.
    static void Write(const std::filesystem::path& file, const std::string& contents);
    static std::string Read(const std::filesystem::path& file);

  private:
    void PointEnvironment(const char* name, const std::filesystem::path& value);

    std::filesystem::path root_;
    std::map<std::string, std::optional<std::string>> savedEnvironment_;
};
