// The millisecond tick count: an unsigned 32-bit count that wraps to 0, as the system's own.
// Elapsed times are differences of two readings modulo 2^32. Tests replace the source.
#pragma once

#include <cstdint>
#include <functional>

// nullptr restores the real counter.
void SetTickSource(std::function<std::uint32_t()> source);

namespace platform {

std::uint32_t TickCount();
bool TicksAreReal();  // no replacement source is installed

}  // namespace platform
