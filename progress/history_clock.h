// The wall clock the history stamps its rows with, and the local day of a stamp. A test may
// put its own clock in, to lay out a week or a year of results.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace progress {

std::int64_t NowMs();                                       // milliseconds since 1970 (UTC)
void SetHistoryClock(std::function<std::int64_t()> clock);  // nullptr: the real clock again

std::string LocalDay(std::int64_t atMs);  // "2026-12-24"
int LocalDayNumber(std::int64_t atMs);    // days since 1970-01-01 in local time
std::string DayLabel(int dayNumber);      // "24 Dec"

}  // namespace progress
