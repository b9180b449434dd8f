// The chart by attempt: while a child's results fall on a few days only, daily means would
// stack every mark of a day on one vertical line, so each result is charted on its own, in
// the order typed across all drills. Plain C++; the painter places them.
#pragma once

#include "progress/history_records.h"
#include "progress/progress_report.h"

namespace progress {

// Results on fewer days than this are charted in turn; from this many days on, by day.
inline constexpr int kDaysChartedByDay = 4;

// Fills each series' inTurn, its best and latest attempt and report.attempts from
// contents.results, when the series' days are fewer than kDaysChartedByDay and every result of
// them is at hand; otherwise leaves the report charted by day.
void ChartResultsInTurn(const HistoryContents& contents, ProgressReport& report);

}  // namespace progress
