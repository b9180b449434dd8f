// The rows of the progress history, as plain structs: what the keeper holds in memory until it
// can write them, and what the database gives back to the report. No database, no window.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/state/result_keeper.h"

// A finished drill line or timed attempt, with when it ended and the presses judged in it.
struct ResultRecord {
    std::int64_t atMs = 0;  // wall clock, milliseconds since 1970 (UTC)
    FinishedResult result;
    int rightPresses = 0;  // meaningful only when result.judged
    int wrongPresses = 0;
};

struct WrongKeyRecord {
    std::int64_t atMs = 0;
    int16_t mode = 0;
    int16_t expected = 0;
    int16_t typed = 0;
};

// Presses made while one key was expected, on one local day in one activity.
struct KeyTallyKey {
    std::string day;  // "2026-12-24", local time
    int16_t mode = 0;
    int16_t expected = 0;
    auto operator<=>(const KeyTallyKey&) const = default;
};
struct KeyTally {
    int presses = 0;
    int wrong = 0;
    int timed = 0;             // right presses timed from when the key was asked for
    std::int64_t timedMs = 0;  // their times summed
};

// What is remembered and not yet written: written as one transaction, kept whole on failure.
struct HeldHistory {
    std::vector<ResultRecord> results;
    std::vector<WrongKeyRecord> wrongKeys;
    std::map<KeyTallyKey, KeyTally> tallies;
    bool Empty() const { return results.empty() && wrongKeys.empty() && tallies.empty(); }
    // Keeps the vectors' room, so the key presses after a write seldom allocate.
    void Clear() {
        results.clear();
        wrongKeys.clear();
        tallies.clear();
    }
};

// What the report is built from: every result, and the key figures summed over all days.
struct StoredResult {
    std::int64_t atMs = 0;
    int16_t mode = 0;
    int speed = 0;
    bool judged = false;
    int rightPresses = 0;
    int wrongPresses = 0;
};
// One day's results of one activity, as the history's summary keeps them.
struct DayOfResults {
    int day = 0;  // local day number, days since 1970-01-01
    int16_t mode = 0;
    int results = 0;
    long long speedSum = 0;
    int bestSpeed = 0;  // the day's fastest result, the first if several
    std::int64_t bestAtMs = 0;
    int latestSpeed = 0;  // the day's last result
    std::int64_t latestAtMs = 0;
    long long rightPresses = 0;  // of the day's judged results
    long long wrongPresses = 0;
    friend bool operator==(const DayOfResults&, const DayOfResults&) = default;
};

// The results the history hands back one by one: the latest written, so a report over years
// reads the same few rows; the days hold the rest.
inline constexpr int kRecentResults = 500;

struct HistoryContents {
    std::vector<StoredResult> results;  // the latest, at most kRecentResults, oldest first
    std::vector<DayOfResults> days;     // every day with a result, by day and mode
    std::map<int, KeyTally> keys;       // by expected code
    std::map<std::pair<int, int>, int> typedInstead;  // (expected, typed) -> times
};

// Adds what is held to what was read, so the report shows results not yet written too.
void AddHeld(const HeldHistory& held, HistoryContents& contents);

// Counts one result into its day's summary in `days` (kept in order by day and mode).
void AddToDays(const StoredResult& result, std::vector<DayOfResults>& days);
// The days of contents that hold results only (as a test or a tool may build them): worked
// out from those results. Otherwise the days as read.
std::vector<DayOfResults> DaysOf(const HistoryContents& contents);
