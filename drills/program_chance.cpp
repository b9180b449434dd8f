/*
 * Keeps a single generator for the whole run, which seeding and drawing both go through.
 */
#include "drills/program_chance.h"

#include <chrono>
#include <cstdint>

Chance& ProgramChance() {
    static Chance chance;
    return chance;
}

void SeedRandomFromTimeOfDay() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(now);
    // Folds the upper half of the count into the lower, so that all 64 bits affect the seed.
    ProgramChance().Seed(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

void SeedRandom(std::uint32_t seed) {
    ProgramChance().Seed(seed);
}

double NextRandom() {
    return ProgramChance().Next();
}

int WholeNumber(int n) {
    return ProgramChance().WholeNumber(n);
}
