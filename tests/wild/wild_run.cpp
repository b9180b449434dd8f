/*
 * Turns two optional texts into a run's seed and event count, storing neither until both have
 * passed, and builds the line that lets a run be repeated.
 */
#include "tests/wild/wild_run.h"

#include <cstdint>

namespace {

// Has to fit an int, because ReadWildRun casts the accepted count to one.
constexpr std::uint64_t kMostEvents = 100'000'000;

// A decimal number of at most ten digits, nothing around it.
bool ParseWhole(const std::string& text, std::uint64_t& value) {
    // Ten digits give at most 9999999999, so the 64-bit sum below cannot overflow; 4294967296
    // still parses here and fails on the caller's range.
    if (text.empty() || text.size() > 10) return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// A null text succeeds and leaves value alone, so the caller's default stands; an empty text is an
// error.
bool ReadOne(const char* name, const char* text, std::uint64_t lowest, std::uint64_t highest,
             std::uint64_t& value, std::string& problem) {
    if (text == nullptr) return true;
    if (ParseWhole(text, value) && value >= lowest && value <= highest) return true;
    problem = std::string(name) + "=\"" + text + "\" is not a whole number from " +
              std::to_string(lowest) + " to " + std::to_string(highest);
    return false;
}

}  // namespace

bool ReadWildRun(const char* seed, const char* events, WildRun& run, std::string& problem) {
    std::uint64_t seedValue = run.seed;
    std::uint64_t eventCount = static_cast<std::uint64_t>(run.events);
    // The seed goes first, so when both are bad the problem names WILD_SEED alone.
    if (!ReadOne("WILD_SEED", seed, 0, UINT32_MAX, seedValue, problem) ||
        !ReadOne("WILD_EVENTS", events, 1, kMostEvents, eventCount, problem))
        return false;
    run.seed = static_cast<std::uint32_t>(seedValue);
    run.events = static_cast<int>(eventCount);
    return true;
}

std::string DescribeWildRun(const WildRun& run) {
    return "Wild input: seed " + std::to_string(run.seed) + ", " + std::to_string(run.events) +
           " events (replay with WILD_SEED=" + std::to_string(run.seed) +
           " WILD_EVENTS=" + std::to_string(run.events) + ")";
}
