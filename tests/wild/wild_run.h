// How long a wild-input run is and where its chance starts: a fixed seed and event count by
// default, so every run of the suite is the same, and WILD_SEED / WILD_EVENTS from the
// environment for a longer run or the replay of a failure.
#pragma once

#include <cstdint>
#include <string>

struct WildRun {
    std::uint32_t seed = 20261222;
    int events = 20'000;
};

// The default run with whatever the environment overrides. `seed` and `events` are the two
// variables' texts, nullptr when unset. False, with `problem` naming the variable, for a
// value that is not a whole number in range (a seed of 0 to 4294967295, 1 to 100000000
// events): a mistyped override must not quietly run the default.
bool ReadWildRun(const char* seed, const char* events, WildRun& run, std::string& problem);

// The line printed before a run, so that a failure can be replayed.
std::string DescribeWildRun(const WildRun& run);
