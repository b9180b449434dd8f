// The last results of the history as the PDF's table lists them, the newest first: when each
// ended, its activity, its speed and how many of its keys were right. Plain C++.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "progress/history_records.h"

namespace progress {

struct RecentResult {
    std::int64_t atMs = 0;
    std::string activity;  // "Character Drill"
    int speed = 0;         // words per minute
    bool judged = false;   // its keys were judged (a drill line), not free typing
    double accuracy = -1;  // right presses of all presses, 0..1; -1 when there were none
};

// At most `most` results of activities that chart their results, the newest first. A result
// of an activity this program does not know (a newer program's) is left out, as on the chart.
std::vector<RecentResult> LastResults(const std::vector<StoredResult>& results, std::size_t most);

std::string ResultTime(std::int64_t atMs);  // "24 Dec 2026, 14:05", local time
// "96%", rounded down so 100% means no wrong key at all; "free typing" when its keys were not
// judged; "-" when they were but none was pressed.
std::string ResultAccuracy(const RecentResult& result);

}  // namespace progress
