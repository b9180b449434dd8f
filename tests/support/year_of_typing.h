// A year of daily typing as a history file holds it, made up the same way every time: each
// day twenty Character Drill lines, ten Word Drill lines and five timed attempts, speeds that
// climb through the year, and wrong keys gathered on a few keys. For the progress window's
// test and its benchmark, which also takes ten years of it.
#pragma once

#include <cstdint>
#include <filesystem>

#include "app/state/result_keeper.h"

struct YearOfTyping {
    int results = 0;
    int wrongKeys = 0;
};

// A finished line or timed attempt (mode 2, 3 or 4) of Home and Top rows that showed `speed`,
// with the elapsed time that speed stands for.
FinishedResult MadeUpResult(std::int16_t mode, int characters, int speed);

// Writes the year into `folder`/progress.sqlite, ending on the day of `lastDayMs`.
YearOfTyping WriteYearOfTyping(const std::filesystem::path& folder, std::int64_t lastDayMs);
// The same days for longer or shorter, the speeds climbing across all of them (the progress
// benchmark's ten years).
YearOfTyping WriteDaysOfTyping(const std::filesystem::path& folder, std::int64_t lastDayMs,
                               int days);
