/*
 * Checks that the shared random stream repeats for a seed, stays within its bounds and is spread
 * evenly. The generator is one state for the whole program, so the tests seed it themselves before
 * they draw. Int ranges leave out their upper end and answer min when empty; float ranges take
 * their bounds in either order. Evenness is judged by sorting many draws into buckets and
 * comparing ChiSquare with Limit.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <vector>

namespace platform {
namespace {

// Values computed separately from the published xoshiro256** and splitmix64 algorithms. If this
// changes, every recorded run and every --seed replay changes with it.
TEST(RandomTest, KnownStreamForASeed) {
    Random::Seed(42);
    EXPECT_EQ(Random::seed(), 42u);
    EXPECT_EQ(Random::Next(), 0x15780b2e0c2ec716ull);
    EXPECT_EQ(Random::Next(), 0x6104d9866d113a7eull);
    EXPECT_EQ(Random::Next(), 0xae17533239e499a1ull);

    // Starts the stream over, so these draws use the same words as above. The first word is about
    // 0.084 of 2^64, and a tenfold scale gives 0; the next two, about 0.379 and 0.680, give 3 and
    // 6.
    Random::Seed(42);
    const std::vector<int> expected = {0, 3, 6, 9, 9, 7, 7, 8};
    for (int want : expected)
        EXPECT_EQ(Random::Range(0, 10), want);
}

// Seeds, then mixes the three kinds of draw, 600 numbers in all, so a change in any of them shows.
// A double holds each of these ints and floats exactly, which allows comparing with ==.
std::vector<double> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 200; ++i) {
        out.push_back(Random::Range(-7, 13));
        out.push_back(Random::Range(-2.5f, 4.0f));
        out.push_back(Random::Value());
    }
    return out;
}

TEST(RandomTest, SameSeedSameSequence) {
    const auto first = Draws(123456789);
    Random::Seed(99);  // anything in between must not matter
    Random::Range(0, 100);
    EXPECT_EQ(Draws(123456789), first);
    EXPECT_NE(Draws(123456790), first);
}

TEST(RandomTest, TimeSeedsDifferAndReplay) {
    const std::uint64_t a = Random::TimeSeed();
    const std::uint64_t b = Random::TimeSeed();
    // Two calls in a row have to differ even if the clock has hardly moved between them.
    EXPECT_NE(a, b);
    // Draws seeds for itself, so it does not matter which of the two calls runs first.
    EXPECT_EQ(Draws(a), Draws(a));
}

TEST(RandomTest, EmptyIntRangesAnswerMin) {
    Random::Seed(1);
    struct Case {
        int min, max;
    };
    // In the last case max - min does not fit an int, so emptiness cannot be found by subtracting
    // in int.
    for (const Case c : {Case{0, 0}, Case{5, 5}, Case{5, 4}, Case{-3, -10}, Case{INT_MAX, INT_MIN}}) {
        EXPECT_EQ(Random::Range(c.min, c.max), c.min) << c.min << ", " << c.max;
    }
}

TEST(RandomTest, IntRangesStayInBoundsAndReachBothEnds) {
    Random::Seed(7);
    struct Case {
        int min, max;
    };
    // The widest of these has ten values, so 2000 draws miss an end only with a vanishing chance.
    // {0, 1} holds 0 alone, which counts as both ends.
    for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-5, 5}, Case{-10, -7}, Case{1, 11},
                         Case{INT_MAX - 3, INT_MAX}, Case{INT_MIN, INT_MIN + 3}}) {
        bool sawMin = false, sawLast = false;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            // max itself is left out, so max - 1 is the last value that can come.
            sawLast |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin && sawLast) << c.min << ", " << c.max;
    }
}

TEST(RandomTest, WidestIntRangeCoversBothSigns) {
    Random::Seed(8);
    int negative = 0;
    for (int i = 0; i < 4000; ++i)
        negative += Random::Range(INT_MIN, INT_MAX) < 0 ? 1 : 0;
    // About half of 4000 draws should be negative: 2000, with a deviation near 32. The bounds lie
    // about six deviations away on either side.
    EXPECT_GT(negative, 1800);
    EXPECT_LT(negative, 2200);
}

TEST(RandomTest, FloatRangesStayInBounds) {
    Random::Seed(9);
    struct Case {
        float min, max;
    };
    // The width of -FLT_MAX to FLT_MAX overflows a float to infinity, which is why the draws are
    // checked with isfinite.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-3.5f, -1.25f}, Case{-1e30f, 1e30f}, Case{-FLT_MAX, FLT_MAX},
                         Case{2.0f, -2.0f}}) {
        // The last case has its bounds reversed and is held to the same range as if they were in
        // order.
        const float lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        for (int i = 0; i < 2000; ++i) {
            const float v = Random::Range(c.min, c.max);
            ASSERT_TRUE(std::isfinite(v));
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
        }
    }
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
    for (int i = 0; i < 2000; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        // Value must stay below 1, while the ranges above may reach their upper bound.
        ASSERT_LT(v, 1.0f);
    }
}

// Pearson's statistic over `counts`, expecting each to be `expected`.
double ChiSquare(const std::vector<int>& counts, double expected) {
    // Counts of 990 and 1010 with 1000 expected give 100/1000 twice, so 0.2.
    double sum = 0.0;
    for (int n : counts)
        sum += (n - expected) * (n - expected) / expected;
    return sum;
}

// Generous: the mean of chi-square is k-1 and its deviation sqrt(2(k-1)); six deviations is far
// beyond what a sound generator shows, and a biased mapping overshoots it by orders of magnitude.
double Limit(std::size_t buckets) {
    // Two buckets give 1 + 6 * sqrt(2), about 9.5; twenty give 19 + 6 * sqrt(38), about 56.
    const double dof = static_cast<double>(buckets) - 1.0;
    return dof + 6.0 * std::sqrt(2.0 * dof);
}

TEST(RandomTest, IntRangesAreRoughlyUniform) {
    Random::Seed(2024);
    struct Case {
        int min, max;
    };
    for (const Case c : {Case{0, 2}, Case{0, 3}, Case{1, 7}, Case{-5, 5}, Case{-100, -37}, Case{0, 10}}) {
        // As max is left out, the difference is the number of values: -100 to -37 has 63.
        // Subtracting min from a draw then gives an index from 0 to k - 1.
        const std::size_t k = static_cast<std::size_t>(c.max - c.min);
        const int perBucket = 1000;
        std::vector<int> counts(k, 0);
        for (std::size_t i = 0; i < k * perBucket; ++i)
            ++counts[static_cast<std::size_t>(Random::Range(c.min, c.max) - c.min)];
        EXPECT_LT(ChiSquare(counts, perBucket), Limit(k)) << c.min << ", " << c.max;
    }
}

TEST(RandomTest, FloatRangesAndValueAreRoughlyUniform) {
    Random::Seed(77);
    constexpr std::size_t k = 20;
    constexpr int perBucket = 1000;
    struct Case {
        float min, max;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{-4.0f, 6.0f}, Case{-30.0f, -10.0f}}) {
        std::vector<int> counts(k, 0);
        for (std::size_t i = 0; i < k * perBucket; ++i) {
            // The place of the draw within its range, from 0 to 1: in -4 to 6 a draw of 1 gives
            // 0.5, which is bucket 10.
            const double t = (Random::Range(c.min, c.max) - c.min) / (c.max - c.min);
            // A draw equal to max gives t = 1 and index 20, so it is put into the last bucket, 19.
            ++counts[std::min(k - 1, static_cast<std::size_t>(t * k))];
        }
        EXPECT_LT(ChiSquare(counts, perBucket), Limit(k)) << c.min << ", " << c.max;
    }
    // No clamp is needed for these: even the largest float below 1, times 20, gives index 19.
    std::vector<int> counts(k, 0);
    for (std::size_t i = 0; i < k * perBucket; ++i)
        ++counts[static_cast<std::size_t>(Random::Value() * k)];
    EXPECT_LT(ChiSquare(counts, perBucket), Limit(k));
}

}  // namespace
}  // namespace platform
