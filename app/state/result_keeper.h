// What the activities hand to a keeper of their results, when the run has one (the progress
// history attaches itself as the main window is loaded). The keeper is told of every judged
// key on the key-press path, so it must only remember them there; it writes when it is told
// that a line, a key step, an attempt or an activity has ended. Plain C++: no window, no file.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "drills/trouble_keys.h"

// One key judged against the expected one, in the activity `mode`.
struct JudgedKey {
    int16_t mode = 0;
    int16_t expected = 0;
    int16_t typed = 0;
};

// A finished drill line or timed attempt of the activity `mode` (2, 3 or 4 shipped).
struct FinishedResult {
    int16_t mode = 0;
    std::array<int16_t, 4> rows{};  // Home, Top, Bottom, Number ticked (1) or not
    int16_t useShift = 0;
    int characters = 0;          // the line without its Enter; the attempt's text
    std::int32_t elapsedMs = 0;  // after the 750 ms allowance
    int shownSpeed = 0;          // the whole words per minute the child saw
    bool judged = false;         // a drill line; an attempt judges no key
};

class ResultKeeper {
  public:
    virtual ~ResultKeeper() = default;
    virtual void KeyJudged(const JudgedKey& key) = 0;  // memory only
    virtual void ResultFinished(const FinishedResult& result) = 0;
    virtual void StepEnded() = 0;  // a key step, Stop, Exit: write what is held
    // The run ends (Exit, the close box): as StepEnded, and what must be said about what
    // could not be kept, or empty.
    virtual std::string RunEnds() {
        StepEnded();
        return {};
    }
    // Each key's need for the Trouble Keys drill (drills/trouble_keys.h); none by default.
    virtual KeyNeeds Needs() { return {}; }
};
