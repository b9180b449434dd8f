// A tick source the test moves: installed for the fixture's lifetime, restored afterwards.
// Each reading also advances by `stepPerRead` milliseconds (default 1), so a wait on the tick
// count always ends.
#pragma once

#include <cstdint>

class FakeClock {
  public:
    explicit FakeClock(std::uint32_t start = 1'000'000, std::uint32_t stepPerRead = 1);
    ~FakeClock();
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(std::uint32_t now) { now_ = now; }
    void Advance(std::uint32_t ms) { now_ += ms; }
    std::uint32_t Now() const { return now_; }
    void SetStep(std::uint32_t step) { step_ = step; }

  private:
    std::uint32_t now_;
    std::uint32_t step_;
};
