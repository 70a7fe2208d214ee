#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

TEST(AudioMixerTest, MasterVolumeStartsAtUnity) {
    AudioMixer mixer;
    float db = 123.0f;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_EQ(mixer.masterGain(), 1.0f);
}

TEST(AudioMixerTest, MasterVolumeSetsDecibelsAndTheirGain) {
    struct Case {
        float set;
        float read;
        float gain;
    };
    // The slider's range: v × 100 − 80 for v in 0..1, and values beyond it kept to -80..+20.
    const Case cases[] = {{0.0f, 0.0f, 1.0f},      {-20.0f, -20.0f, 0.1f},       {-6.0f, -6.0f, 0.501187f},
                          {20.0f, 20.0f, 10.0f},   {-55.0f, -55.0f, 0.0017783f}, {-80.0f, -80.0f, 0.0f},
                          {-200.0f, -80.0f, 0.0f}, {35.0f, 20.0f, 10.0f}};
    for (const Case& c : cases) {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.SetFloat("MasterVolume", c.set)) << c.set;
        float db = 0.0f;
        ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
        EXPECT_EQ(db, c.read) << c.set;
        EXPECT_NEAR(mixer.masterGain(), c.gain, 1e-4f) << c.set;
    }
}

TEST(AudioMixerTest, UnknownNamesAndNonNumbersChangeNothing) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -10.0f));
    EXPECT_FALSE(mixer.SetFloat("MusicVolume", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("mastervolume", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    float db = 5.0f;
    EXPECT_FALSE(mixer.GetFloat("MusicVolume", db));
    EXPECT_EQ(db, 5.0f);
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, -10.0f);
}

}  // namespace
}  // namespace platform
