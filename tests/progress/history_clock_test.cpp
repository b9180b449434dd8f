// The day a judged key is tallied under: the cached day must be the one LocalDay gives for
// every stamp, across midnight, month and year ends and a clock set back.
#include "progress/history_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>

namespace {

// Local noon of a calendar date, in milliseconds.
std::int64_t LocalNoonMs(int year, int month, int day) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&noon)) * 1000;
}

constexpr std::int64_t kHourMs = 3'600'000;

TEST(LocalDayCache, GivesTheDayLocalDayGivesForEveryStampInTurn) {
    const std::int64_t newYearsEve = LocalNoonMs(2026, 12, 31);
    const struct {
        const char* name;
        std::int64_t atMs;
    } stamps[] = {
        {"noon", newYearsEve},
        {"a millisecond before midnight", newYearsEve + 12 * kHourMs - 1},
        {"midnight, a new year", newYearsEve + 12 * kHourMs},
        {"the next morning", newYearsEve + 20 * kHourMs},
        {"the clock set back a day", newYearsEve - 20 * kHourMs},
        {"the end of February", LocalNoonMs(2028, 2, 29) + 11 * kHourMs},
        {"the first of March", LocalNoonMs(2028, 2, 29) + 12 * kHourMs + 1},
    };
    progress::LocalDayCache cache;
    for (const auto& stamp : stamps) {
        SCOPED_TRACE(stamp.name);
        EXPECT_EQ(cache.DayOf(stamp.atMs), progress::LocalDay(stamp.atMs));
    }
}

}  // namespace
