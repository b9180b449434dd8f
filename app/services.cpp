// STUB: to be written.
#include "app/services.h"

void Pause(float) {}
void SeedRandomFromTimeOfDay() {}
void SeedRandom(std::uint32_t) {}
double NextRandom() { return 0; }
int WholeNumber(int) { return 1; }
