/*
 * Supplies the current time in milliseconds and converts such times to local calendar days, as
 * text or as a day number. NowMs asks the installed clock first and falls back to the system
 * clock. LocalDayCache spares repeated conversions for times within one day, and DayLabel turns a
 * day number back into a short date.
 */
#include "progress/history_clock.h"

#include <chrono>
#include <ctime>

namespace progress {

namespace {

std::function<std::int64_t()>& Clock() {
    static std::function<std::int64_t()> clock;
    return clock;
}

std::tm LocalTime(std::int64_t atMs) {
    const std::time_t seconds = static_cast<std::time_t>(atMs / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

// Days from 1970-01-01 of a civil date (the proleptic Gregorian calendar).
int DaysFromCivil(int year, unsigned month, unsigned day) {
    // The year is counted from March, so January and February belong to the year before and a leap
    // day comes last.
    year -= month <= 2;
    const int era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(year - era * 400);
    const unsigned doy = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the year becomes 1969, era 4, with doy 306 and doe 135080: 584388 + 135080 -
    // 719468 = 0.
    return era * 146097 + static_cast<int>(doe) - 719468;
}

}  // namespace

std::int64_t NowMs() {
    if (Clock()) return Clock()();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void SetHistoryClock(std::function<std::int64_t()> clock) {
    Clock() = std::move(clock);
}

std::string LocalDay(std::int64_t atMs) {
    const std::tm local = LocalTime(atMs);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

int LocalDayNumber(std::int64_t atMs) {
    const std::tm local = LocalTime(atMs);
    return DaysFromCivil(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                         static_cast<unsigned>(local.tm_mday));
}

// The returned reference is to the cached string, which a later call for another day overwrites.
const std::string& LocalDayCache::DayOf(std::int64_t atMs) {
    if (atMs >= startMs_ && atMs < endMs_) return day_;
    day_ = LocalDay(atMs);
    std::tm midnight = LocalTime(atMs);
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;  // as the calendar has it that day
    std::tm next = midnight;
    ++next.tm_mday;  // mktime carries it into the next month or year
    startMs_ = static_cast<std::int64_t>(std::mktime(&midnight)) * 1000;
    // The end comes from the calendar, not from adding 24 hours, so days of 23 or 25 hours at a
    // clock change are bounded correctly.
    endMs_ = static_cast<std::int64_t>(std::mktime(&next)) * 1000;
    return day_;
}

std::string DayLabel(int dayNumber) {
    std::tm day{};
    const std::time_t seconds = static_cast<std::time_t>(dayNumber) * 86400;
    // The number already stands for a local date, so it is read back as UTC; a local conversion
    // could shift it by a day. 19783 gives 1 March 2024.
    gmtime_r(&seconds, &day);
    char text[16];
    std::strftime(text, sizeof text, "%e %b", &day);
    std::string label = text;
    // %e pads a one-digit day with a space, which is removed here.
    if (!label.empty() && label.front() == ' ') label.erase(0, 1);
    return label;
}

}  // namespace progress
