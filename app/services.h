// Small shared services: the half-second pause and the program's one source of chance.
// Sounds are platform::PlaySound, the tick count platform::TickCount.
#pragma once

#include <cstdint>

#include "drills/chance.h"

// Returns once `seconds` have passed by the tick count, also across its 32-bit wrap. Handles
// no window event meanwhile, so keys typed during it are judged afterwards, in order. Sleeps
// in short slices rather than spinning a core.
void Pause(float seconds);

// One generator for the whole run, seeded once when the main window loads. The rules that
// draw a drill line or a target are handed it as ProgramChance().
Chance& ProgramChance();
void SeedRandomFromTimeOfDay();
void SeedRandom(std::uint32_t seed);  // for tests that need a known sequence
double NextRandom();                  // uniform in [0, 1)
int WholeNumber(int n);               // 1..n: the integer part of r * n, plus 1
