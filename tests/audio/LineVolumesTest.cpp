// The music and effects levels: the slider value's decibels on the mixer's groups, the stored value
// across a restart, and a move of the settings slider heard at once.
#include "audio/LineVolumes.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "audio/AudioTestSupport.h"
#include "audio/LineVolumeSlider.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Decibels.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/Slider.h"

namespace {

// Gives each test an empty settings folder of its own, opened in the process-wide store that the
// volume functions read and write.
class LineVolumesTest : public audio_test::AudioWorldTest {
  protected:
    void SetUp() override {
        std::filesystem::remove_all(dir);
        store.Open(dir);
    }
    // The order matters: the world's objects go first, while the store is still open, then the
    // store is closed, and only then is its folder deleted.
    void TearDown() override {
        audio_test::AudioWorldTest::TearDown();
        store.Close();
        std::filesystem::remove_all(dir);
    }
    // The process id and the test name keep tests that run side by side out of each other's
    // folders.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                ("qitian-linevolumes-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    platform::SettingsStore& store = platform::SettingsStore::Instance();
};

TEST_F(LineVolumesTest, TheSliderValueMapsToTheLinesDecibelsAsTheMasterVolumeDoes) {
    struct Case {
        float slider;
        float decibels;
    };
    // Decibels are the slider value times 100 minus 80: 0.25 gives 25 - 80 = -55, and 0.8 gives
    // the unchanged level of 0 dB.
    const Case cases[] = {{0.0f, -80.0f}, {0.8f, 0.0f}, {0.6f, -20.0f}, {1.0f, 20.0f}, {0.25f, -55.0f}};
    for (VolumeLine line : {VolumeLine::Music, VolumeLine::Effects}) {
        for (const Case& c : cases) {
            // A fresh mixer for each case, so a level left by the case before cannot pass for this
            // one's.
            platform::AudioMixer mixer;
            ApplyLineVolume(mixer, line, c.slider);
            // A start value that no case expects, so GetFloat has to overwrite it.
            float db = 99.0f;
            ASSERT_TRUE(mixer.GetFloat(LineVolumeParameter(line), db));
            EXPECT_NEAR(db, c.decibels, 1e-4f) << c.slider;
            const platform::MixerGroup group =
                line == VolumeLine::Music ? platform::MixerGroup::Music : platform::MixerGroup::Effects;
            EXPECT_NEAR(mixer.groupGain(group), platform::DecibelsToGain(c.decibels), 1e-5f) << c.slider;
            // The master level is the master slider's alone.
            EXPECT_EQ(mixer.masterGain(), 1.0f);
        }
    }
}

TEST_F(LineVolumesTest, TheLevelsAreStoredUnderTheirOwnKeysAndComeBackAtTheNextStart) {
    EXPECT_EQ(StoredLineVolume(VolumeLine::Music), kDefaultLineVolume);
    EXPECT_EQ(StoredLineVolume(VolumeLine::Effects), kDefaultLineVolume);
    platform::AudioMixer mixer;
    SetLineVolume(mixer, VolumeLine::Music, 0.3f);
    SetLineVolume(mixer, VolumeLine::Effects, 0.9f);
    EXPECT_FALSE(store.HasKey("MasterVolume"));
    // The next start reads the file.
    platform::SettingsStore next;
    // The first store is still open here, so this passes only if the setters wrote their values to
    // disk at once.
    ASSERT_TRUE(next.Open(dir));
    EXPECT_FLOAT_EQ(next.GetFloat(kMusicVolumeKey), 0.3f);
    EXPECT_FLOAT_EQ(next.GetFloat(kEffectsVolumeKey), 0.9f);
    platform::AudioMixer started;
    // Reads the shared store rather than `next`. By the slider formula 0.3 becomes 30 - 80 = -50
    // dB and 0.9 becomes 10 dB.
    ApplyStoredLineVolumes(started);
    float db = 0.0f;
    ASSERT_TRUE(started.GetFloat("MusicVolume", db));
    EXPECT_NEAR(db, -50.0f, 1e-4f);
    ASSERT_TRUE(started.GetFloat("EffectsVolume", db));
    EXPECT_NEAR(db, 10.0f, 1e-4f);
    // A cleared key (恢复全部默认) is the default again: 0 dB.
    store.DeleteKey(kEffectsVolumeKey);
    // The same mixer still stands at 10 dB, so a missing key must actively set 0 dB and not just
    // be passed over.
    ApplyStoredLineVolumes(started);
    ASSERT_TRUE(started.GetFloat("EffectsVolume", db));
    EXPECT_EQ(db, 0.0f);
}

TEST_F(LineVolumesTest, MovingTheSliderReachesTheGainOfTheLinesOfItsGroup) {
    store.SetFloat(kMusicVolumeKey, 0.5f);
    platform::Object& o = world.CreateObject("musicVolume");
    auto& slider = o.AddComponent<platform::Slider>();
    auto& line = o.AddComponent<LineVolumeSlider>();
    line.line = VolumeLine::Music;
    Step();
    // Shown: the stored value, without moving the mixer.
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    EXPECT_EQ(audio->mixer().groupGain(platform::MixerGroup::Music), 1.0f);
    slider.SetValue(0.4f);  // -40 dB
    EXPECT_NEAR(audio->mixer().groupGain(platform::MixerGroup::Music), 0.01f, 1e-6f);
    EXPECT_EQ(audio->mixer().groupGain(platform::MixerGroup::Effects), 1.0f);
    EXPECT_FLOAT_EQ(store.GetFloat(kMusicVolumeKey), 0.4f);
    // A music line mixes at that gain, an effect line at its own.
    platform::VoiceMixer voices(4);
    const auto clip = audio_test::Clip("tone", 0.1f);  // samples at 0.1
    voices.Start(clip, {.owner = 1, .group = platform::MixerGroup::Music});
    std::vector<float> out(2 * 32);
    voices.Render(out.data(), 16, 1.0f, audio->mixer().groupGains());
    // Writes over the first block, so the sample checked below comes from a voice already under
    // way.
    voices.Render(out.data(), 16, 1.0f, audio->mixer().groupGains());
    EXPECT_NEAR(out[0], 0.1f * 0.01f, 1e-6f);
}

}  // namespace
