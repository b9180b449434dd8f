/*
 * Adds one batch of held records to the stored summaries by upserts, so the work grows with the
 * batch and not with the history. WriteSummaries runs three writers in turn: results by day, wrong
 * keys by day and overall, then key presses overall. The first SQLite error ends the run and is
 * returned. No transaction is opened here, so the caller must hold one and undo it on failure. The
 * counts are added, so writing the same batch twice would double them.
 */
#include "progress/history_summaries.h"

#include <map>
#include <tuple>

#include "progress/history_clock.h"
#include "progress/sql_statement.h"

namespace progress {

namespace {

// The fastest stays the first of its speed, and the last is the one with the latest stamp:
// every SET expression reads the row as it was before this update.
int WriteDayResults(sqlite3* db, const std::vector<ResultRecord>& results) {
    // A day's first result is inserted as both its fastest and its latest, which is why ?3 and ?4
    // appear more than once. Say the row holds best and latest 40 at time 1000: a 40 at time 900
    // makes the sum 80 and moves best_at_ms to 900, but leaves the latest at 1000. On equal stamps
    // the result written later becomes the latest. These tie rules match the ordering in
    // kSummaryFill, so a refill gives the same row.
    Statement upsert(
        db,
        "INSERT INTO day_results(day, activity, results, speed_sum, best_speed, best_at_ms,"
        " latest_speed, latest_at_ms, right_presses, wrong_presses)"
        " VALUES(?1, ?2, 1, ?3, ?3, ?4, ?3, ?4, ?5, ?6)"
        " ON CONFLICT(day, activity) DO UPDATE SET"
        " results = results + 1, speed_sum = speed_sum + excluded.speed_sum,"
        " best_speed = CASE WHEN excluded.best_speed > best_speed OR (excluded.best_speed ="
        " best_speed AND excluded.best_at_ms < best_at_ms) THEN excluded.best_speed ELSE"
        " best_speed END,"
        " best_at_ms = CASE WHEN excluded.best_speed > best_speed OR (excluded.best_speed ="
        " best_speed AND excluded.best_at_ms < best_at_ms) THEN excluded.best_at_ms ELSE"
        " best_at_ms END,"
        " latest_speed = CASE WHEN excluded.latest_at_ms >= latest_at_ms THEN"
        " excluded.latest_speed ELSE latest_speed END,"
        " latest_at_ms = max(latest_at_ms, excluded.latest_at_ms),"
        " right_presses = right_presses + excluded.right_presses,"
        " wrong_presses = wrong_presses + excluded.wrong_presses");
    for (const ResultRecord& record : results) {
        const FinishedResult& r = record.result;
        upsert.Bind(1, LocalDayNumber(record.atMs));
        upsert.Bind(2, r.mode);
        upsert.Bind(3, r.shownSpeed);
        upsert.Bind(4, record.atMs);
        // An unjudged result still counts in results and speed_sum, but adds no presses. Zero is
        // needed because the columns are NOT NULL; kSummaryFill does the same with coalesce.
        upsert.Bind(5, r.judged ? record.rightPresses : 0);
        upsert.Bind(6, r.judged ? record.wrongPresses : 0);
        if (const int rc = upsert.Run(); rc != SQLITE_OK) return rc;
    }
    // With no results the loop runs nothing, and this is the statement's own code.
    return upsert.rc();
}

using WrongKeyCounts = std::map<std::tuple<int, int, int, int>, int>;  // day, mode, expected, typed

// Each entry goes to its day's row and to the row for all days. The same mistake made 2 times on
// one day and 3 on the next reaches wrong_key_totals as two upserts, which add up to 5.
int WriteWrongKeyCounts(sqlite3* db, const WrongKeyCounts& counts) {
    Statement day(db,
                  "INSERT INTO day_wrong_keys(day, activity, expected, typed, times)"
                  " VALUES(?, ?, ?, ?, ?) ON CONFLICT(day, activity, expected, typed)"
                  " DO UPDATE SET times = times + excluded.times");
    Statement total(db,
                    "INSERT INTO wrong_key_totals(activity, expected, typed, times)"
                    " VALUES(?, ?, ?, ?) ON CONFLICT(activity, expected, typed)"
                    " DO UPDATE SET times = times + excluded.times");
    for (const auto& [key, times] : counts) {
        const auto& [dayNumber, mode, expected, typed] = key;
        day.Bind(1, dayNumber);
        day.Bind(2, mode);
        day.Bind(3, expected);
        day.Bind(4, typed);
        day.Bind(5, times);
        if (const int rc = day.Run(); rc != SQLITE_OK) return rc;
        total.Bind(1, mode);
        total.Bind(2, expected);
        total.Bind(3, typed);
        total.Bind(4, times);
        if (const int rc = total.Run(); rc != SQLITE_OK) return rc;
    }
    return day.rc() != SQLITE_OK ? day.rc() : total.rc();
}

int WriteKeyTotals(sqlite3* db, const std::map<KeyTallyKey, KeyTally>& tallies) {
    // The tallies are split by day but key_totals is not, so the days are folded together first: 5
    // presses on one day and 7 on the next become one upsert of 12. A new entry starts from
    // KeyTally's zeros.
    std::map<std::pair<int, int>, KeyTally> totals;
    for (const auto& [key, tally] : tallies) {
        KeyTally& sum = totals[{key.mode, key.expected}];
        sum.presses += tally.presses;
        sum.wrong += tally.wrong;
        sum.timed += tally.timed;
        sum.timedMs += tally.timedMs;
    }
    Statement upsert(db,
                     "INSERT INTO key_totals(activity, expected, presses, wrong, timed, timed_ms)"
                     " VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(activity, expected) DO UPDATE SET"
                     " presses = presses + excluded.presses, wrong = wrong + excluded.wrong,"
                     " timed = timed + excluded.timed, timed_ms = timed_ms + excluded.timed_ms");
    for (const auto& [key, tally] : totals) {
        upsert.Bind(1, key.first);
        upsert.Bind(2, key.second);
        upsert.Bind(3, tally.presses);
        upsert.Bind(4, tally.wrong);
        upsert.Bind(5, tally.timed);
        upsert.Bind(6, tally.timedMs);
        if (const int rc = upsert.Run(); rc != SQLITE_OK) return rc;
    }
    return upsert.rc();
}

}  // namespace

int WriteSummaries(sqlite3* db, const HeldHistory& held) {
    int rc = WriteDayResults(db, held.results);
    if (rc != SQLITE_OK) return rc;
    WrongKeyCounts counts;
    for (const WrongKeyRecord& key : held.wrongKeys) {
        const int day = LocalDayNumber(key.atMs);
        // A new entry starts at 0, so three equal mistakes on one day become a single count of 3.
        ++counts[{day, key.mode, key.expected, key.typed}];
    }
    rc = WriteWrongKeyCounts(db, counts);
    if (rc != SQLITE_OK) return rc;
    return WriteKeyTotals(db, held.tallies);
}

}  // namespace progress
