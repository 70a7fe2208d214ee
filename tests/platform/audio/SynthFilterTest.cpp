/*
 * Measures filters by what they do to signals instead of inspecting coefficients. Most checks send
 * a sine through a filter and compare its level before and after; the sweep and extreme-cutoff
 * checks use seeded white noise, which has energy at all frequencies. The expected levels follow
 * from standard filter theory, with margins for the digital approximation.
 */
#include "platform/audio/SynthFilter.h"

#include <gtest/gtest.h>

#include "SignalChecks.h"
#include "platform/audio/SynthMix.h"
#include "platform/audio/SynthNoise.h"
#include "platform/audio/SynthOscillator.h"

namespace platform::synth {
namespace {

using testing::RmsBetween;

// Level of a sine at `hz` after `filter`, relative to before, measured past the settling.
template <class Filter>
float Response(float hz, Filter filter) {
    // Both measurements skip the first 0.1 s, where the filter's start-up transient would distort
    // the ratio.
    Signal s = Tone(Wave::Sine, hz, 0.3f);
    const float before = RmsBetween(s, 0.1f, 0.3f);
    filter(s);
    return RmsBetween(s, 0.1f, 0.3f) / before;
}

TEST(SynthFilterTest, OnePoleLowAndHighPassSplitTheSpectrum) {
    auto low = [](Signal& s) { LowPass(s, 500.0f); };
    auto high = [](Signal& s) { HighPass(s, 500.0f); };
    EXPECT_GT(Response(50.0f, low), 0.95f);
    // A one-pole slope passes roughly cutoff / frequency far above the cutoff: 500 / 8000 is about
    // 0.06.
    EXPECT_LT(Response(8000.0f, low), 0.1f);
    EXPECT_LT(Response(50.0f, high), 0.15f);
    EXPECT_GT(Response(8000.0f, high), 0.95f);
    // At its cutoff a one-pole filter is 3 dB down, a gain of 0.707.
    EXPECT_NEAR(Response(500.0f, low), 0.707f, 0.05f);
}

TEST(SynthFilterTest, StateVariableModesTable) {
    struct Case {
        FilterMode mode;
        float hz;
        float low, high;  // expected response between
    };
    // The probes sit at the 1000 Hz cutoff or a decade to either side, where each mode should
    // clearly pass or clearly reject.
    const Case cases[] = {
        {FilterMode::LowPass, 100.0f, 0.95f, 1.05f},   {FilterMode::LowPass, 10000.0f, 0.0f, 0.03f},
        {FilterMode::HighPass, 100.0f, 0.0f, 0.03f},   {FilterMode::HighPass, 10000.0f, 0.95f, 1.05f},
        {FilterMode::BandPass, 1000.0f, 0.95f, 1.05f}, {FilterMode::BandPass, 100.0f, 0.0f, 0.05f},
        {FilterMode::BandPass, 10000.0f, 0.0f, 0.05f}, {FilterMode::Notch, 1000.0f, 0.0f, 0.05f},
        {FilterMode::Notch, 100.0f, 0.95f, 1.05f},
    };
    for (const Case& c : cases) {
        const float r = Response(c.hz, [&](Signal& s) { Resonant(s, c.mode, 1000.0f, 4.0f); });
        EXPECT_GE(r, c.low) << static_cast<int>(c.mode) << " at " << c.hz;
        EXPECT_LE(r, c.high) << static_cast<int>(c.mode) << " at " << c.hz;
    }
}

TEST(SynthFilterTest, ResonanceRaisesTheLevelAtTheCutoff) {
    const float flat =
        Response(1000.0f, [](Signal& s) { Resonant(s, FilterMode::LowPass, 1000.0f, 0.707f); });
    const float peaked =
        Response(1000.0f, [](Signal& s) { Resonant(s, FilterMode::LowPass, 1000.0f, 8.0f); });
    // At the cutoff a resonant low pass has a gain equal to its Q: 0.707 stays at 0.707, while 8
    // gives about 8, well over the bound of 6.
    EXPECT_NEAR(flat, 0.707f, 0.05f);
    EXPECT_GT(peaked, 6.0f);
}

TEST(SynthFilterTest, SweepingABandThroughNoiseMovesItsEnergy) {
    Rng rng(2);
    Signal rising = WhiteNoise(1.0f, rng);
    BandPass(rising, {200.0f, 8000.0f}, 2.0f);
    EXPECT_TRUE(testing::AllWithin(rising, 4.0f));
    // Higher centre, more energy passes from white noise: the end is louder than the start.
    EXPECT_GT(RmsBetween(rising, 0.9f, 1.0f), RmsBetween(rising, 0.0f, 0.1f) * 2.0f);
}

TEST(SynthFilterTest, CutoffsOutsideTheAudibleRangeAreKeptStable) {
    Rng rng(9);
    Signal s = WhiteNoise(0.2f, rng);
    // The sweep ends at 40000 Hz, above the 22050 Hz that half the sample rate allows, and the
    // resonance is close to zero.
    Resonant(s, FilterMode::LowPass, {1.0f, 40000.0f}, 0.01f);
    LowPass(s, -5.0f);
    // An unstable filter would grow without bound or turn to NaN, and this check fails on both.
    EXPECT_TRUE(testing::AllWithin(s, 10.0f));
}

}  // namespace
}  // namespace platform::synth
