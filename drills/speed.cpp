// STUB: to be written.
#include "drills/speed.h"

std::int32_t ElapsedAfterAllowance(std::uint32_t, std::uint32_t) { return 0; }
double WordsPerMinute(std::int32_t, std::int32_t) { return 0; }
std::string SpeedCaption(double) { return {}; }
