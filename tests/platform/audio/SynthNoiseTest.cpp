/*
 * Runs the same checks over the white, pink and brown generators through a table of function
 * pointers. The checks cover length, range, loudness, repeatability per seed, and the order of the
 * three from bright to dark. The names in the table only label failures.
 */
#include "platform/audio/SynthNoise.h"

#include <gtest/gtest.h>

#include <numeric>

#include "SignalChecks.h"
#include "platform/audio/SynthMix.h"

namespace platform::synth {
namespace {

using Generator = Signal (*)(float, Rng&);
struct NoiseCase {
    Generator make;
    const char* name;
};
const NoiseCase kNoises[] = {{WhiteNoise, "white"}, {PinkNoise, "pink"}, {BrownNoise, "brown"}};

// Energy of the sample-to-sample differences relative to the signal: high for bright noise.
float Brightness(const Signal& s) {
    // Dividing by the signal's energy cancels loudness, so noises of different levels can be
    // compared. The signal must not be silent, or the division is 0 / 0.
    double diff = 0.0, level = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        diff += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        level += static_cast<double>(s[i]) * s[i];
    }
    return static_cast<float>(diff / level);
}

TEST(SynthNoiseTest, EveryNoiseHasItsLengthStaysInRangeAndIsAudible) {
    for (const NoiseCase& c : kNoises) {
        Rng rng(3);
        const Signal s = c.make(0.7f, rng);
        EXPECT_EQ(s.size(), SampleCount(0.7f)) << c.name;
        EXPECT_TRUE(testing::AllWithin(s, 1.0f)) << c.name;
        EXPECT_GT(Rms(s), 0.05f) << c.name;
        const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
        // A mean near zero rules out a strong constant offset, which a running sum such as brown
        // noise could build up.
        EXPECT_NEAR(mean, 0.0, 0.1) << c.name;
    }
}

TEST(SynthNoiseTest, TheSameSeedGivesTheSameNoiseAndAnotherSeedAnother) {
    for (const NoiseCase& c : kNoises) {
        // Generating draws from the Rng and moves it on, so a repeat needs a second one with the
        // same seed.
        Rng a(11), b(11), other(12);
        const Signal first = c.make(0.1f, a);
        EXPECT_EQ(first, c.make(0.1f, b)) << c.name;
        EXPECT_NE(first, c.make(0.1f, other)) << c.name;
    }
}

TEST(SynthNoiseTest, PinkIsDarkerThanWhiteAndBrownDarkerStill) {
    Rng rng(5);
    // Independent samples give a ratio near 2; neighbours that resemble each other bring it down.
    const float white = Brightness(WhiteNoise(1.0f, rng));
    const float pink = Brightness(PinkNoise(1.0f, rng));
    const float brown = Brightness(BrownNoise(1.0f, rng));
    EXPECT_GT(white, pink * 2.0f);
    EXPECT_GT(pink, brown * 2.0f);
}

}  // namespace
}  // namespace platform::synth
