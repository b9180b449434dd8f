// Running the program inside a real event loop, as main() does, for the tests that reach a
// step which ends the loop itself (Exit, a key.dat failure, the main window's close box).
#pragma once

#include <functional>

inline constexpr int kLoopStillRunning = -999;

// Does `step` inside QApplication::exec and returns the status the program ended the loop
// with, or kLoopStillRunning if it had not ended within `patienceMs`.
int RunInEventLoop(const std::function<void()>& step, int patienceMs = 5000);

bool AnyWindowShown();
