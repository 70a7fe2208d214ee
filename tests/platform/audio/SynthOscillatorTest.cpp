/*
 * Checks tones and decaying partials by measuring the finished signal: pitch from upward zero
 * crossings, loudness from RMS, range from the samples. Pitch over time is read in short windows,
 * so a glide or vibrato shows as a different crossing rate in each window. The pitch tolerances
 * are wide because a short window holds few cycles.
 */
#include "platform/audio/SynthOscillator.h"

#include <gtest/gtest.h>

#include "SignalChecks.h"
#include "platform/audio/SynthMix.h"

namespace platform::synth {
namespace {

using testing::AllWithin;
using testing::CrossingHz;
using testing::RmsBetween;

struct WaveCase {
    Wave wave;
    const char* name;
};
const WaveCase kWaves[] = {
    {Wave::Sine, "sine"}, {Wave::Triangle, "triangle"}, {Wave::Saw, "saw"}, {Wave::Square, "square"}};

TEST(SynthOscillatorTest, EveryWaveHasItsLengthPitchAndStaysInRange) {
    for (const WaveCase& c : kWaves) {
        // 441 Hz makes a cycle exactly 100 samples long at 44100 Hz.
        const Signal s = Tone(c.wave, 441.0f, 0.5f);
        EXPECT_EQ(s.size(), 22050u) << c.name;
        EXPECT_TRUE(AllWithin(s, 1.0f)) << c.name;
        // The bound lies under the quietest shapes: a full-scale triangle or saw has an RMS of
        // about 0.577.
        EXPECT_GT(Rms(s), 0.4f) << c.name;
        EXPECT_NEAR(CrossingHz(s, 0.0f, 0.5f), 441.0f, 3.0f) << c.name;
    }
}

TEST(SynthOscillatorTest, HighGlidesStayInRange) {
    for (const WaveCase& c : kWaves) {
        // At 18000 Hz a cycle lasts under 2.5 samples, a hard case for keeping the shapes with
        // corners or jumps in range.
        const Signal s = Tone(c.wave, {8000.0f, 18000.0f}, 0.2f);
        EXPECT_TRUE(AllWithin(s, 1.0f)) << c.name;
    }
}

TEST(SynthOscillatorTest, PitchGlidesFromStartToEnd) {
    const Signal s = Tone(Wave::Sine, {880.0f, 220.0f}, 1.0f);
    // The pitch falls two octaves in a second, so mid-window at 0.025 s it is about 880 * 4^-0.025
    // = 850 Hz.
    EXPECT_NEAR(CrossingHz(s, 0.0f, 0.05f), 860.0f, 40.0f);
    EXPECT_NEAR(CrossingHz(s, 0.95f, 1.0f), 225.0f, 12.0f);
}

TEST(SynthOscillatorTest, VibratoSwingsThePitchAroundItsCentre) {
    const Signal s =
        Tone({.wave = Wave::Sine, .hz = 440.0f, .vibrato = {.rateHz = 5.0f, .depthSemitones = 1.0f}}, 0.2f);
    // A quarter cycle of vibrato in, the pitch is near a semitone above; three quarters, below.
    EXPECT_GT(CrossingHz(s, 0.04f, 0.06f), 455.0f);
    // A 5 Hz vibrato cycle lasts 0.2 s, so its low point is at 0.15 s, near 415 Hz; the high point
    // at 0.05 s is near 466 Hz.
    EXPECT_LT(CrossingHz(s, 0.14f, 0.16f), 425.0f);
}

TEST(SynthOscillatorTest, PulseWidthSetsTheShareOfHighSamples) {
    const Signal s = Tone({.wave = Wave::Square, .hz = 100.0f, .pulseWidth = 0.25f}, 1.0f);
    std::size_t high = 0;
    for (float v : s)
        high += v > 0.0f;
    EXPECT_NEAR(static_cast<double>(high) / static_cast<double>(s.size()), 0.25, 0.01);
}

TEST(SynthOscillatorTest, PartialsRingAndDieAwayWithinRange) {
    // Each partial gives its frequency ratio, gain and seconds to -60 dB; the second sounds at 600
    // * 2.76 = 1656 Hz.
    const Signal s = Partials(600.0f, {{1.0f, 1.0f, 1.2f}, {2.76f, 0.6f, 0.6f}, {5.4f, 0.4f, 0.3f}}, 1.2f);
    EXPECT_EQ(s.size(), SampleCount(1.2f));
    EXPECT_TRUE(AllWithin(s, 1.0f));
    EXPECT_GT(RmsBetween(s, 0.0f, 0.1f), 0.2f);
    // The slowest partial reaches -60 dB at 1.2 s.
    EXPECT_LT(RmsBetween(s, 1.1f, 1.2f), RmsBetween(s, 0.0f, 0.1f) * 0.01f);
}

TEST(SynthOscillatorTest, PartialsWithoutGainAreSilent) {
    const Signal s = Partials(600.0f, {{1.0f, 0.0f, 1.0f}}, 0.1f);
    // The gains sum to zero, so scaling by that sum would divide by zero; the result must be plain
    // silence.
    EXPECT_EQ(Peak(s), 0.0f);
}

}  // namespace
}  // namespace platform::synth
