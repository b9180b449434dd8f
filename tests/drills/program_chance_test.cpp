// The program's one generator of chance: its range, its spread and its seeds.
#include "drills/program_chance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(RandomTest, WholeNumberStaysInRangeAndHitsEveryValue) {
    // A fixed seed makes the draws the same on each run, so a failure here can be repeated.
    SeedRandom(2024);
    for (int n : {1, 2, 6, 26, 100}) {
        SCOPED_TRACE("n = " + std::to_string(n));
        std::set<int> hit;
        // With 200 draws per possible value, even n = 100 gets 20,000 draws, so a value missing
        // from the set points to the range and not to bad luck.
        for (int i = 0; i < 200 * n; ++i) {
            const int value = WholeNumber(n);
            ASSERT_GE(value, 1);
            ASSERT_LE(value, n);
            hit.insert(value);
        }
        EXPECT_EQ(hit.size(), static_cast<std::size_t>(n));
    }
    // A range with no whole number in it still gives 1.
    for (int n : {0, -1, -32768}) EXPECT_EQ(WholeNumber(n), 1) << "n = " << n;
}

TEST(RandomTest, NextRandomIsUniformInTheHalfOpenUnitInterval) {
    SeedRandom(7);
    constexpr int kDraws = 100'000;
    constexpr int kBuckets = 10;
    std::vector<int> buckets(kBuckets, 0);
    for (int i = 0; i < kDraws; ++i) {
        const double r = NextRandom();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        // The check that r is below 1 must come first: it keeps the index at 9 or less. For
        // example 0.37 counts in bucket 3.
        ++buckets[static_cast<int>(r * kBuckets)];
    }
    for (int b = 0; b < kBuckets; ++b) {
        // About five standard deviations either side of the expected count.
        EXPECT_NEAR(buckets[b], kDraws / kBuckets, 500) << "bucket " << b;
    }
}

TEST(RandomTest, SeedsDecideTheSequence) {
    // Each call goes on from where the generator stands, so two calls can be compared only after
    // seeding before each.
    auto draws = [] {
        std::vector<double> values(8);
        std::generate(values.begin(), values.end(), NextRandom);
        return values;
    };
    SeedRandom(42);
    const auto first = draws();
    SeedRandom(42);
    EXPECT_EQ(draws(), first) << "a known seed must repeat its sequence";
    SeedRandom(43);
    EXPECT_NE(draws(), first);

    SeedRandomFromTimeOfDay();
    const auto earlier = draws();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    SeedRandomFromTimeOfDay();
    EXPECT_NE(draws(), earlier) << "two runs a moment apart must not draw alike";
}

}  // namespace
