// The program's one source of chance, seeded once when the main window loads. The rules that
// draw a drill line or a target are handed it as ProgramChance(); tests seed it for a known
// sequence.
#pragma once

#include <cstdint>

#include "drills/chance.h"

Chance& ProgramChance();
void SeedRandomFromTimeOfDay();
void SeedRandom(std::uint32_t seed);  // for tests that need a known sequence
double NextRandom();                  // uniform in [0, 1)
int WholeNumber(int n);               // 1..n: the integer part of r * n, plus 1
