/*
 * Checks frequency and ring modulation against plain sines, using settings where the modulated
 * result must reduce to a known signal. A brightness measure then confirms that a deeper
 * modulation index adds high frequencies.
 */
#include "platform/audio/SynthModulation.h"

#include <gtest/gtest.h>

#include "SignalChecks.h"
#include "platform/audio/SynthMix.h"
#include "platform/audio/SynthOscillator.h"

namespace platform::synth {
namespace {

TEST(SynthModulationTest, FmWithoutDepthIsThePlainCarrier) {
    // With an index of zero the modulator has no influence, whatever its ratio.
    const Signal fm = Fm({.carrierHz = 330.0f, .ratio = 1.4f, .index = 0.0f}, 0.1f);
    const Signal sine = Tone(Wave::Sine, 330.0f, 0.1f);
    ASSERT_EQ(fm.size(), sine.size());
    for (std::size_t i = 0; i < fm.size(); ++i)
        ASSERT_NEAR(fm[i], sine[i], 1e-4f) << i;
}

TEST(SynthModulationTest, DeeperFmIsBrighterAndStaysInRange) {
    auto brightness = [](float index) {
        const Signal s = Fm({.carrierHz = 440.0f, .ratio = 3.5f, .index = index}, 0.3f);
        EXPECT_TRUE(testing::AllWithin(s, 1.0f));
        // Squared steps between neighbouring samples grow with frequency, so their sum rises as
        // sidebands spread upward.
        double diff = 0.0;
        for (std::size_t i = 1; i < s.size(); ++i)
            diff += static_cast<double>(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
        return diff;
    };
    EXPECT_GT(brightness(6.0f), brightness(0.5f) * 4.0);
}

TEST(SynthModulationTest, RingModulationMultipliesBySineAndMixBlends) {
    // Multiplying ones by the modulator leaves the modulator itself to compare.
    Signal full(SampleCount(0.05f), 1.0f);
    RingModulate(full, 200.0f);
    const Signal sine = Tone(Wave::Sine, 200.0f, 0.05f);
    for (std::size_t i = 0; i < full.size(); ++i)
        ASSERT_NEAR(full[i], sine[i], 1e-4f) << i;

    Signal dry(SampleCount(0.05f), 0.5f);
    RingModulate(dry, 200.0f, 0.0f);
    // A mix of zero must return the dry signal bit for bit.
    EXPECT_EQ(dry, Signal(SampleCount(0.05f), 0.5f));
}

}  // namespace
}  // namespace platform::synth
