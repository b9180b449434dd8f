/*
 * Adds a point for each stored result to its series when the daily points cover fewer than
 * kDaysChartedByDay days. The results whose mode has a series are picked out, sorted by time and
 * numbered through report.attempts, which runs across all series. Both early returns come before
 * anything is written, so they leave the report as it was.
 */
#include "progress/results_in_turn.h"

#include <algorithm>
#include <set>

#include "progress/history_clock.h"

namespace progress {

namespace {

SpeedSeries* SeriesOfMode(ProgressReport& report, int mode) {
    for (SpeedSeries& series : report.series) {
        if (series.mode == mode) return &series;
    }
    return nullptr;
}

// The days charted and how many results they hold, as the daily summaries count them.
struct ChartedDays {
    std::set<int> days;
    int results = 0;
};

ChartedDays DaysCharted(const ProgressReport& report) {
    ChartedDays charted;
    for (const SpeedSeries& series : report.series) {
        for (const SpeedPoint& point : series.points) charted.days.insert(point.day);
        charted.results += series.results;
    }
    return charted;
}

}  // namespace

void ChartResultsInTurn(const HistoryContents& contents, ProgressReport& report) {
    const ChartedDays charted = DaysCharted(report);
    if (charted.days.empty() || static_cast<int>(charted.days.size()) >= kDaysChartedByDay) return;
    std::vector<StoredResult> results;
    for (const StoredResult& result : contents.results) {
        if (SeriesOfMode(report, result.mode) != nullptr) results.push_back(result);
    }
    // The recent results may not reach back to the first day: then only the means are whole.
    if (static_cast<int>(results.size()) != charted.results) return;
    // Stable, so results with the same atMs keep their order from contents.results.
    std::stable_sort(results.begin(), results.end(),
                     [](const StoredResult& a, const StoredResult& b) { return a.atMs < b.atMs; });
    for (const StoredResult& result : results) {
        // Not null here: only results whose mode has a series were kept above.
        SpeedSeries& series = *SeriesOfMode(report, result.mode);
        const SpeedPoint point{LocalDayNumber(result.atMs), static_cast<double>(result.speed),
                               report.attempts++};
        // The first attempt replaces whatever best held before; a later equal speed does not, so
        // of 30, 42, 42 the second stays best.
        if (series.inTurn.empty() || point.speed > series.best.speed) series.best = point;
        series.latest = point;
        series.inTurn.push_back(point);
    }
}

}  // namespace progress
