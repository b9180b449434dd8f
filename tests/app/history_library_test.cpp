// SQLite's library is loaded by the history itself, at its first read or write: the About box
// and the menu map none of it, and a finished drill line, which writes the first result, maps
// it. This test program links no SQLite of its own, so the process's map shows the program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/message_answerer.h"
#include "tests/support/running_program.h"

namespace {

constexpr int kCharacterDrill = 2;

bool SqliteMapped() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    return mapped.str().find("libsqlite3") != std::string::npos;
}

TEST(HistoryLibrary, IsLoadedOnlyWhenTheFirstResultIsWritten) {
    MessageAnswerer answerer;
    RunningProgram run("", RunningProgram::StopAt::kAboutBox);
    ASSERT_TRUE(run.Running());
    EXPECT_FALSE(SqliteMapped()) << "at the About box";

    ASSERT_TRUE(PassAboutBox(run.program()));
    EXPECT_FALSE(SqliteMapped()) << "at the menu";

    run.ClickOn("cmdMenu(" + std::to_string(kCharacterDrill) + ")");
    run.ClickOn("cmdOK");
    EXPECT_FALSE(SqliteMapped()) << "with a drill line to type";
    run.TypeHere(DrillLineText(run.w()) + "\r");
    ASSERT_TRUE(std::filesystem::exists(run.folder().File("progress.sqlite")));
    EXPECT_TRUE(SqliteMapped()) << "after the first result";
}

}  // namespace
