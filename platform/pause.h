// The half-second pause of the activities: a wait measured by the tick count that handles no
// window event meanwhile. It is a platform service, so the activities and the program's
// wiring share it without needing each other.
#pragma once

// Returns once `seconds` have passed by the tick count, also across its 32-bit wrap. Handles
// no window event meanwhile, so keys typed during it are judged afterwards, in order. Sleeps
// in short slices rather than spinning a core.
void Pause(float seconds);
