#include "app/services.h"

#include <chrono>
#include <random>
#include <thread>

#include "platform/ticks.h"

namespace {

using namespace std::chrono_literals;

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

// Modulo 2^32, so a wrap of the counter between the two readings still gives the interval.
double MsSince(std::uint32_t start) {
    return static_cast<double>(static_cast<std::uint32_t>(platform::TickCount() - start));
}

}  // namespace

void Pause(float seconds) {
    const double wantedMs = static_cast<double>(seconds) * 1000.0;
    // A tick source that stops counting (a broken counter, a test's clock) must not freeze
    // the window for good, so the real clock ends the pause two seconds late at most.
    const auto giveUp = std::chrono::steady_clock::now() +
                        std::chrono::duration<double, std::milli>(wantedMs + 2000.0);
    const std::uint32_t start = platform::TickCount();
    // Sleeping, not spinning. With the real counter the rest of the pause is slept in one go,
    // so the thread wakes a few times, not five hundred; a replaced tick source (a test's
    // clock) is read again every millisecond, as it may run at any pace.
    for (double elapsed = MsSince(start); elapsed < wantedMs; elapsed = MsSince(start)) {
        if (std::chrono::steady_clock::now() >= giveUp) return;
        const double sliceMs = platform::TicksAreReal() ? wantedMs - elapsed : 1.0;
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(sliceMs));
    }
}

void SeedRandomFromTimeOfDay() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(now);
    Generator().seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

void SeedRandom(std::uint32_t seed) {
    Generator().seed(seed);
}

double NextRandom() {
    // 53 random bits over 2^53, so the largest value is 1 - 2^-53; std::generate_canonical
    // may round up to 1.0, which would make WholeNumber(n) return n + 1.
    const std::uint64_t high = Generator()() >> 5;
    const std::uint64_t low = Generator()() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

int WholeNumber(int n) {
    if (n < 1) return 1;
    return static_cast<int>(NextRandom() * n) + 1;
}
