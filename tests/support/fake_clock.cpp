/*
 * Hands out the stored time before adding the step; the destructor unhooks the source because its
 * lambda points at this object.
 */
#include "tests/support/fake_clock.h"

#include "platform/ticks.h"

FakeClock::FakeClock(std::uint32_t start, std::uint32_t stepPerRead)
    : now_(start), step_(stepPerRead) {
    SetTickSource([this] {
        const std::uint32_t reading = now_;
        now_ += step_;
        return reading;
    });
}

FakeClock::~FakeClock() {
    SetTickSource(nullptr);
}
