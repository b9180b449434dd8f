// Chance as the rules draw it: a Mersenne Twister read in the two ways the program uses, a
// number in [0, 1) and a whole number from 1 to n. The program keeps one for its whole run
// (drills/program_chance, seeded from the time of day); a test seeds its own. Plain C++: no window.
#pragma once

#include <cstdint>
#include <random>

struct Chance {
    std::mt19937 generator;

    void Seed(std::uint32_t seed) { generator.seed(seed); }
    double Next();  // uniform in [0, 1), never 1.0
    int WholeNumber(
        int n);  // 1..n: the integer part of Next() * n, plus 1; 1, drawing nothing, when n < 1
};
