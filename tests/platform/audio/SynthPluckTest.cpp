/*
 * Checks the plucked string for tuning, decay, brightness and dependence on its seed. Tuning is
 * measured by comparing the signal with delayed copies of itself, which finds the period even
 * though a pluck is rich in harmonics. Every pluck draws on a random generator, so tests that
 * compare plucks start each from a fresh one.
 */
#include "platform/audio/SynthPluck.h"

#include <gtest/gtest.h>

#include "SignalChecks.h"

namespace platform::synth {
namespace {

using testing::RmsBetween;

// The period, in samples, with the strongest self-similarity between `minLag` and `maxLag`.
std::size_t BestLag(const Signal& s, std::size_t minLag, std::size_t maxLag) {
    // Sums the products of the signal and its shifted copy, which peak when the shift matches the
    // period. The signal must hold more than 5999 + maxLag samples, since nothing is
    // bounds-checked. On a tie the shortest lag wins.
    std::size_t best = minLag;
    double bestScore = -1e30;
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        double score = 0.0;
        for (std::size_t i = 2000; i < 6000; ++i)
            score += static_cast<double>(s[i]) * s[i + lag];
        if (score > bestScore) {
            bestScore = score;
            best = lag;
        }
    }
    return best;
}

TEST(SynthPluckTest, StringsAreInTuneAcrossTheRange) {
    const float pitches[] = {110.0f, 220.0f, 392.0f, 660.0f, 1046.5f};
    for (float hz : pitches) {
        Rng rng(4);
        const Signal s = Pluck({.hz = hz, .decaySeconds = 2.0f, .brightness = 0.6f}, 0.5f, rng);
        ASSERT_EQ(s.size(), SampleCount(0.5f));
        // For 110 Hz the period is 44100 / 110, about 400.9 samples.
        const double expected = kSampleRate / hz;
        // Searching within 20% of it keeps out half and double periods, which could also match
        // well.
        const std::size_t lag =
            BestLag(s, static_cast<std::size_t>(expected * 0.8), static_cast<std::size_t>(expected * 1.2));
        // Lags are whole samples, so a true period between two of them can only be met to within
        // one.
        EXPECT_NEAR(static_cast<double>(lag), expected, 1.0) << hz;
    }
}

TEST(SynthPluckTest, APluckIsBoundedAudibleAndDiesAway) {
    Rng rng(4);
    const Signal s = Pluck({.hz = 330.0f, .decaySeconds = 0.8f, .brightness = 0.5f}, 1.0f, rng);
    EXPECT_TRUE(testing::AllWithin(s, 1.0f));
    const float start = RmsBetween(s, 0.0f, 0.05f);
    EXPECT_GT(start, 0.1f);
    // A hundredth of the starting level is a fall of 40 dB.
    EXPECT_LT(RmsBetween(s, 0.75f, 0.8f), start * 0.01f);
}

TEST(SynthPluckTest, BrighterStringsKeepMoreHighs) {
    auto roughness = [](float brightness) {
        // The same seed for both strings leaves brightness as the only difference.
        Rng rng(6);
        const Signal s = Pluck({.hz = 220.0f, .decaySeconds = 2.0f, .brightness = brightness}, 0.3f, rng);
        double diff = 0.0, level = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i) {
            diff += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
            level += static_cast<double>(s[i]) * s[i];
        }
        // Dividing by the energy keeps a louder string from counting as a rougher one.
        return diff / level;
    };
    EXPECT_GT(roughness(1.0f), roughness(0.0f) * 2.0);
}

TEST(SynthPluckTest, TheSeedDecidesThePluck) {
    Rng a(1), b(1), c(2);
    const Signal first = Pluck({}, 0.2f, a);
    EXPECT_EQ(first, Pluck({}, 0.2f, b));
    EXPECT_NE(first, Pluck({}, 0.2f, c));
}

}  // namespace
}  // namespace platform::synth
