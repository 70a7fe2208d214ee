/*
 * Pins the primitives the other synthesizer parts build on: time to sample counts, parameter
 * curves, the table sine and the seeded random generator. Curves are read through a cursor that is
 * built for a sound of a given length and advanced once per sample. The generator tests fix their
 * seeds, so the statistical bounds give the same result on every run.
 */
#include "platform/audio/SynthCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace platform::synth {
namespace {

TEST(SynthCoreTest, SampleCountRoundsAndRefusesNonsense) {
    struct Case {
        float seconds;
        std::size_t samples;
    };
    // Counts are seconds times 44100; zero, negative and NaN times give an empty signal rather
    // than a huge size.
    const Case cases[] = {{1.0f, 44100}, {0.5f, 22050}, {0.2f, 8820},
                          {0.0f, 0},     {-1.0f, 0},    {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(SampleCount(c.seconds), c.samples) << c.seconds;
    EXPECT_EQ(Silence(0.25f).size(), 11025u);
}

TEST(SynthCoreTest, LinearCurveMovesEvenlyAndLandsOnItsEnd) {
    // Zero seconds spreads the glide over the whole sound: 11 samples make 10 steps of 1, so five
    // advances reach 5.
    CurveCursor c(Curve(0.0f, 10.0f, 0.0f, Glide::Linear), 11);
    for (int i = 0; i < 5; ++i)
        c.Advance();
    EXPECT_NEAR(c.value(), 5.0f, 1e-5f);
    for (int i = 0; i < 20; ++i)
        c.Advance();
    EXPECT_EQ(c.value(), 10.0f);
}

TEST(SynthCoreTest, ExponentialCurvePassesTheGeometricMeanHalfway) {
    // 101 samples make 100 steps; halfway lies sqrt(100 * 400) = 200, where a straight line would
    // give 250.
    CurveCursor c(Curve(100.0f, 400.0f), 101);
    for (int i = 0; i < 50; ++i)
        c.Advance();
    EXPECT_NEAR(c.value(), 200.0f, 0.01f);
}

TEST(SynthCoreTest, TimedCurveHoldsItsEndAfterItsSeconds) {
    // 0.01 s glide inside a 1 s sound.
    CurveCursor c(Curve(200.0f, 50.0f, 0.01f), 44100);
    for (int i = 0; i < 441; ++i)
        c.Advance();
    EXPECT_EQ(c.value(), 50.0f);
    for (int i = 0; i < 1000; ++i)
        c.Advance();
    EXPECT_EQ(c.value(), 50.0f);
}

TEST(SynthCoreTest, ConstantCurveStaysPut) {
    CurveCursor c(Curve(3.0f), 100);
    for (int i = 0; i < 100; ++i)
        c.Advance();
    EXPECT_EQ(c.value(), 3.0f);
}

TEST(SynthCoreTest, TableSineMatchesTheLibrarySine) {
    for (double cycles = -3.0; cycles < 3.0; cycles += 0.0137)
        EXPECT_NEAR(SineOfCycles(cycles), std::sin(2.0 * std::numbers::pi * cycles), 1e-5) << cycles;
}

TEST(SynthCoreTest, RngRepeatsPerSeedAndDiffersAcrossSeeds) {
    Rng a(7), b(7), c(8);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const std::uint64_t x = a.NextU64();
        EXPECT_EQ(x, b.NextU64());
        differences += x != c.NextU64();
    }
    EXPECT_EQ(differences, 100);
}

TEST(SynthCoreTest, RngRangesStayInside) {
    Rng rng(1);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float u = rng.Uniform();
        lowest = std::min(lowest, u);
        highest = std::max(highest, u);
        const int n = rng.Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        const float b = rng.Bipolar();
        ASSERT_GE(b, -1.0f);
        ASSERT_LT(b, 1.0f);
    }
    EXPECT_GE(lowest, 0.0f);
    // Over 10000 draws these bounds show that the values reach close to both ends of [0, 1).
    EXPECT_LT(lowest, 0.01f);
    EXPECT_LT(highest, 1.0f);
    EXPECT_GT(highest, 0.99f);
    // The upper bound is exclusive, so this range is empty and yields its lower bound.
    EXPECT_EQ(rng.Range(5, 5), 5);
}

}  // namespace
}  // namespace platform::synth
