/*
 * Runs each envelope over a signal of ones, so that every output sample is the envelope's own
 * level. The levels are then read at chosen times and compared with values worked out by hand. The
 * tolerances leave room for rounding a time to a whole sample.
 */
#include "platform/audio/SynthEnvelope.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SignalChecks.h"

namespace platform::synth {
namespace {

Signal Ones(float seconds) {
    return Signal(SampleCount(seconds), 1.0f);
}

// Does no bounds check: the time must lie before the end of the signal.
float At(const Signal& s, float seconds) {
    return s[SampleCount(seconds)];
}

TEST(SynthEnvelopeTest, AdsrRisesDecaysHoldsAndReleasesToSilence) {
    Signal s = Ones(1.0f);
    ApplyAdsr(s, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
    struct Point {
        float seconds;
        float level;
    };
    // The release fills the last 0.2 s, from 0.8 s on, so 0.9 s is halfway down from 0.5: 0.25.
    const Point points[] = {{0.0f, 0.0f}, {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                            {0.2f, 0.5f}, {0.5f, 0.5f},  {0.9f, 0.25f}};
    for (const Point& p : points)
        EXPECT_NEAR(At(s, p.seconds), p.level, 0.002f) << p.seconds;
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
}

TEST(SynthEnvelopeTest, AdsrOnAShortNoteShrinksItsPhasesInProportion) {
    Signal s = Ones(0.2f);  // half of attack + decay + release
    ApplyAdsr(s, {.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f});
    // The phases need 0.4 s but have 0.2 s, so each is halved: attack and decay take 0.05 s,
    // release 0.1 s, and no hold remains.
    EXPECT_NEAR(At(s, 0.05f), 1.0f, 0.002f);  // the attack now ends at 0.05 s
    EXPECT_NEAR(At(s, 0.1f), 0.5f, 0.002f);
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);
    EXPECT_TRUE(testing::AllWithin(s, 1.0f));
}

TEST(SynthEnvelopeTest, DecayReachesMinusSixtyDecibelsAtItsTime) {
    Signal s = Ones(1.0f);
    ApplyDecay(s, 0.5f, 0.01f);
    // Halfway up the attack, which the fall already acts on: it counts from the very start.
    EXPECT_NEAR(At(s, 0.005f), 0.5f * std::pow(0.001f, 0.01f), 0.002f);
    // -60 dB is a gain of 0.001; half the time gives half the decibels, sqrt(0.001) or about
    // 0.032.
    EXPECT_NEAR(At(s, 0.5f), 0.001f, 0.0002f);
    EXPECT_NEAR(At(s, 0.25f), std::sqrt(0.001f), 0.002f);
}

TEST(SynthEnvelopeTest, BreakpointsJoinLevelsWithLinesAndHoldAtTheEnds) {
    Signal s = Ones(1.0f);
    ApplyBreakpoints(s, {{0.1f, 0.2f}, {0.3f, 1.0f}, {0.6f, 0.0f}});
    struct Point {
        float seconds;
        float level;
    };
    const Point points[] = {{0.0f, 0.2f}, {0.1f, 0.2f},  {0.2f, 0.6f},
                            {0.3f, 1.0f}, {0.45f, 0.5f}, {0.8f, 0.0f}};
    for (const Point& p : points)
        EXPECT_NEAR(At(s, p.seconds), p.level, 0.002f) << p.seconds;
}

}  // namespace
}  // namespace platform::synth
