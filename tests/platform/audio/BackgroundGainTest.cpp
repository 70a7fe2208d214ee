// The mixer's background gain: a step over the whole output that the exposed levels do not show.
#include <gtest/gtest.h>

#include <limits>

#include "platform/audio/AudioMixer.h"

namespace {

TEST(BackgroundGain, ScalesTheOutputAndLeavesTheExposedLevelsAsTheyWere) {
    platform::AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -20.0f));  // a tenth
    mixer.SetBackgroundGain(0.25f);
    EXPECT_NEAR(mixer.outputGain(), 0.025f, 1e-6f);
    float db = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, -20.0f);
    EXPECT_NEAR(mixer.masterGain(), 0.1f, 1e-6f);

    mixer.SetBackgroundGain(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(mixer.backgroundGain(), 0.25f);
    mixer.SetBackgroundGain(3.0f);
    EXPECT_FLOAT_EQ(mixer.backgroundGain(), 1.0f);
    mixer.SetBackgroundGain(0.0f);
    EXPECT_FLOAT_EQ(mixer.outputGain(), 0.0f);
}

}  // namespace
