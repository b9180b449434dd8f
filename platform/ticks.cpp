// The steady clock stands in for the system's tick counter: both count from start-up and
// never jump with the time of day.
#include "platform/ticks.h"

#include <chrono>
#include <utility>

namespace {

std::function<std::uint32_t()>& InstalledSource() {
    static std::function<std::uint32_t()> source;
    return source;
}

}  // namespace

void SetTickSource(std::function<std::uint32_t()> source) {
    InstalledSource() = std::move(source);
}

namespace platform {

bool TicksAreReal() {
    return !InstalledSource();
}

std::uint32_t TickCount() {
    if (const auto& source = InstalledSource()) return source();
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
    return static_cast<std::uint32_t>(ms);  // wraps as the system's counter does
}

}  // namespace platform
