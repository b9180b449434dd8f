// Two programs making their first result in one new history at the same moment, many times
// over, with the moment between a program's two looks at the file widened: neither takes the
// other's new tables for someone else's database, nothing is moved aside and nothing is lost.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "progress/history_database.h"
#include "progress/history_schema.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/program_folder.h"

namespace {

using progress::HistoryDatabase;
using progress::HistoryOutcome;
namespace fs = std::filesystem;

HeldHistory OneResult(int speed) {
    HeldHistory held;
    FinishedResult line;
    line.mode = 2;
    line.characters = 20;
    line.elapsedMs = 30'000;
    line.shownSpeed = speed;
    line.judged = true;
    held.results.push_back({1'798'000'000'000, line, 21, 0});
    return held;
}

// As the keeper does: a write that finds the file locked is tried again with the next one.
// Empty when the result was written; else what went wrong.
std::string WriteUntilDone(HistoryDatabase& db, const HeldHistory& held) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        const progress::HistoryProblem problem = db.Write(held);
        if (problem.outcome == HistoryOutcome::kDone)
            return problem.movedTo.empty() ? "" : problem.message;
        if (problem.outcome != HistoryOutcome::kLocked) return problem.message;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return "still locked after 200 tries";
}

void ExpectBothResultsAndNothingAside(const ProgramFolder& folder, const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
            << entry.path().filename();
    }
    EXPECT_EQ(Query(file, "SELECT speed FROM results ORDER BY speed"), (Rows{{"10"}, {"11"}}));
}

TEST(TwoPrograms, MakingTheirFirstResultAtOnceMoveNothingAside) {
    // Every other look waits, so one program looks across the moment the other makes the tables.
    std::atomic<int> looks{0};
    progress::SetBetweenSchemaLooksForTests([&looks] {
        if (looks++ % 2 == 1) std::this_thread::sleep_for(std::chrono::milliseconds(15));
    });
    constexpr int kPairs = 60;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        ProgramFolder folder;
        const fs::path file = folder.File("progress.sqlite");
        std::atomic<int> ready{0};
        std::string said[2];
        auto program = [&](int which) {
            HistoryDatabase db(file);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            said[which] = WriteUntilDone(db, OneResult(10 + which));
        };
        std::thread first(program, 0);
        std::thread second(program, 1);
        first.join();
        second.join();
        EXPECT_EQ(said[0], "");
        EXPECT_EQ(said[1], "");
        ExpectBothResultsAndNothingAside(folder, file);
        if (HasFailure()) break;
    }
    progress::SetBetweenSchemaLooksForTests(nullptr);
}

// The same with the second program a process of its own, as two programs really are: SQLite's
// locks between processes are the system's file locks. In turn, one of the two waits between
// its two looks at the file.
TEST(TwoPrograms, TwoProcessesMakingTheirFirstResultAtOnceMoveNothingAside) {
    const std::function<void()> waitBetweenLooks = [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    };
    constexpr int kPairs = 30;
    for (int pair = 0; pair < kPairs; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        ProgramFolder folder;
        const fs::path file = folder.File("progress.sqlite");
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const pid_t other = ::fork();
        ASSERT_GE(other, 0);
        if (other == 0) {  // the other program: SQLite alone, then gone without any teardown
            progress::SetBetweenSchemaLooksForTests(pair % 2 == 1 ? waitBetweenLooks : nullptr);
            char start = 0;
            const bool started = ::read(go[0], &start, 1) == 1;
            HistoryDatabase db(file);
            const bool written = started && WriteUntilDone(db, OneResult(11)).empty();
            ::_exit(written ? 0 : 1);
        }
        ::close(go[0]);
        progress::SetBetweenSchemaLooksForTests(pair % 2 == 0 ? waitBetweenLooks : nullptr);
        HistoryDatabase db(file);
        ASSERT_EQ(::write(go[1], "x", 1), 1);
        ::close(go[1]);
        const std::string said = WriteUntilDone(db, OneResult(10));
        progress::SetBetweenSchemaLooksForTests(nullptr);
        int status = 0;
        ASSERT_EQ(::waitpid(other, &status, 0), other);
        EXPECT_EQ(said, "");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other program's write";
        ExpectBothResultsAndNothingAside(folder, file);
        if (HasFailure()) break;
    }
}

}  // namespace
