// The history's summaries stand for its rows: whatever mix of days, ties and activities was
// written, by this version or by an older one whose rows the upgrade summed, the days and key
// totals read back are exactly what summing every row gives, and so is the report.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "keyboard/key_layout.h"
#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/history_schema.h"
#include "progress/progress_report.h"
#include "tests/progress/sqlite_query.h"
#include "tests/support/program_folder.h"

namespace {

using progress::HistoryDatabase;
using progress::HistoryOutcome;
namespace fs = std::filesystem;

// Milliseconds, as at_ms is stored. The tests place rows by adding seconds, minutes or whole days
// to it.
constexpr std::int64_t kMonday = 1'798'000'000'000;
constexpr std::int64_t kDay = 86'400'000;

// Activity 4 is the unjudged one: its right and wrong counts are forced to 0 whatever the caller
// passes, so a test can't build an unjudged result that carries counts.
ResultRecord Record(std::int64_t atMs, int16_t mode, int speed, int right, int wrong) {
    FinishedResult result;
    result.mode = mode;
    result.rows = {1, 0, 0, 0};
    result.characters = 20;
    result.elapsedMs = 30'000;
    result.shownSpeed = speed;
    result.judged = mode != 4;
    return {atMs, result, result.judged ? right : 0, result.judged ? wrong : 0};
}

// Read once for the whole file; the shipped data tests report a key.dat that does not read.
const KeyTables& ShippedKeys() {
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // good in later tests.
    static const KeyTables keys = ShippedKeyTables();
    return keys;
}

// Every row of the file, summed the slow way.
HistoryContents EveryRow(const fs::path& file) {
    // Fills results, keys and typedInstead but leaves days empty. The caller derives the days with
    // DaysOf, so nothing here leans on the summary tables under test.
    HistoryContents all;
    // The id settles rows with the same time. The order matters because, of two equal speeds, the
    // first counts as the best.
    for (const auto& row : Query(file,
                                 "SELECT at_ms, activity, speed, right_presses, wrong_presses"
                                 " FROM results ORDER BY at_ms, id")) {
        // A null count comes back from Query as the text NULL, which std::stoi would throw on, so
        // the counts are converted just for judged rows.
        const bool judged = row[3] != "NULL";
        all.results.push_back({std::stoll(row[0]), static_cast<int16_t>(std::stoi(row[1])),
                               std::stoi(row[2]), judged, judged ? std::stoi(row[3]) : 0,
                               judged ? std::stoi(row[4]) : 0});
    }
    for (const auto& row :
         Query(file, "SELECT expected, sum(presses), sum(wrong) FROM key_presses GROUP BY 1"))
        all.keys[std::stoi(row[0])] = {std::stoi(row[1]), std::stoi(row[2])};
    // One row per wrong press, so counting gives the total. In the first test f typed as g (102,
    // 103) stands twice in the older file and once in each of three writes, which makes 5.
    for (const auto& row :
         Query(file, "SELECT expected, typed, count(*) FROM wrong_keys GROUP BY 1, 2"))
        all.typedInstead[{std::stoi(row[0]), std::stoi(row[1])}] = std::stoi(row[2]);
    return all;
}

void ExpectSameReport(const progress::ProgressReport& a, const progress::ProgressReport& b) {
    // The size checks are ASSERTs because the loops index both sides by the same number. They
    // leave this helper, not the test that called it.
    ASSERT_EQ(a.series.size(), b.series.size());
    for (std::size_t i = 0; i < a.series.size(); ++i) {
        SCOPED_TRACE(a.series[i].name);
        EXPECT_EQ(a.series[i].results, b.series[i].results);
        EXPECT_EQ(a.series[i].best.day, b.series[i].best.day);
        EXPECT_EQ(a.series[i].best.speed, b.series[i].best.speed);
        EXPECT_EQ(a.series[i].latest.speed, b.series[i].latest.speed);
        // Accuracy and point speeds are floating point and may be added up in a different order on
        // the two sides, so they are compared with a small tolerance.
        EXPECT_DOUBLE_EQ(a.series[i].accuracy, b.series[i].accuracy);
        ASSERT_EQ(a.series[i].points.size(), b.series[i].points.size());
        for (std::size_t p = 0; p < a.series[i].points.size(); ++p)
            EXPECT_DOUBLE_EQ(a.series[i].points[p].speed, b.series[i].points[p].speed);
    }
    EXPECT_EQ(a.sentence, b.sentence);
}

TEST(HistorySummaries, StandForEveryRowOfAnOlderFileAndOfEachWrite) {
    ProgramFolder folder;
    const fs::path file = folder.File("progress.sqlite");
    {
        // A first-version file with rows of two days: two equal fastest speeds, a timed attempt.
        OtherConnection first(file);
        ASSERT_EQ(progress::CreateFirstVersion(first.get()), SQLITE_OK);
        const std::string insert =
            "INSERT INTO results(at_ms, activity, rows, use_shift, characters, elapsed_ms,"
            " speed, right_presses, wrong_presses) VALUES";
        // The two rows at speed 14 are a minute apart with different counts, so picking the wrong
        // one as best can be told. The two wrong_keys rows are identical on purpose: they must
        // count as 2, not merge into one.
        ASSERT_EQ(
            first.Run(insert + "(" + std::to_string(kMonday) +
                      ", 2, '1000', 0, 20, 1, 14, 20, 2)," + "(" +
                      std::to_string(kMonday + 60'000) + ", 2, '1000', 0, 20, 1, 14, 21, 0)," +
                      "(" + std::to_string(kMonday + 90'000) + ", 2, '1000', 0, 20, 1, 9, 19, 4)," +
                      "(" + std::to_string(kMonday + kDay) +
                      ", 4, '1000', 0, 20, 1, 30, NULL, NULL);"
                      "INSERT INTO wrong_keys(at_ms, activity, expected, typed) VALUES"
                      "(" +
                      std::to_string(kMonday) + ", 2, 102, 103), (" + std::to_string(kMonday) +
                      ", 2, 102, 103)"),
            SQLITE_OK);
    }
    HistoryDatabase db(file);
    // The first pass lands on the day of the older file's timed attempt, so that day's sums must
    // be added to, not replaced. For activity 4 the best there stays 30 although 25 is written
    // later.
    for (int write = 0; write < 3; ++write) {
        // A fresh batch for each pass; one kept across passes would write the earlier results
        // again.
        HeldHistory held;
        const std::int64_t at = kMonday + kDay * (1 + write);
        // Activity 2 speeds up (15, 16, 17) while activity 4 slows down (25, 24, 23), so best and
        // latest fall on the same result in one and on different results in the other.
        held.results.push_back(Record(at, 2, 15 + write, 20, 1));
        held.results.push_back(Record(at + 1000, 3, 8, 30, 3));
        held.results.push_back(Record(at + 2000, 3, 8, 30, 0));  // a tie: the first is best
        held.results.push_back(Record(at + 3000, 4, 25 - write, 0, 0));
        held.wrongKeys.push_back({at, 2, 'j', 'h'});
        held.wrongKeys.push_back({at + 1000, 3, 'f', 'g'});
        held.tallies[{progress::LocalDay(at), 2, 'j'}] = {21, 1};
        held.tallies[{progress::LocalDay(at), 3, 'f'}] = {66, 3};
        ASSERT_EQ(db.Write(held).outcome, HistoryOutcome::kDone);
    }

    HistoryContents read;
    ASSERT_EQ(db.Read(read).outcome, HistoryOutcome::kDone);
    const HistoryContents all = EveryRow(file);
    // Two empty lists would be equal too, so the comparison below needs at least one day to mean
    // anything.
    ASSERT_FALSE(read.days.empty());
    EXPECT_EQ(read.days, DaysOf(all));
    // Sizes first: the lookups below add an absent code to read.keys with zero counts, which would
    // hide that it was absent.
    EXPECT_EQ(read.keys.size(), all.keys.size());
    for (const auto& [code, tally] : all.keys) {
        EXPECT_EQ(read.keys[code].presses, tally.presses) << code;
        EXPECT_EQ(read.keys[code].wrong, tally.wrong) << code;
    }
    EXPECT_EQ(read.typedInstead, all.typedInstead);
    // One report starts from stored days and totals, the other from bare rows with no days filled
    // in. Both must come out alike.
    ExpectSameReport(progress::BuildReport(read, ShippedKeys()),
                     progress::BuildReport(all, ShippedKeys()));
}

TEST(HistorySummaries, ReadOnlyTheLatestResultsOneByOne) {
    ProgramFolder folder;
    HistoryDatabase db(folder.File("progress.sqlite"));
    HeldHistory held;
    // Forty more than a read hands back one by one, so the limit is sure to be passed.
    const int written = kRecentResults + 40;
    // Times rise by a minute per result, so there is no doubt which ones are the latest.
    for (int i = 0; i < written; ++i)
        held.results.push_back(Record(kMonday + i * 60'000LL, 2, i % 50, 20, 0));
    ASSERT_EQ(db.Write(held).outcome, HistoryOutcome::kDone);

    HistoryContents read;
    ASSERT_EQ(db.Read(read).outcome, HistoryOutcome::kDone);
    ASSERT_EQ(read.results.size(), static_cast<std::size_t>(kRecentResults));
    // Results 0 to 39 are left out and number 40 comes first, which also shows that the list runs
    // from oldest to newest.
    EXPECT_EQ(read.results.front().atMs, kMonday + 40 * 60'000LL) << "the oldest left out";
    EXPECT_EQ(read.results.back().atMs, kMonday + (written - 1) * 60'000LL);
    // Summed over all days because the run of minutes may cross midnight, depending on the time
    // zone.
    int inDays = 0;
    for (const DayOfResults& day : read.days) inDays += day.results;
    EXPECT_EQ(inDays, written) << "the days still count every result";
}

}  // namespace
