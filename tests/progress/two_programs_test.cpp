// Two programs making their first result in one new history at the same moment, many times
// over, with the moment between a program's two looks at the file widened: neither takes the
// other's new tables for someone else's database, nothing is moved aside and nothing is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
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
bool WriteUntilDone(HistoryDatabase& db, const HeldHistory& held) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        const progress::HistoryProblem problem = db.Write(held);
        if (problem.outcome == HistoryOutcome::kDone) return problem.movedTo.empty();
        if (problem.outcome != HistoryOutcome::kLocked) {
            ADD_FAILURE() << problem.message;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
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
        bool done[2] = {false, false};
        auto program = [&](int which) {
            HistoryDatabase db(file);
            ++ready;
            while (ready < 2) std::this_thread::yield();
            done[which] = WriteUntilDone(db, OneResult(10 + which));
        };
        std::thread first(program, 0);
        std::thread second(program, 1);
        first.join();
        second.join();
        EXPECT_TRUE(done[0] && done[1]);
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos)
                << entry.path().filename();
        }
        EXPECT_EQ(Query(file, "SELECT speed FROM results ORDER BY speed"), (Rows{{"10"}, {"11"}}));
        if (HasFailure()) break;
    }
    progress::SetBetweenSchemaLooksForTests(nullptr);
}

}  // namespace
