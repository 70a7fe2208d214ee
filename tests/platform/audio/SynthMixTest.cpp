/*
 * Exercises the operations that combine and finish signals: layering, scaling, limiting, fading,
 * saturating, echoing and resizing. The inputs are constants, single impulses or simple tones, so
 * the expected samples can be computed directly.
 */
#include "platform/audio/SynthMix.h"

#include <gtest/gtest.h>

#include "SignalChecks.h"
#include "platform/audio/SynthOscillator.h"

namespace platform::synth {
namespace {

TEST(SynthMixTest, MixIntoAddsAtTheOffsetAndGrowsTheTarget) {
    Signal target(SampleCount(0.1f), 0.25f);
    const Signal layer(SampleCount(0.1f), 0.5f);
    // The layer covers 0.05 s to 0.15 s and adds 0.5 * 0.5 = 0.25 to each sample there.
    MixInto(target, layer, 0.05f, 0.5f);
    ASSERT_EQ(target.size(), SampleCount(0.15f));
    EXPECT_FLOAT_EQ(target[SampleCount(0.02f)], 0.25f);  // before the layer
    EXPECT_FLOAT_EQ(target[SampleCount(0.07f)], 0.5f);   // both
    EXPECT_FLOAT_EQ(target[SampleCount(0.12f)], 0.25f);  // the layer alone, past the old end
}

TEST(SynthMixTest, LevelsAndNormalization) {
    Signal s = Tone(Wave::Square, 100.0f, 0.2f);
    Scale(s, 0.25f);
    EXPECT_NEAR(Peak(s), 0.25f, 1e-4f);
    Normalize(s, 0.8f);
    EXPECT_NEAR(Peak(s), 0.8f, 1e-5f);
    EXPECT_NEAR(Rms(s), 0.8f, 0.05f);
    // Silence has a peak of zero, which normalizing must not divide by.
    Signal quiet(100, 0.0f);
    Normalize(quiet);
    EXPECT_EQ(Peak(quiet), 0.0f);
}

TEST(SynthMixTest, LimitKeepsPeaksUnderTheCeilingAndLeavesQuietPartsAlone) {
    Signal s = Tone(Wave::Sine, 200.0f, 0.5f);
    Scale(s, 3.0f);
    Signal tail(SampleCount(0.5f), 0.1f);  // quiet part long after the loud one
    MixInto(s, tail, 0.5f);
    Limit(s, 0.9f, 0.02f);
    EXPECT_LE(Peak(s), 0.9f);
    // The lower bound shows that the limiter brings the peaks of 3 down to the ceiling and not far
    // below it.
    EXPECT_GT(Peak(s), 0.85f);
    // The loud part needs a gain near 0.3; if that still held here, the tail would end at 0.03
    // instead of 0.1.
    EXPECT_NEAR(s.back(), 0.1f, 1e-3f);
}

TEST(SynthMixTest, FadesStartAndEndAtSilence) {
    Signal s(SampleCount(0.2f), 1.0f);
    FadeIn(s, 0.05f);
    FadeOut(s, 0.05f);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_NEAR(s[SampleCount(0.025f)], 0.5f, 0.01f);
    EXPECT_EQ(s[SampleCount(0.1f)], 1.0f);
}

TEST(SynthMixTest, SaturationBendsLoudSamplesAndStaysInRange) {
    Signal s = {-4.0f, -1.0f, -0.1f, 0.0f, 0.1f, 1.0f, 4.0f};
    Saturate(s, 3.0f);
    EXPECT_TRUE(testing::AllWithin(s, 1.0f));
    // Full scale maps to itself, so the drive lifts quiet samples without moving the top of the
    // range.
    EXPECT_FLOAT_EQ(s[5], 1.0f);
    EXPECT_GT(s[4], 0.1f);  // quiet samples are lifted
    EXPECT_EQ(s[3], 0.0f);
    EXPECT_FLOAT_EQ(s[0], -s[6]);
}

TEST(SynthMixTest, EchoRepeatsTheSoundAfterItsDelay) {
    Signal s(SampleCount(0.5f), 0.0f);
    s[0] = 1.0f;
    // The impulse returns at 0.5 after one delay and at 0.5 * 0.5 = 0.25 after two.
    Echo(s, 0.1f, 0.5f, 0.5f);
    const std::size_t d = SampleCount(0.1f);
    EXPECT_FLOAT_EQ(s[0], 1.0f);
    EXPECT_FLOAT_EQ(s[d], 0.5f);
    EXPECT_FLOAT_EQ(s[2 * d], 0.25f);
    EXPECT_FLOAT_EQ(s[d + 1], 0.0f);
}

TEST(SynthMixTest, ResizePadsAndCuts) {
    Signal s(10, 1.0f);
    Resize(s, 0.001f);
    // 0.001 s is 44.1 samples, rounded to 44; those after the first ten are padding.
    ASSERT_EQ(s.size(), 44u);
    EXPECT_EQ(s[43], 0.0f);
    Resize(s, 0.0f);
    EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace platform::synth
