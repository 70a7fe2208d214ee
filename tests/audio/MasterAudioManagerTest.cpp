/*
 * Checks the menu's audio manager from outside, through the channels it listens on: a volume raise
 * sets the level that a settings raise then reports in decibels, and a sound raise plays its clip
 * on the manager's source. The fixture wires the channels inside a build block, so they are in
 * place when the manager is enabled.
 */
#include "audio/MasterAudioManager.h"

#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace {

class MasterAudioManagerTest : public audio_test::AudioWorldTest {
  protected:
    AudioEvent uiFX;
    FloatEventSO volume, syncVolume;
    VoidEvent settings;
    MasterAudioManager* manager = nullptr;
    platform::AudioSource* line = nullptr;

    void SetUp() override {
        platform::Object& o = world.CreateObject("menuAudio");
        line = &o.AddComponent<platform::AudioSource>();
        world.BeginBuild();
        manager = &o.AddComponent<MasterAudioManager>();
        manager->UIFXSource = line;
        manager->syncVolumeEvent = &syncVolume;
        manager->settingEvent = &settings;
        manager->volumeEvent = &volume;
        manager->UIFXEvent = &uiFX;
        world.EndBuild();
    }
};

TEST_F(MasterAudioManagerTest, VolumeSettingsAnswerAndUiSounds) {
    audio_test::FloatRecorder sync(syncVolume);
    const std::pair<float, float> cases[] = {{0.8f, 0.0f}, {0.0f, -80.0f}, {1.0f, 20.0f}, {0.6f, -20.0f}};
    // Decibels are the slider value times 100 minus 80, so 0.6 comes back as -20.
    for (const auto& [slider, db] : cases) {
        volume.RaisedEvent(slider);
        settings.RaisedEvent();
        ASSERT_FALSE(sync.values.empty());
        EXPECT_NEAR(sync.values.back(), db, 1e-4f);
    }
    platform::AudioClip a = audio_test::Clip("a"), b = audio_test::Clip("b");
    uiFX.RaisedEvent(&a);
    uiFX.RaisedEvent(&b);
    EXPECT_EQ(line->clip.name(), "b");
    EXPECT_TRUE(line->isPlaying());
    // Disabling takes the manager off the settings and sound channels, so a later raise finds no
    // listener.
    manager->SetEnabled(false);
    EXPECT_EQ(settings.OnEventRaised.listenerCount(), 0u);
    EXPECT_EQ(uiFX.onEventRaised.listenerCount(), 0u);
}

}  // namespace
