/*
 * Checks how five numbers are read from the settings file into ProgramSettings and written back.
 * The tests work in a folder of their own and start from settings filled with marker values;
 * loaded results are compared through ValuesOf. A failing load or save returns false and explains
 * itself in the problem text, which the tests search for the path and the reason. Saving takes its
 * values from the settings in memory, so the round-trip tests load first.
 */
#include "app/operations/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/as_ordinary_user.h"
#include "tests/support/program_folder.h"

namespace fs = std::filesystem;

namespace {

using Five = std::array<int, 5>;

// The order is the file's own: the four rows, then the Shift setting, so the result can be
// compared with a line read from left to right.
Five ValuesOf(const ProgramSettings& settings) {
    return {settings.rowSettings(0), settings.rowSettings(1), settings.rowSettings(2),
            settings.rowSettings(3), settings.useShift};
}

// Values no settings file holds, so a load that sets anything shows.
ProgramSettings MarkedSettings(const fs::path& folder) {
    ProgramSettings settings;
    settings.appFolder = folder.string() + "/";
    for (int row = 0; row < 4; ++row) settings.rowSettings(row) = 7;
    settings.useShift = 7;
    return settings;
}

}  // namespace

TEST(LoadSettings, ReadsTheShippedFile) {
    EXPECT_EQ(ShippedFile("plinkety.ini"), "1,0,0,0,0\r\n");
    // Nothing is written here first: a new ProgramFolder already holds a usable settings file.
    ProgramFolder folder;
    ProgramSettings settings = MarkedSettings(folder.path());
    std::string problem;
    ASSERT_TRUE(LoadSettings(settings, problem)) << problem;
    EXPECT_EQ(ValuesOf(settings), (Five{1, 0, 0, 0, 0}));
}

TEST(LoadSettings, ReadsFiveNumbersHoweverTheyAreSeparated) {
    struct Case {
        const char* name;
        const char* contents;
        Five values;
    };
    // Line breaks separate numbers as commas and blanks do: 1, then 0,0, then 1, then 1 over four
    // lines gives 1,0,0,1,1. The byte-order mark is its own literal because \xBF directly followed
    // by 0 would be read as one longer hex escape.
    const Case cases[] = {
        {"one line with commas", "1,0,0,1,1\r\n", {1, 0, 0, 1, 1}},
        {"blanks", "1 0 0 1 1", {1, 0, 0, 1, 1}},
        {"several lines", "1\r\n0,0\n1\r1\r\n", {1, 0, 0, 1, 1}},
        {"a two is kept as it is", "2,0,0,0,2\r\n", {2, 0, 0, 0, 2}},
        {"no row ticked", "0,0,0,0,0\r\n", {0, 0, 0, 0, 0}},
        {"a byte-order mark before the first number",
         "\xEF\xBB\xBF"
         "0,1,1,0,1\r\n",
         {0, 1, 1, 0, 1}},
        {"anything after the fifth number is ignored",
         "0,1,0,1,0,junk,\"open\r\n",
         {0, 1, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.Write(kSettingsFileName, c.contents);
        ProgramSettings settings = MarkedSettings(folder.path());
        std::string problem;
        ASSERT_TRUE(LoadSettings(settings, problem)) << problem;
        EXPECT_EQ(ValuesOf(settings), c.values);
    }
}

TEST(LoadSettings, RefusesABadFileNamingItAndSettingNothing) {
    struct Case {
        const char* name;
        const char* contents;  // nullptr: no file; "/": a folder in its place
        const char* whatIsWrong;
    };
    // Fields are counted from 1, so the word yes in second place is field 2. 70000 is beyond 16
    // bits, signed or unsigned, and is refused rather than cut down to fit.
    const Case cases[] = {
        {"missing file", nullptr, "is missing"},
        {"a folder in its place", "/", "is a folder, not a file"},
        {"empty file", "", "is empty"},
        {"only three numbers", "1,0,0\r\n", "holds only 3 of its 5 numbers"},
        {"a word instead of a number", "1,yes,0,0,0\r\n", "field 2 is not a whole number"},
        {"a number beyond 16 bits", "1,0,0,0,70000\r\n", "field 5 is too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        // The copy already in the folder has to go first, or the missing-file case would find it
        // and create_directory would fail on a name taken by a file.
        folder.Remove(kSettingsFileName);
        if (c.contents && std::string(c.contents) == "/") {
            fs::create_directory(folder.File(kSettingsFileName));
        } else if (c.contents) {
            folder.Write(kSettingsFileName, c.contents);
        }
        ProgramSettings settings = MarkedSettings(folder.path());
        std::string problem;
        EXPECT_FALSE(LoadSettings(settings, problem));
        const std::string path = folder.File(kSettingsFileName).string();
        EXPECT_NE(problem.find("\"" + path + "\""), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.whatIsWrong), std::string::npos) << problem;
        EXPECT_EQ(problem.rfind("Plinkety cannot start", 0), 0u) << problem;
        // The load is all or nothing. With 1,0,0,0,70000 four good numbers come before the bad
        // one, yet the settings still hold five sevens.
        EXPECT_EQ(ValuesOf(settings), (Five{7, 7, 7, 7, 7}));
    }
}

TEST(LoadSettings, SaysWhenReadingIsRefused) {
    // Root reads a file whatever its permission bits say, so the refusal can only be seen as
    // another user.
    if (RunningAsRoot()) return RunThisTestAsAnOrdinaryUser();
    ProgramFolder folder;
    fs::permissions(folder.File(kSettingsFileName), fs::perms::none);
    ASSERT_NE(::access(folder.File(kSettingsFileName).c_str(), R_OK), 0);
    ProgramSettings settings = MarkedSettings(folder.path());
    std::string problem;
    EXPECT_FALSE(LoadSettings(settings, problem));
    EXPECT_NE(problem.find("could not be read: permission was refused"), std::string::npos)
        << problem;
}

TEST(SaveSettings, WritesBackExactlyWhatWasRead) {
    for (const char* line : {"1,0,0,1,1\r\n", "2,0,1,0,2\r\n", "0,0,0,0,0\r\n"}) {
        SCOPED_TRACE(line);
        ProgramFolder folder;
        folder.Write(kSettingsFileName, line);
        ProgramSettings settings = MarkedSettings(folder.path());
        std::string problem;
        ASSERT_TRUE(LoadSettings(settings, problem)) << problem;
        // Overwritten between load and save, so a save that did nothing would leave this text and
        // fail the comparison.
        folder.Write(kSettingsFileName, "something else");
        ASSERT_TRUE(SaveSettings(settings, problem)) << problem;
        EXPECT_EQ(folder.Read(kSettingsFileName), line);
    }
}

TEST(SaveSettings, WritesOneLineWhateverTheFileLookedLike) {
    ProgramFolder folder;
    // Read as 1, 0 0, 1 and 1; the words after the fifth number are ignored on load and so are
    // gone after the save.
    folder.Write(kSettingsFileName, " 1\r\n0 0\n1\r1 trailing words\r\n");
    ProgramSettings settings = MarkedSettings(folder.path());
    std::string problem;
    ASSERT_TRUE(LoadSettings(settings, problem)) << problem;
    ASSERT_TRUE(SaveSettings(settings, problem)) << problem;
    EXPECT_EQ(folder.Read(kSettingsFileName), "1,0,0,1,1\r\n");
}

TEST(SaveSettings, AFailedWriteKeepsTheOldFileAndSaysSo) {
    struct Case {
        const char* name;
        bool folderMissing;
        bool folderInPlace;
        bool readOnlyFolder;
    };
    const Case cases[] = {
        {"its folder does not exist", true, false, false},
        {"a folder stands in its place", false, true, false},
        {"its folder refuses writing", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder scratch;
        const fs::path folder = scratch.File("program");
        if (!c.folderMissing) fs::create_directory(folder);
        const fs::path file = folder / kSettingsFileName;
        if (c.folderInPlace) fs::create_directory(file);
        if (c.readOnlyFolder) {
            // The unnamed stream closes at the end of this statement, so the text is written
            // before the folder is locked.
            std::ofstream(file, std::ios::binary) << "1,0,0,0,0\r\n";
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            if (::access(folder.c_str(), W_OK) == 0) {
                fs::permissions(folder, fs::perms::owner_all);
                continue;  // root writes anyway; the other rows still show the failure
            }
        }
        ProgramSettings settings = MarkedSettings(folder);
        std::string problem;
        const bool saved = SaveSettings(settings, problem);
        // Permissions are given back before the checks, since the file cannot be removed from a
        // folder that refuses writing.
        if (c.readOnlyFolder) fs::permissions(folder, fs::perms::owner_all);
        EXPECT_FALSE(saved);
        EXPECT_NE(problem.find('"' + file.string() + '"'), std::string::npos) << problem;
        EXPECT_NE(problem.find("old settings file was kept"), std::string::npos) << problem;
        if (c.folderInPlace) {
            EXPECT_TRUE(fs::is_directory(file));
        }
        if (c.readOnlyFolder) {
            // A save that truncated the file before failing would show here.
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1,0,0,0,0\r\n");
        }
    }
}
