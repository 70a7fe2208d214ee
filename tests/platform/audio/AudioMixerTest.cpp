/*
 * Sets mixer levels by name in decibels and reads them back both as decibels and as linear gains.
 * The master gain and the group gains are separate values: changing one must not show in the
 * others. Rejected calls report false and leave the stored levels and the caller's variable as
 * they were.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>

namespace platform {
namespace {

TEST(AudioMixerTest, MasterVolumeStartsAtUnity) {
    AudioMixer mixer;
    // A value the mixer would not return, so the check proves that GetFloat wrote to it.
    float db = 123.0f;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_EQ(mixer.masterGain(), 1.0f);
}

TEST(AudioMixerTest, MasterVolumeSetsDecibelsAndTheirGain) {
    // Gain is 10 to the power dB / 20, so -20 dB gives 0.1 and +20 dB gives 10. The last two cases
    // lie outside the range: -200 reads back as -80 and 35 as 20.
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
        // A new mixer for each case, so no level carries over.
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
    EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.0f));
    // Names are matched with their case.
    EXPECT_FALSE(mixer.SetFloat("mastervolume", 0.0f));
    EXPECT_FALSE(mixer.SetFloat("musicvolume", 0.0f));
    // NaN is refused up front, since comparing it with the range limits would be false both ways.
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", std::numeric_limits<float>::quiet_NaN()));
    float db = 5.0f;
    EXPECT_FALSE(mixer.GetFloat("VoiceVolume", db));
    // A failed read leaves the caller's old value in place.
    EXPECT_EQ(db, 5.0f);
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", db));
    EXPECT_EQ(db, -10.0f);
}

TEST(AudioMixerTest, MusicAndEffectsLevelsAreGroupGainsApartFromTheMaster) {
    struct Case {
        std::string_view name;
        MixerGroup group;
        // The group that must stay at unity while the named one changes.
        MixerGroup other;
    };
    const Case cases[] = {{"MusicVolume", MixerGroup::Music, MixerGroup::Effects},
                          {"EffectsVolume", MixerGroup::Effects, MixerGroup::Music}};
    for (const Case& c : cases) {
        AudioMixer mixer;
        float db = 7.0f;
        ASSERT_TRUE(mixer.GetFloat(c.name, db)) << c.name;
        EXPECT_EQ(db, 0.0f) << c.name;
        ASSERT_TRUE(mixer.SetFloat(c.name, -20.0f)) << c.name;
        ASSERT_TRUE(mixer.GetFloat(c.name, db));
        EXPECT_EQ(db, -20.0f) << c.name;
        EXPECT_NEAR(mixer.groupGain(c.group), 0.1f, 1e-6f) << c.name;
        // The other group, the master and the lines of no group are untouched.
        EXPECT_EQ(mixer.groupGain(c.other), 1.0f) << c.name;
        EXPECT_EQ(mixer.masterGain(), 1.0f) << c.name;
        EXPECT_EQ(mixer.groupGain(MixerGroup::Master), 1.0f) << c.name;
        // Kept within -80..+20 dB like the master.
        ASSERT_TRUE(mixer.SetFloat(c.name, 50.0f));
        EXPECT_NEAR(mixer.groupGain(c.group), 10.0f, 1e-4f) << c.name;
        ASSERT_TRUE(mixer.SetFloat(c.name, -90.0f));
        // Exact comparison on purpose: the bottom of the range is true silence, whereas the
        // formula alone would give 0.0001 at -80 dB.
        EXPECT_EQ(mixer.groupGain(c.group), 0.0f) << c.name;
    }
    // The reverse direction: lowering the master must not be folded into the group gains.
    AudioMixer mixer;
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.0f));
    EXPECT_EQ(mixer.groupGain(MixerGroup::Music), 1.0f);
    EXPECT_EQ(mixer.groupGain(MixerGroup::Effects), 1.0f);
}

}  // namespace
}  // namespace platform
