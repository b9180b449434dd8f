// To the child's credit: keys the progress sentence names to practise that the Trouble Keys
// drill has since brought down to no need are taken off the list, and a sentence says so
// (""h" is no longer a trouble key."). Only keys the drill found needy in this run count, so
// a key never practised is never praised. Plain C++.
#pragma once

#include <functional>
#include <string>

#include "progress/progress_report.h"

// `mastered(code)`: the key of `code` was needy and is no longer. Takes those keys off
// report.practise and its sentence; returns the sentence that credits them, or "".
std::string CreditMasteredKeys(progress::ProgressReport& report,
                               const std::function<bool(int)>& mastered);
