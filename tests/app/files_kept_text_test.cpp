// What the help's part for parents and the README say Plinkety keeps: every file the program
// writes, by the name the code gives it, every preference it holds, where each lives for an
// installed run, and how the history is deleted. A file renamed in the code and not in the
// words fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/operations/settings_file.h"
#include "app/operations/window_scale.h"
#include "app/state/preferences.h"
#include "progress/history_keeper.h"
#include "tests/support/program_folder.h"

namespace {

std::string ParentsPart(const std::string& help) {
    const std::size_t start = help.find("## For parents");
    return start == std::string::npos ? "" : help.substr(start);
}

std::string Readme() {
    std::ifstream in(std::string(TestSourceFolder()) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FilesKept, TheHelpAndTheReadmeNameEveryFileAndWhereItLives) {
    const std::vector<std::string> said = {
        kSettingsFileName,
        kPreferencesFile,
        progress::kHistoryFileName,
        kEarlierScaleFile,
        std::string(kWindowScale.name),
        std::string(kWindowScaleScreen.name),
        std::string(kKeySoundsOn.name),
        std::string(kWrongKeySoundOn.name),
        std::string(kFanfareOn.name),
        std::string(progress::kHistoryFileName) + "-wal",
        std::string(progress::kHistoryFileName) + "-shm",
        "~/.config/plinkety/",
        "~/.local/share/plinkety/",
    };
    const struct {
        const char* name;
        std::string text;
    } places[] = {{"the help for parents", ParentsPart(ShippedFile("plinkety.hlp"))},
                  {"the README", Readme()}};
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        ASSERT_FALSE(place.text.empty());
        for (const std::string& words : said) {
            EXPECT_NE(place.text.find(words), std::string::npos) << words;
        }
        EXPECT_EQ(place.text.find("stores nothing but"), std::string::npos);
    }
    EXPECT_NE(ParentsPart(ShippedFile("plinkety.hlp")).find("To delete the history"),
              std::string::npos);
}

}  // namespace
