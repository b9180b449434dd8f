/*
 * Builds an install tree under a fresh temporary root and points HOME and the XDG variables into
 * it, saving each old value first. The destructor puts the values back, then deletes the tree. The
 * environment belongs to the whole process, so the lifetimes of two such objects must nest, or the
 * later restore brings back the wrong values.
 */
#include "tests/support/scratch_install.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/program_folder.h"

namespace fs = std::filesystem;

ScratchInstall::ScratchInstall() {
    // mkdtemp, so two tests side by side (or a crashed run's leftover) never share a root.
    std::string pattern = (fs::temp_directory_path() / "plinkety-install-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no scratch folder for an install");
    root_ = pattern;
    // copy_file does not make folders, so Data() has to exist before the loop below.
    fs::create_directories(Bin());
    fs::create_directories(Data());
    for (const auto& entry : fs::directory_iterator(fs::path(TestSourceFolder()) / "data")) {
        fs::copy_file(entry.path(), Data() / entry.path().filename());
    }
    PointEnvironment("HOME", root_ / "home");
    PointEnvironment("XDG_CONFIG_HOME", root_ / "home/.config");
    PointEnvironment("XDG_DATA_HOME", root_ / "home/.local/share");
    PointEnvironment("XDG_CONFIG_DIRS", root_ / "etc/xdg");
    PointEnvironment("XDG_DATA_DIRS", root_ / "usr/share");
}

ScratchInstall::~ScratchInstall() {
    for (const auto& [name, value] : savedEnvironment_) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void ScratchInstall::PointEnvironment(const char* name, const fs::path& value) {
    const char* old = std::getenv(name);
    // nullopt records a variable that was unset, which the destructor removes again; one set to an
    // empty string is restored as empty. The old value is copied before setenv, which may
    // invalidate the pointer from getenv.
    savedEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    setenv(name, value.c_str(), 1);
}

void ScratchInstall::Write(const fs::path& file, const std::string& contents) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << contents;
}

std::string ScratchInstall::Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
