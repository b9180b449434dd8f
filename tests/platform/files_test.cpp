/*
 * Checks reading, opening and replacing files on a real file system, in scratch folders of the
 * tests' own. The calls answer with a bool and fill a problem text, which many tests compare word
 * for word. For ReplaceFile the point is what stays on disk: the new contents after a success, the
 * old file as it was after a failure. Several tests therefore list the folder afterwards, where a
 * temporary file, named after the target with .saving- and two numbers, would show. Tests that
 * need a permission to be refused leave their body early when root runs them.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/as_ordinary_user.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_folder.h"

namespace fs = std::filesystem;

namespace {

// Bytes of every value, line breaks and NULs included, so nothing is translated or cut.
std::string BinaryBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // Since 7 is odd, each stretch of 256 bytes from a multiple of 256 holds every value once, and
    // i / 256 moves the pattern on by one per stretch: byte 0 is 0, byte 256 is 1, byte 1024 is 4.
    // A block read twice in place of the next one therefore changes the contents even where the
    // length is right.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
    return bytes;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory iterator gives no fixed order, so callers write their expected names in sorted
    // order. Folders and hidden files are listed too.
    std::sort(names.begin(), names.end());
    return names;
}

// Permissions stop nobody who runs as root; such a test runs as an ordinary user then.
bool PermissionsHold(const fs::path& path, int mode) {
    // True when access() refuses the mode, which is how a test makes sure its setup really bars
    // the way before it relies on that.
    return ::access(path.c_str(), mode) != 0;
}

}  // namespace

TEST(ReadWholeFile, ReadsExactlyTheBytesOfTheFile) {
    ProgramFolder folder;
    // Sizes around the 1024-byte blocks, where a joining fault would show.
    for (const std::size_t size : {0u, 1u, 1023u, 1024u, 1025u, 2048u, 2500u}) {
        SCOPED_TRACE(size);
        const std::string bytes = BinaryBytes(size);
        folder.Write("sample.bin", bytes);
        // The old text has to be replaced, not added to, which shows most clearly at size 0: an
        // empty file must leave an empty string.
        std::string contents = "stale", problem;
        ASSERT_TRUE(platform::ReadWholeFile(folder.File("sample.bin").string(), contents, problem))
            << problem;
        EXPECT_EQ(contents.size(), size);
        EXPECT_EQ(contents, bytes);
    }
}

TEST(ReadWholeFile, SaysWhyItCannotRead) {
    ProgramFolder folder;
    fs::create_directory(folder.File("folder.wav"));
    // Opening a pipe for reading normally waits until someone opens it for writing, so a read that
    // did not look at the kind of file first could hang here.
    ASSERT_EQ(::mkfifo(folder.File("pipe.wav").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {"missing file", "nothing.wav", "is missing"},
        {"missing folder on the way", "nowhere/nothing.wav", "is missing"},
        {"a folder in the file's place", "folder.wav", "is a folder, not a file"},
        {"a pipe that would wait for a writer", "pipe.wav", "is not an ordinary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string contents = "stale", problem;
        EXPECT_FALSE(platform::ReadWholeFile(folder.File(c.file).string(), contents, problem));
        EXPECT_EQ(problem, c.problem);
        // A failure clears contents as well, so a caller cannot mistake the old text for the
        // file's.
        EXPECT_EQ(contents, "");
    }
}

TEST(ReadWholeFile, SaysWhenPermissionIsRefused) {
    // Taking away every permission does not stop root, who would find the file readable and fail
    // the checks below; the return keeps root out of them.
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ProgramFolder folder;
    folder.Write("locked.wav", "RIFF");
    fs::permissions(folder.File("locked.wav"), fs::perms::none);
    ASSERT_TRUE(PermissionsHold(folder.File("locked.wav"), R_OK));
    std::string contents, problem;
    EXPECT_FALSE(platform::ReadWholeFile(folder.File("locked.wav").string(), contents, problem));
    EXPECT_EQ(problem, "could not be read: permission was refused");
}

TEST(OpenForReading, OpensOrdinaryFilesOnly) {
    ProgramFolder folder;
    folder.Write("good.ini", "1,0,0,0,0\r\n");
    fs::create_directory(folder.File("folder.ini"));
    ASSERT_EQ(::mkfifo(folder.File("pipe.ini").c_str(), 0600), 0);
    struct Case {
        const char* name;
        const char* file;
        const char* problem;
    };
    const Case cases[] = {
        {"an ordinary file", "good.ini", ""},
        {"missing file", "nothing.ini", "is missing"},
        {"a folder in the file's place", "folder.ini", "is a folder, not a file"},
        {"a pipe that would wait for a writer", "pipe.ini", "is not an ordinary file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ifstream in;
        std::string problem;
        EXPECT_EQ(platform::OpenForReading(folder.File(c.file).string(), in, problem),
                  std::string(c.problem).empty());
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(ReplaceFile, ReplacesOrCreatesTheFileAndLeavesNothingElse) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    const std::string path = (folder / "plinkety.ini").string();
    std::string problem;
    ASSERT_TRUE(platform::ReplaceFile(path, "first\r\n", problem)) << problem;
    const std::string bigger = BinaryBytes(5000);
    ASSERT_TRUE(platform::ReplaceFile(path, bigger, problem)) << problem;
    // Long, then short: a save that wrote over the old bytes without cutting them off would leave
    // the tail of the 5000.
    ASSERT_TRUE(platform::ReplaceFile(path, "1,0\r\n", problem)) << problem;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,0\r\n");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"plinkety.ini"});
}

TEST(ReplaceFile, KeepsTheFilesPermissions) {
    ProgramFolder folder;
    folder.Write("plinkety.ini", "old");
    // Mode 0640 is neither 0600, usual for a private temporary file, nor 0644, the usual result of
    // a umask of 022, so finding it again means it was carried over from the old file.
    fs::permissions(folder.File("plinkety.ini"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    std::string problem;
    ASSERT_TRUE(platform::ReplaceFile(folder.File("plinkety.ini").string(), "new", problem));
    EXPECT_EQ(fs::status(folder.File("plinkety.ini")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReplaceFile, FailsWithoutHarmWhenItsFolderIsMissing) {
    ProgramFolder folder;
    const std::string path = folder.File("gone").string() + "/plinkety.ini";
    std::string problem;
    EXPECT_FALSE(platform::ReplaceFile(path, "1,0,0,0,0\r\n", problem));
    EXPECT_EQ(problem, "its folder does not exist");
    EXPECT_FALSE(fs::exists(folder.File("gone")));
}

TEST(ReplaceFile, LeavesAFolderInTheFilesPlaceAlone) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directories(folder / "plinkety.ini");
    // The file inside shows that the folder was neither emptied nor replaced by a new one of the
    // same name.
    std::ofstream(folder / "plinkety.ini" / "inside.txt") << "kept";
    std::string problem;
    EXPECT_FALSE(platform::ReplaceFile((folder / "plinkety.ini").string(), "new", problem));
    EXPECT_EQ(problem, "there is a folder in its place");
    EXPECT_EQ(Names(folder), std::vector<std::string>{"plinkety.ini"});
    EXPECT_EQ(Names(folder / "plinkety.ini"), std::vector<std::string>{"inside.txt"});
}

TEST(ReplaceFile, KeepsTheOldFileWholeWhenTheDiskFillsUp) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    const std::string path = (folder / "plinkety.ini").string();
    const std::string old = "1,0,0,1,1\r\n";
    std::ofstream(path, std::ios::binary) << old;
    std::string problem;
    bool replaced = true;
    {
        // 4000 bytes do not fit under a limit of 64, which plays the part of the full disk. The
        // block ends the limit's life before the checks, and the exact words of the problem are
        // left open.
        FileSizeLimit limit(64);
        replaced = platform::ReplaceFile(path, BinaryBytes(4000), problem);
    }
    EXPECT_FALSE(replaced);
    EXPECT_FALSE(problem.empty());
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), old);
    EXPECT_EQ(Names(folder), std::vector<std::string>{"plinkety.ini"}) << "no temporary file left";
}

TEST(ReplaceFile, KeepsTheOldFileWhenTheFolderRefusesWriting) {
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    const std::string path = (folder / "plinkety.ini").string();
    std::ofstream(path, std::ios::binary) << "1,0,0,0,0\r\n";
    // Read and search but no write: the file itself could still be opened, yet no new entry can be
    // made beside it, and that is what a save needs.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    ASSERT_TRUE(PermissionsHold(folder, W_OK));
    std::string problem;
    const bool replaced = platform::ReplaceFile(path, "0,0,0,0,0\r\n", problem);
    // Write access comes back before the checks, so that the scratch folder can be cleared
    // whatever they find.
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_FALSE(replaced);
    EXPECT_EQ(problem, "permission to write in its folder was refused");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,0,0,0,0\r\n");
}

// What saves cut short by a kill leave behind, beside the file and elsewhere.
TEST(ReplaceFile, RemovesTheLeftoversOfSavesCutShort) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    const std::string own = std::to_string(::getpid());
    // No process has an id this high (the system's limit is 4194304).
    const std::string gone = "999999999";
    // A leftover is the target's name, .saving-, a process id, a dash and a number. It goes when
    // no process with that id runs, and also when the id is this process's own.
    const std::vector<std::string> leftovers = {"plinkety.ini.saving-" + gone + "-1",
                                                "plinkety.ini.saving-" + gone + "-17",
                                                "plinkety.ini.saving-" + own + "-3"};
    const std::vector<std::string> kept = {
        "plinkety.ini.saving-1-1",            // the first process still runs: it may be saving
        "other.ini.saving-" + gone + "-1",    // another file's
        "plinkety.ini.saving-notes.txt",      // no saver's name
        "plinkety.ini.saving-" + gone + "-",  // no save number
        "plinkety.ini.saved"};
    for (const std::string& name : leftovers) std::ofstream(folder / name) << "half";
    for (const std::string& name : kept) std::ofstream(folder / name) << "other";
    fs::create_directory(folder / ("plinkety.ini.saving-" + gone + "-2"));

    std::string problem;
    ASSERT_TRUE(platform::ReplaceFile((folder / "plinkety.ini").string(), "1\r\n", problem))
        << problem;
    std::vector<std::string> expected = kept;
    expected.push_back("plinkety.ini");
    expected.push_back("plinkety.ini.saving-" + gone + "-2");  // a folder is not a leftover
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(folder), expected);
}

TEST(ReplaceFile, AFailedSaveLeavesTheLeftoversForALaterOne) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    const std::string leftover = "plinkety.ini.saving-999999999-1";
    std::ofstream(folder / leftover) << "half";
    std::ofstream(folder / "plinkety.ini") << "1,0,0,0,0\r\n";
    std::string problem;
    {
        // The 11 bytes of the save do not fit in 4, so it fails. Clearing up comes only with a
        // successful save: the old leftover stays, while the failed save's own temporary file must
        // be gone.
        FileSizeLimit limit(4);
        EXPECT_FALSE(
            platform::ReplaceFile((folder / "plinkety.ini").string(), "0,0,0,0,0\r\n", problem));
    }
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"plinkety.ini", leftover}));
}

// A settings file kept elsewhere and linked into the program's folder stays linked, and the
// file it names is the one that gets the new contents, replaced in its own folder.
TEST(ReplaceFile, SavesThroughASymbolicLink) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // link, what it names
        std::string target;  // the file written, from the scratch folder
    };
    // A relative link counts from the folder that holds it. In the chain, saves/plinkety.ini leads
    // to kept/link.ini, whose settings.ini therefore means kept/settings.ini and not one in saves.
    const Case cases[] = {
        {"a relative link", {{"saves/plinkety.ini", "../kept/settings.ini"}}, "kept/settings.ini"},
        {"an absolute link", {{"saves/plinkety.ini", "@/kept/settings.ini"}}, "kept/settings.ini"},
        {"a chain of two links",
         {{"saves/plinkety.ini", "../kept/link.ini"}, {"kept/link.ini", "settings.ini"}},
         "kept/settings.ini"},
        {"a link to a file not there yet",
         {{"saves/plinkety.ini", "../kept/new.ini"}},
         "kept/new.ini"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder scratch;
        const fs::path root = scratch.path();
        fs::create_directory(root / "saves");
        fs::create_directory(root / "kept");
        std::ofstream(root / "kept/settings.ini") << "1,0,0,0,0\r\n";
        // Mode 0600 differs from the usual default for a new file, so the check below can tell
        // that it was carried over.
        fs::permissions(root / "kept/settings.ini", fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& [link, named] : c.links) {
            // A leading @ stands for the scratch folder, whose path is known only at run time:
            // @/kept/settings.ini becomes that path followed by /kept/settings.ini.
            const std::string to = named[0] == '@' ? root.string() + named.substr(1) : named;
            fs::create_symlink(to, root / link);
        }
        std::string problem;
        ASSERT_TRUE(
            platform::ReplaceFile((root / "saves/plinkety.ini").string(), "0,1,0,0,1\r\n", problem))
            << problem;
        std::ifstream in(root / c.target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "0,1,0,0,1\r\n");
        EXPECT_FALSE(fs::is_symlink(root / c.target)) << "the target is replaced, not linked";
        for (const auto& [link, named] : c.links) EXPECT_TRUE(fs::is_symlink(root / link)) << link;
        EXPECT_EQ(Names(root / "saves"), std::vector<std::string>{"plinkety.ini"});
        // In the row whose target did not exist there are no permissions to carry over.
        if (std::string(c.target) == "kept/settings.ini") {
            EXPECT_EQ(fs::status(root / c.target).permissions(),
                      fs::perms::owner_read | fs::perms::owner_write);
        }
        for (const std::string& name : Names(root / "kept"))
            EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
    }
}

TEST(ReplaceFile, RefusesALoopOfLinksAndLeavesItAlone) {
    ProgramFolder scratch;
    const fs::path folder = scratch.File("saves");
    fs::create_directory(folder);
    // Each link names the other, so following them never reaches a file; the save has to give up
    // by itself.
    fs::create_symlink("other.ini", folder / "plinkety.ini");
    fs::create_symlink("plinkety.ini", folder / "other.ini");
    std::string problem;
    EXPECT_FALSE(platform::ReplaceFile((folder / "plinkety.ini").string(), "1\r\n", problem));
    EXPECT_NE(problem.find("symbolic links"), std::string::npos) << problem;
    // is_symlink looks at the link itself; a check that followed it would fail on the loop.
    EXPECT_TRUE(fs::is_symlink(folder / "plinkety.ini"));
    EXPECT_EQ(Names(folder), (std::vector<std::string>{"other.ini", "plinkety.ini"}));
}

namespace {

// Something other than a file under a name a save writes: a pipe, or (as root, who may make
// one) a device node of the test's own; otherwise a link to the system's null device, which
// an ordinary user's save could not have replaced anyway.
struct NotAFile {
    const char* name;
    bool (*make)(const fs::path& at);
};

const NotAFile kNotFiles[] = {
    {"a pipe", [](const fs::path& at) { return ::mkfifo(at.c_str(), 0600) == 0; }},
    {"a device node",
     [](const fs::path& at) {
         // Making a device node takes root's rights. For other users the error_code form of
         // create_symlink reports a failure through the return value instead of throwing.
         if (::geteuid() == 0) return ::mknod(at.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
         std::error_code error;
         fs::create_symlink("/dev/null", at, error);
         return !error;
     }},
};

}  // namespace

TEST(ReplaceFile, LeavesAPipeOrADeviceInTheFilesPlaceAlone) {
    for (const NotAFile& c : kNotFiles) {
        // Two kinds, each direct and through a link, give four rounds, each in a fresh folder. The
        // link matters because the save must judge what the link leads to, not the link.
        for (const bool throughALink : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (throughALink ? " through a link" : ""));
            ProgramFolder scratch;
            const fs::path thing = scratch.File("thing");
            ASSERT_TRUE(c.make(thing));
            const fs::path path = throughALink ? scratch.File("window-scale") : thing;
            if (throughALink) fs::create_symlink("thing", path);
            // status() follows links, so an ordinary user's link to the null device also counts as
            // a device here, and the type can be compared again after the save.
            const fs::file_type type = fs::status(thing).type();
            const std::vector<std::string> before = Names(scratch.path());

            std::string problem;
            EXPECT_FALSE(platform::ReplaceFile(path.string(), "2", problem));
            EXPECT_EQ(problem, "it is not an ordinary file");
            EXPECT_EQ(fs::status(thing).type(), type) << "still what it was";
            EXPECT_EQ(Names(scratch.path()), before) << "nothing left beside it";
        }
    }
}
