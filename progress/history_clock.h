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

// LocalDay for a run of stamps, worked out again only when a stamp falls outside the day
// last worked out, so a judged key costs no calendar arithmetic.
class LocalDayCache {
  public:
    const std::string& DayOf(std::int64_t atMs);

  private:
    std::string day_;
    std::int64_t startMs_ = 0;  // the local day's first millisecond
    std::int64_t endMs_ = 0;    // the next day's first millisecond
};

}  // namespace progress
