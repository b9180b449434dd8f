/*
 * Makes up a typing history and writes it through HistoryDatabase one day at a time. AddDay fills
 * a fresh HeldHistory for each day, while one random generator runs on through all of them. Its
 * seed is fixed, so with one standard library the same arguments draw the same keys and speeds;
 * adding or reordering a draw changes all that follow.
 */
#include "tests/support/year_of_typing.h"

#include <random>
#include <string>

#include "progress/history_clock.h"
#include "progress/history_database.h"
#include "progress/history_keeper.h"

namespace {

constexpr int kDaysOfAYear = 365;
constexpr std::int64_t kDayMs = 86'400'000;
const std::string kKeys = "asdfghjkl;qwertyuiopzxcvbnm";
const std::string kTroubleKeys = "fjq";  // mistyped far more than the rest

void AddDay(HeldHistory& day, std::int64_t dayMs, int dayIndex, int days, std::mt19937& chance,
            YearOfTyping& made) {
    const std::string dayName = progress::LocalDay(dayMs);
    std::uniform_int_distribution<int> noise(-2, 2);
    std::uniform_int_distribution<std::size_t> anyKey(0, kKeys.size() - 1);
    // Integer division: over 365 days the base climbs from 5 to 5 + 364 * 25 / 365 = 29. The noise
    // takes off at most 2, so no speed reaches zero.
    const int base = 5 + dayIndex * 25 / days;
    for (int n = 0; n < 35; ++n) {
        const int16_t mode = n < 20 ? 2 : n < 30 ? 3 : 4;
        const std::int64_t at = dayMs + n * 60'000;
        int wrong = 0;
        if (mode != 4) {
            for (int k = 0; k < 8; ++k) {
                // The first five of eight mistakes are f, j, q, f, j; the other three are drawn
                // from all of kKeys.
                const bool trouble = k < 5;
                const char expected =
                    trouble ? kTroubleKeys[static_cast<std::size_t>(k % 3)] : kKeys[anyKey(chance)];
                // The next character code always differs from the expected one: a gives b, and the
                // semicolon gives <.
                const char typed = static_cast<char>(expected == 'q' ? 'w' : expected + 1);
                day.wrongKeys.push_back({at, mode, expected, typed});
                KeyTally& tally = day.tallies[{dayName, mode, expected}];
                ++tally.wrong;
                ++tally.presses;
                ++wrong;
            }
            // Gives every key a tally even without mistakes: 3 presses in each of the 30 drill
            // lines, 90 a day.
            for (char key : kKeys)
                day.tallies[{dayName, mode, static_cast<int16_t>(key)}].presses += 3;
        }
        const int characters = mode == 4 ? 120 : 21;
        day.results.push_back(
            {at, MadeUpResult(mode, characters, base + noise(chance) + (mode == 4 ? 5 : 0)),
             characters + 1, wrong});
        made.wrongKeys += wrong;
        ++made.results;
    }
}

}  // namespace

YearOfTyping WriteYearOfTyping(const std::filesystem::path& folder, std::int64_t lastDayMs) {
    return WriteDaysOfTyping(folder, lastDayMs, kDaysOfAYear);
}

YearOfTyping WriteDaysOfTyping(const std::filesystem::path& folder, std::int64_t lastDayMs,
                               int days) {
    progress::HistoryDatabase db(folder / progress::kHistoryFileName);
    std::mt19937 chance(20261224);
    YearOfTyping made;
    for (int day = 0; day < days; ++day) {
        HeldHistory held;
        // Day 0 is the oldest: of 365 days it lies 364 before lastDayMs, and the last falls on
        // lastDayMs itself.
        AddDay(held, lastDayMs - (days - 1 - day) * kDayMs, day, days, chance, made);
        db.Write(held);
    }
    return made;
}

FinishedResult MadeUpResult(std::int16_t mode, int characters, int speed) {
    FinishedResult result;
    result.mode = mode;
    result.rows = {1, 1, 0, 0};
    result.characters = characters;
    result.shownSpeed = speed;
    // 21 characters at speed 5 give 252000 / 5 = 50400 ms. The product is an int, so characters
    // must stay below about 178,000.
    result.elapsedMs = speed > 0 ? 12000 * characters / speed : 0;
    result.judged = mode != 4;
    return result;
}
