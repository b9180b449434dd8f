// The preferences store on its own: what a file holds and what it means, a damaged file that
// means every default and is replaced whole by the next save, and the values a row refuses.
#include "app/operations/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/support/kept_preferences.h"
#include "tests/support/program_folder.h"

namespace fs = std::filesystem;

namespace {

// The other rows used here are switches and text; this one covers whole numbers. Its default of 7
// makes a value wrongly read as 0 show.
constexpr Preference<int> kSomeCount{"some-count", 7};

// Used after a load that must have taken nothing from the file, so one accepted line that differs
// from its default fails it.
void ExpectEveryDefault(const Preferences& preferences) {
    EXPECT_TRUE(GetPreference(preferences, kKeySoundsOn));
    EXPECT_TRUE(GetPreference(preferences, kWrongKeySoundOn));
    EXPECT_TRUE(GetPreference(preferences, kFanfareOn));
    EXPECT_EQ(GetPreference(preferences, kWindowScale), "");
    EXPECT_EQ(GetPreference(preferences, kSomeCount), 7);
}

}  // namespace

TEST(Preferences, AFileReadsAsItsLinesSay) {
    ProgramFolder folder;
    // The text mixes CR LF, CR and LF endings. key-sounds, window-scale and some-count differ from
    // their defaults, so their values can only have come from this file.
    folder.Write(kPreferencesFile,
                 "# a parent's note\r\n"
                 "key-sounds=0\r\n"
                 "  fanfare = 0 \r"
                 "wrong-key-sound=1\n"
                 "window-scale=1.75\n"
                 "some-count=-12\n"
                 "fanfare=1\n"  // a later line wins
                 "from-a-later-version=kept as it is\n");
    Preferences preferences;
    LoadPreferences(preferences, folder.path());
    // Loading records the path in the store; SavePreferences is given no folder of its own.
    EXPECT_EQ(preferences.file, folder.File(kPreferencesFile));
    EXPECT_FALSE(GetPreference(preferences, kKeySoundsOn));
    EXPECT_TRUE(GetPreference(preferences, kWrongKeySoundOn));
    EXPECT_TRUE(GetPreference(preferences, kFanfareOn));
    EXPECT_EQ(GetPreference(preferences, kWindowScale), "1.75");
    EXPECT_EQ(GetPreference(preferences, kSomeCount), -12);

    std::string problem;
    ASSERT_TRUE(SavePreferences(preferences, problem)) << problem;
    const Preferences again = KeptPreferences(folder.path());
    // The round trip keeps the rows it read, including one the program has no name for, so saving
    // does not drop what a later version wrote.
    EXPECT_EQ(again.values, preferences.values);
    EXPECT_NE(folder.Read(kPreferencesFile).find("from-a-later-version=kept as it is\n"),
              std::string::npos);
}

TEST(Preferences, ADamagedFileMeansTheDefaultsAndASaveReplacesIt) {
    struct Case {
        // A std::string because some contents hold NUL bytes, at which a plain C string would end.
        const char* name;
        std::string contents;
    };
    // The explicit lengths carry the bytes past the first NUL into the file. A number too large
    // for its type gives the default 7 rather than a clamped value, and the last case, 13 + 10 +
    // 70000 = 70023 bytes, is refused whole although its first two lines are well formed.
    const Case cases[] = {
        {"empty", ""},
        {"only line breaks", "\r\n\r\r\n\n"},
        {"binary", std::string("\0\xff\x02key-sounds=0\x80\0", 16)},
        {"a NUL in the value", std::string("key-sounds=0\0\nfanfare=0\0", 25)},
        {"values that are not their type",
         "key-sounds=no\nwrong-key-sound=2\nfanfare=\nsome-count=seven\n"},
        {"a number out of range", "some-count=99999999999999999999\n"},
        {"names that are not ours", "Key-Sounds=0\nkey sounds=0\n=0\nfanfare\n"},
        {"cut short", "key-sou"},
        {"larger than any we write", "key-sounds=0\nfanfare=0\n" + std::string(70000, '#')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        folder.Write(kPreferencesFile, c.contents);
        Preferences preferences;
        LoadPreferences(preferences, folder.path());
        ExpectEveryDefault(preferences);

        // Turned off so that the saved file holds something that differs from the defaults.
        ASSERT_TRUE(SetPreference(preferences, kFanfareOn, false));
        std::string problem;
        ASSERT_TRUE(SavePreferences(preferences, problem)) << problem;
        const Preferences again = KeptPreferences(folder.path());
        EXPECT_FALSE(GetPreference(again, kFanfareOn));
        // Three of the old files held key-sounds=0; had the save carried that line over as valid,
        // this would read off.
        EXPECT_TRUE(GetPreference(again, kKeySoundsOn));
        EXPECT_EQ(folder.Read(kPreferencesFile).find('\0'), std::string::npos);
    }
}

TEST(Preferences, SomethingElseInTheFilesPlaceMeansTheDefaultsAndIsLeftAlone) {
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
        // A pipe would hold a plain open until a writer came.
        {"a pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
        {"a link to itself", [](const fs::path& file) { fs::create_symlink(file, file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        c.make(folder.File(kPreferencesFile));
        Preferences preferences;
        LoadPreferences(preferences, folder.path());
        ExpectEveryDefault(preferences);
    }
    // Loading was checked for all three obstacles; saving is checked for the folder, which must
    // survive and give this exact message.
    ProgramFolder folder;
    fs::create_directory(folder.File(kPreferencesFile));
    Preferences preferences;
    LoadPreferences(preferences, folder.path());
    SetPreference(preferences, kKeySoundsOn, false);
    std::string problem;
    EXPECT_FALSE(SavePreferences(preferences, problem));
    EXPECT_EQ(problem, "there is a folder in its place");
    EXPECT_TRUE(fs::is_directory(folder.File(kPreferencesFile)));
    EXPECT_FALSE(GetPreference(preferences, kKeySoundsOn)) << "the change holds for the run";
}

TEST(Preferences, ARowRefusesWhatTheFileCouldNotHold) {
    Preferences preferences;
    // Written as it is, this value would become two lines, and the second would turn the key
    // sounds off at the next load.
    EXPECT_FALSE(SetPreference(preferences, kWindowScale, "1.5\nkey-sounds=0"));
    // The length of 2 keeps the NUL in the view; without it the value would be a plain 1.
    EXPECT_FALSE(SetPreference(preferences, kWindowScale, std::string_view("1\0", 2)));
    EXPECT_FALSE(SetPreference(preferences, Preference<bool>{"Key Sounds", true}, false));
    EXPECT_FALSE(SetPreference(preferences, Preference<bool>{"", true}, false));
    // A refusal stores nothing, not even an empty row.
    EXPECT_TRUE(preferences.values.empty());

    // A name made at run time, as a row per screen size would be.
    const std::string name = "window-scale-1920x1080";
    ASSERT_TRUE(SetPreference(preferences, Preference<std::string_view>{name, ""}, "2.5"));
    EXPECT_TRUE(HasPreference(preferences, name));
    // Forgetting removes the row itself instead of storing its default.
    ForgetPreference(preferences, name);
    EXPECT_FALSE(HasPreference(preferences, name));
}

TEST(Preferences, TheFirstSaveMakesTheSettingsFolder) {
    ProgramFolder folder;
    // Two levels down, so the save may have to make the parent folder as well.
    const fs::path settings = folder.path() / "config" / "plinkety";
    Preferences preferences;
    LoadPreferences(preferences, settings);
    EXPECT_FALSE(fs::exists(settings)) << "reading makes nothing";
    SetPreference(preferences, kSomeCount, 3);
    std::string problem;
    ASSERT_TRUE(SavePreferences(preferences, problem)) << problem;
    EXPECT_EQ(GetPreference(KeptPreferences(settings), kSomeCount), 3);
}
