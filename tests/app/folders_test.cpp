// Which folders a run uses: a build folder or a writable copy keeps everything beside the
// program; an installed program finds its data in the install's share/plinkety (or the
// system's data folders) and keeps what it writes in the user's own folders.
#include "app/operations/folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/as_ordinary_user.h"
#include "tests/support/scratch_install.h"

namespace fs = std::filesystem;

namespace {

enum class Place { Program, InstalledData, SystemData, UserConfig, UserData };

fs::path Where(const ScratchInstall& install, const fs::path& program, Place place) {
    switch (place) {
        case Place::Program:
            return program;
        case Place::InstalledData:
            return install.Data();
        case Place::SystemData:
            return install.SystemData();
        case Place::UserConfig:
            return install.UserConfig();
        case Place::UserData:
            return install.UserData();
    }
    return {};
}

struct FolderCase {
    const char* name;
    const char* programFolder;  // below the scratch root
    const char* filesBesideProgram[2];
    bool installedKeyDat;  // the install's share/plinkety keeps its key.dat
    bool systemKeyDat;     // a key.dat in the system's data folder
    Place data, settings, history;
};

const FolderCase kFolderCases[] = {
    {"build_folder",
     "build",
     {"key.dat", "plinkety.ini"},
     true,
     false,
     Place::Program,
     Place::Program,
     Place::Program},
    {"copy_that_lost_key_dat",
     "copy",
     {"plinkety.ini", nullptr},
     true,
     false,
     Place::Program,
     Place::Program,
     Place::Program},
    {"copy_that_lost_its_settings",
     "copy",
     {"key.dat", nullptr},
     true,
     false,
     Place::Program,
     Place::Program,
     Place::Program},
    {"installed",
     "prefix/bin",
     {nullptr, nullptr},
     true,
     true,
     Place::InstalledData,
     Place::UserConfig,
     Place::UserData},
    {"installed_data_in_the_system_folder",
     "prefix/bin",
     {nullptr, nullptr},
     false,
     true,
     Place::SystemData,
     Place::UserConfig,
     Place::UserData},
    {"no_data_anywhere_names_the_install",
     "prefix/bin",
     {nullptr, nullptr},
     false,
     false,
     Place::InstalledData,
     Place::UserConfig,
     Place::UserData},
};

TEST(FindProgramFolders, ChoosesEachFolderByWhatIsThere) {
    for (const FolderCase& c : kFolderCases) {
        SCOPED_TRACE(c.name);
        ScratchInstall install;
        const fs::path program = install.root() / c.programFolder;
        fs::create_directories(program);
        for (const char* file : c.filesBesideProgram) {
            if (file) ScratchInstall::Write(program / file, "1,0,0,0,0\r\n");
        }
        if (!c.installedKeyDat) fs::remove(install.Data() / "key.dat");
        if (c.systemKeyDat) ScratchInstall::Write(install.SystemData() / "key.dat", "0");

        const ProgramFolders folders = FindProgramFolders(program);
        EXPECT_EQ(folders.program, program);
        EXPECT_EQ(folders.data, Where(install, program, c.data));
        EXPECT_EQ(folders.settings, Where(install, program, c.settings));
        EXPECT_EQ(folders.history, Where(install, program, c.history));
        EXPECT_FALSE(fs::exists(install.UserConfig())) << "finding creates nothing";
        EXPECT_FALSE(fs::exists(install.UserData())) << "finding creates nothing";
    }
}

// A copy on a CD or in a folder the pupil may not change: data from the copy, settings the
// user's own.
TEST(FindProgramFolders, AReadOnlyCopyKeepsItsDataAndWritesTheUsersFolder) {
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ScratchInstall install;
    const fs::path program = install.root() / "cd";
    ScratchInstall::Write(program / "key.dat", "0");
    ScratchInstall::Write(program / "plinkety.ini", "1,0,0,0,0\r\n");
    fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
    const ProgramFolders folders = FindProgramFolders(program);
    fs::permissions(program, fs::perms::owner_all);
    EXPECT_EQ(folders.data, program);
    EXPECT_EQ(folders.settings, install.UserConfig());
    EXPECT_EQ(folders.history, install.UserData());
}

}  // namespace
