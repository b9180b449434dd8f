/*
 * Folds single results into sums per day and mode, and adds unsaved records to what was read from
 * the file. AddToDays does the folding for both DaysOf, which builds days when only results are
 * present, and AddHeld. The days must stay sorted by day, then mode, because rows are found by
 * binary search.
 */
#include "progress/history_records.h"

#include <algorithm>
#include <tuple>

#include "progress/history_clock.h"

void AddToDays(const StoredResult& result, std::vector<DayOfResults>& days) {
    const int day = progress::LocalDayNumber(result.atMs);
    const auto place =
        std::lower_bound(days.begin(), days.end(), std::make_tuple(day, result.mode),
                         [](const DayOfResults& d, const std::tuple<int, int16_t>& key) {
                             return std::make_tuple(d.day, d.mode) < key;
                         });
    DayOfResults* sum = nullptr;
    if (place != days.end() && place->day == day && place->mode == result.mode) {
        sum = &*place;
    } else {
        sum = &*days.insert(place, DayOfResults{day, result.mode});
    }
    // At equal speed the earlier stamp wins: 30 at 200 followed by 30 at 100 moves bestAtMs to
    // 100.
    if (sum->results == 0 || result.speed > sum->bestSpeed ||
        (result.speed == sum->bestSpeed && result.atMs < sum->bestAtMs)) {
        sum->bestSpeed = result.speed;
        sum->bestAtMs = result.atMs;
    }
    if (sum->results == 0 || result.atMs >= sum->latestAtMs) {
        sum->latestSpeed = result.speed;
        sum->latestAtMs = result.atMs;
    }
    // Raised only after both checks above, which take zero to mean a fresh row.
    ++sum->results;
    sum->speedSum += result.speed;
    if (result.judged) {
        sum->rightPresses += result.rightPresses;
        sum->wrongPresses += result.wrongPresses;
    }
}

std::vector<DayOfResults> DaysOf(const HistoryContents& contents) {
    if (!contents.days.empty() || contents.results.empty()) return contents.days;
    std::vector<DayOfResults> days;
    for (const StoredResult& result : contents.results) AddToDays(result, days);
    return days;
}

void AddHeld(const HeldHistory& held, HistoryContents& contents) {
    for (const ResultRecord& record : held.results) {
        const FinishedResult& r = record.result;
        const StoredResult result{
            record.atMs, r.mode, r.shownSpeed, r.judged, record.rightPresses, record.wrongPresses};
        // Days worked out from the results stay so: held ones join them there.
        if (!contents.days.empty() || contents.results.empty()) AddToDays(result, contents.days);
        // Appended after the test above: with empty contents, the first held result must still
        // find results empty to open a day row.
        contents.results.push_back(result);
    }
    // Day and mode drop out here: 10 presses of a key on one day and 5 on another add 15.
    for (const auto& [key, tally] : held.tallies) {
        KeyTally& sum = contents.keys[key.expected];
        sum.presses += tally.presses;
        sum.wrong += tally.wrong;
        sum.timed += tally.timed;
        sum.timedMs += tally.timedMs;
    }
    for (const WrongKeyRecord& key : held.wrongKeys)
        ++contents.typedInstead[{key.expected, key.typed}];
}
