// The tick count: the real counter follows the steady clock, and a test's source replaces it
// until it is taken away again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/ticks.h"

namespace {

TEST(TicksTest, TheRealCountFollowsTheSteadyClockInMilliseconds) {
    auto steadyMs = [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        // The cast keeps the low 32 bits of the clock's milliseconds, so this value wraps at the
        // same moment as a 32-bit count taken from the same clock.
        return static_cast<std::uint32_t>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
    const std::uint32_t before = steadyMs();
    const std::uint32_t first = platform::TickCount();
    // Unsigned subtraction survives a wrap: 0xFFFFFFFF before and 0 after give 1. A count behind
    // the clock wraps to a huge number and fails.
    EXPECT_LE(static_cast<std::uint32_t>(first - before), 1u);

    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto elapsed = static_cast<std::uint32_t>(platform::TickCount() - first);
    EXPECT_GE(elapsed, 99u);
    EXPECT_LT(elapsed, 300u);
}

TEST(TicksTest, AnInstalledSourceReplacesTheCountUntilNullRestoresIt) {
    SetTickSource([] { return 0xFFFFFFF0u; });
    EXPECT_EQ(platform::TickCount(), 0xFFFFFFF0u);

    // Takes the fixed source away again, so that the checks below and later tests read a count
    // that moves.
    SetTickSource(nullptr);
    const auto real = platform::TickCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(static_cast<std::uint32_t>(platform::TickCount() - real), 19u) << "not counting";
}

}  // namespace
