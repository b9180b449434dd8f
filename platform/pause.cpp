#include "platform/pause.h"

#include <chrono>
#include <thread>

#include "platform/ticks.h"

namespace {

using namespace std::chrono_literals;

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
