// The words-per-minute rule, once for the timed drill and the drill lines: five characters to
// a word, 750 ms taken off every measured time. Plain C++.
#pragma once

#include <cstdint>
#include <string>

inline constexpr std::int32_t kSpeedAllowanceMs = 750;

// now - start - 750, with the two ticks taken modulo 2^32.
std::int32_t ElapsedAfterAllowance(std::uint32_t now, std::uint32_t start);

// 1000 * (characters * 60 / 5) / elapsed; 0 when elapsed is 0 or less, so a line finished
// within the allowance reports 0 rather than a division fault or a negative figure.
double WordsPerMinute(std::int32_t characters, std::int32_t elapsedMs);

// "##0" (rounded, no leading zeros, at least one digit) + " words per minute".
std::string SpeedCaption(double wordsPerMinute);
