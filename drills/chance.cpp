#include "drills/chance.h"

double Chance::Next() {
    // 53 random bits over 2^53, so the largest value is 1 - 2^-53; std::generate_canonical
    // may round up to 1.0, which would make WholeNumber(n) return n + 1.
    const std::uint64_t high = generator() >> 5;
    const std::uint64_t low = generator() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;
}

int Chance::WholeNumber(int n) {
    if (n < 1) return 1;
    return static_cast<int>(Next() * n) + 1;
}
