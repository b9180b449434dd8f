#include "drills/speed.h"

#include <cmath>

std::int32_t ElapsedAfterAllowance(std::uint32_t now, std::uint32_t start) {
    // Unsigned, so a tick count that wrapped between the two readings still gives the right
    // difference; a result below zero comes back as a negative whole number.
    const std::uint32_t elapsed = now - start - static_cast<std::uint32_t>(kSpeedAllowanceMs);
    return static_cast<std::int32_t>(elapsed);
}

double WordsPerMinute(std::int32_t characters, std::int32_t elapsedMs) {
    if (elapsedMs <= 0) return 0;
    // 64 bits so that no length of text can overflow the product.
    const double perFiveSeconds = static_cast<double>(std::int64_t{characters} * 60) / 5.0;
    return 1000.0 * perFiveSeconds / elapsedMs;
}

std::string SpeedCaption(double wordsPerMinute) {
    return std::to_string(std::llround(wordsPerMinute)) + " words per minute";
}
