/*
 * Picks the rows for the table of last results and puts a result's time and accuracy into words.
 * LastResults leaves an accuracy of -1 where there is nothing to divide, and ResultAccuracy turns
 * that into a dash.
 */
#include "progress/recent_results.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "drills/activities.h"

namespace progress {

std::vector<RecentResult> LastResults(const std::vector<StoredResult>& results, std::size_t most) {
    std::vector<RecentResult> rows;
    // Read from the back, so the history must be oldest first; skipped results do not use up a
    // place.
    for (auto stored = results.rbegin(); stored != results.rend() && rows.size() < most; ++stored) {
        const ActivityRow* row = ActivityRowOf(stored->mode);
        if (row == nullptr || row->seriesName == nullptr) continue;
        RecentResult result{stored->atMs, row->seriesName, std::max(0, stored->speed),
                            stored->judged, -1};
        const long long right = std::max(0, stored->rightPresses);
        const long long judged = right + std::max(0, stored->wrongPresses);
        if (stored->judged && judged > 0)
            result.accuracy = static_cast<double>(right) / static_cast<double>(judged);
        rows.push_back(std::move(result));
    }
    return rows;
}

std::string ResultTime(std::int64_t atMs) {
    const auto seconds = static_cast<std::time_t>(atMs / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return "";
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%e %b %Y, %H:%M", &local);
    std::string when(text, length);
    // %e pads a single-digit day with a space, so " 4 Dec" becomes "4 Dec".
    return when.erase(0, when.find_first_not_of(' '));
}

std::string ResultAccuracy(const RecentResult& result) {
    if (!result.judged) return "free typing";
    if (result.accuracy < 0) return "-";
    // 299 right of 300 is 99.67 and shows as 99%.
    return std::to_string(static_cast<int>(std::floor(result.accuracy * 100))) + "%";
}

}  // namespace progress
