/*
 * Drives the audio manager through its event channels and steps the world frame by frame, then
 * reads the playing state, position and volume of six audio sources and the mixer's master volume.
 * Five channels play the clip they carry on their own line; the music channel starts the clip
 * already set on the music line. Music fades in on scaled time and fades out on real time, so many
 * tests change the global Time::timeScale and put it back before the next fade-in.
 */
#include "audio/AudioManager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/AudioTestSupport.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "shell/VolumeMapping.h"

namespace {

using audio_test::Clip;
using platform::AudioSource;
using platform::Time;

class AudioManagerTest : public audio_test::AudioWorldTest {
  protected:
    AudioEvent playerFX, enemyFX, enemyVoice, playerVoice, uiFX, bgm;
    FloatEventSO volume, syncVolume;
    VoidEvent pause;
    AudioManager* manager = nullptr;
    AudioSource* lines[6] = {};  // music, player FX, enemy FX, player voice, enemy voice, UI FX

    void SetUp() override {
        platform::Object& o = world.CreateObject("audio");
        const char* names[6] = {"BGM", "PlayerFX", "EnemyFX", "PlayerVoice", "EnemyVoice", "UIFX"};
        for (int i = 0; i < 6; ++i) {
            platform::Object& child = world.CreateObject(names[i]);
            child.SetParent(&o);
            lines[i] = &child.AddComponent<AudioSource>();
        }
        // The sources exist before the manager does, and all channels and sources are wired before
        // EndBuild, so the manager finds them when it is enabled. One frame then passes before a
        // test raises anything.
        world.BeginBuild();
        manager = &o.AddComponent<AudioManager>();
        manager->playerFXEvent = &playerFX;
        manager->enemyFXEvent = &enemyFX;
        manager->enemyVoiceAudioEvent = &enemyVoice;
        manager->playerVoiceAudioEvent = &playerVoice;
        manager->UIFXEvent = &uiFX;
        manager->BGMEvent = &bgm;
        manager->volumeEvent = &volume;
        manager->pauseEvent = &pause;
        manager->syncVolumeEvent = &syncVolume;
        manager->BGMSource = lines[0];
        manager->PlayerFXSource = lines[1];
        manager->EnemyFXSource = lines[2];
        manager->PlayerVoiceFXSource = lines[3];
        manager->EnemyVoiceFXSource = lines[4];
        manager->UIFXSource = lines[5];
        world.EndBuild();
        Step();
    }

    AudioSource& music() { return *lines[0]; }

    // A music clip of `seconds` on the music line, started through the music channel.
    void StartMusic(float seconds) {
        // The line's own clip must be set before the raise. The carried clip has another name, so
        // a test can tell which of the two is played.
        music().clip = Clip("theme", seconds);
        platform::AudioClip carried = Clip("carried");
        bgm.RaisedEvent(&carried);
    }
};

struct VolumeCase {
    float slider;
    float decibels;
};

TEST_F(AudioManagerTest, TheSliderValueSetsTheMasterVolumeInDecibels) {
    // The pairs lie on the line decibels = slider * 100 - 80: 0.25 gives 25 - 80 = -55, and 0.8
    // gives 0.
    const VolumeCase cases[] = {{0.8f, 0.0f}, {0.0f, -80.0f}, {1.0f, 20.0f}, {0.25f, -55.0f}, {0.6f, -20.0f}};
    for (const VolumeCase& c : cases) {
        volume.RaisedEvent(c.slider);
        // A start value outside the range of -80 to 20 shows up if GetFloat leaves it untouched.
        float db = 123.0f;
        ASSERT_TRUE(audio->mixer().GetFloat("MasterVolume", db));
        EXPECT_NEAR(db, c.decibels, 1e-4f) << "slider " << c.slider;
        EXPECT_NEAR(DecibelsToSlider(db), c.slider, 1e-6f);
    }
}

TEST_F(AudioManagerTest, PauseAnswersWithTheLevelInUse) {
    audio_test::FloatRecorder sync(syncVolume);
    // The level is set in the mixer without a slider event, so the answer has to come from the
    // mixer itself.
    audio->mixer().SetFloat("MasterVolume", -20.0f);
    pause.RaisedEvent();
    ASSERT_EQ(sync.values.size(), 1u);
    EXPECT_FLOAT_EQ(sync.values[0], -20.0f);
    EXPECT_NEAR(DecibelsToSlider(sync.values[0]), 0.6f, 1e-6f);
}

TEST_F(AudioManagerTest, EachChannelPlaysOnItsOwnLine) {
    // The order follows lines[] without the music at index 0, so channel i belongs to line i + 1.
    AudioEvent* channels[5] = {&playerFX, &enemyFX, &playerVoice, &enemyVoice, &uiFX};
    for (int i = 0; i < 5; ++i) {
        platform::AudioClip clip = Clip("cue" + std::to_string(i));
        channels[i]->RaisedEvent(&clip);
        for (int line = 1; line < 6; ++line) {
            const bool expected = line <= i + 1;  // earlier lines keep their clips
            EXPECT_EQ(lines[line]->isPlaying(), expected) << "channel " << i << " line " << line;
        }
        EXPECT_EQ(lines[i + 1]->clip.name(), clip.name());
    }
    EXPECT_FALSE(music().isPlaying());
}

TEST_F(AudioManagerTest, TwoCuesInOneFrameOnOneLineLeaveOnlyTheSecond) {
    platform::AudioClip first = Clip("first"), second = Clip("second");
    playerFX.RaisedEvent(&first);
    playerFX.RaisedEvent(&second);
    EXPECT_EQ(lines[1]->clip.name(), "second");
    // A single active voice means the second cue took the place of the first and is not mixed over
    // it.
    const std::size_t voices = audio->WithVoices([](platform::VoiceMixer& v) { return v.activeCount(); });
    EXPECT_EQ(voices, 1u);
    Step(10);
    EXPECT_TRUE(lines[1]->isPlaying());
    EXPECT_NEAR(lines[1]->time(), 10 * tw.frameSeconds, 0.002);
}

TEST_F(AudioManagerTest, TheMusicChannelPlaysTheLinesOwnClipAndFadesItIn) {
    StartMusic(20.0f);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip.name(), "theme");
    // The fade goes from 0.1 to 0.5 in 0.3 seconds and has already moved by one frame when the
    // raise returns; a frame of 0.03 seconds would give 0.14.
    EXPECT_NEAR(music().volume, 0.1f + 0.4f * static_cast<float>(tw.frameSeconds / 0.3), 1e-4f);
    StepSeconds(0.15);
    EXPECT_NEAR(music().volume, 0.3f, 0.01f);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
}

TEST_F(AudioManagerTest, APauseHoldsAFadeIn) {
    StartMusic(20.0f);
    StepSeconds(0.15);
    const float held = music().volume;
    // At scale 0 a whole second of frames, more than the rest of the fade needs, must leave the
    // volume where it was.
    Time::timeScale = 0.0f;
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(music().volume, held);
    Time::timeScale = 1.0f;
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
}

// The 60-second clip: at 59 s a real-time fade-out over 1 s, after 1 scaled second the clip again
// from 0, fading from 0.1 to 0.5 over 1 scaled second.
TEST_F(AudioManagerTest, TheMusicLoopsAtTheLoopPoint) {
    StartMusic(60.0f);
    StepSeconds(0.5);
    // Jumping here leaves half a second to the loop point, which lies one second before the clip's
    // end.
    music().SetTime(58.5f);
    // The volume has rested at 0.5 since the fade-in, so the first lower value marks the start of
    // the fade-out.
    ASSERT_TRUE(tw.StepUntil([&] { return music().volume < 0.5f; }, 400));
    EXPECT_NEAR(music().time(), 59.0f, 0.02f);
    StepSeconds(0.5);
    EXPECT_NEAR(music().volume, 0.25f, 0.02f);
    // The fade's final stop comes first, then the restart.
    ASSERT_TRUE(tw.StepUntil([&] { return !music().isPlaying(); }, 400));
    ASSERT_TRUE(tw.StepUntil([&] { return music().isPlaying(); }, 400));
    EXPECT_LT(music().time(), 0.02f);
    EXPECT_NEAR(music().volume, 0.1f, 0.01f);
    StepSeconds(0.5);
    // This fade-in takes a full second, not the 0.3 of the first start, so half a second gives 0.1
    // + 0.2 = 0.3.
    EXPECT_NEAR(music().volume, 0.3f, 0.02f);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(music().volume, 0.5f);
    EXPECT_TRUE(music().isPlaying());
}

// The fade's stop (real time) and the restart (scaled time) fall on neighbouring frames in either
// order; whatever the frame time and time scale, the music goes on after the loop point.
TEST_F(AudioManagerTest, TheMusicGoesOnAfterTheLoopPointAtEveryFrameTimeAndTimeScale) {
    struct Case {
        double frame;
        float timeScale;
    };
    const Case cases[] = {{1.0 / 200.0, 1.0f}, {1.0 / 60.0, 1.0f}, {1.0 / 30.0, 1.0f}, {0.1, 1.0f},
                          {1.0 / 60.0, 0.3f},  {1.0 / 60.0, 0.1f}, {1.0 / 60.0, 1.7f}, {0.001, 1.0f}};
    for (const Case& c : cases) {
        tw.frameSeconds = c.frame;
        // The scale goes back to 1 before the music starts, so that the last case's slow motion
        // does not stretch this fade-in.
        Time::timeScale = 1.0f;
        StartMusic(5.0f);
        StepSeconds(0.5);
        Time::timeScale = c.timeScale;
        // A 5-second clip has its loop point at 4, a tenth of a second from here.
        music().SetTime(3.9f);
        // Through the loop point and well past it.
        StepSeconds(0.2 + 1.0 + 1.0 / c.timeScale + 0.5);
        EXPECT_TRUE(music().isPlaying()) << "frame " << c.frame << " scale " << c.timeScale;
        // The restart comes about 0.1 + 1 / timeScale seconds after the jump, which leaves about
        // 1.6 seconds of new play. A position below 3 therefore shows that the clip began again.
        EXPECT_LT(music().time(), 3.0f) << "frame " << c.frame << " scale " << c.timeScale;
        EXPECT_GT(music().volume, 0.09f) << "frame " << c.frame << " scale " << c.timeScale;
    }
}

TEST_F(AudioManagerTest, InSlowMotionTheFadeOutEndsInRealTimeAndTheRestartWaitsForScaledTime) {
    StartMusic(10.0f);
    StepSeconds(0.5);
    Time::timeScale = 0.1f;
    // The loop point is at 9, so the fade-out ends after about 1.02 real seconds. One scaled
    // second at 0.1 lasts ten real ones, which puts the restart near 10.02: still silent at 9.1,
    // playing at 10.3.
    music().SetTime(8.98f);
    StepSeconds(1.1);
    EXPECT_FALSE(music().isPlaying());
    StepSeconds(8.0);
    EXPECT_FALSE(music().isPlaying());
    StepSeconds(1.2);
    EXPECT_TRUE(music().isPlaying());
}

struct StopCase {
    const char* name;
    bool enemySide;
    double fadeSeconds;
};

TEST_F(AudioManagerTest, TheStopsFadeToSilenceInRealTimeAndTheLoopStaysIdle) {
    const StopCase cases[] = {{"enemy", true, 0.1}, {"player", false, 2.0}};
    for (const StopCase& c : cases) {
        StartMusic(30.0f);
        StepSeconds(0.5);
        ASSERT_FLOAT_EQ(music().volume, 0.5f);
        Time::timeScale = 0.0f;  // the fade runs even while paused
        if (c.enemySide) {
            manager->EnemyStopBGM();
        } else {
            manager->PlayerStopBGM();
        }
        StepSeconds(c.fadeSeconds * 0.5);
        EXPECT_NEAR(music().volume, 0.25f, 0.03f) << c.name;
        EXPECT_TRUE(music().isPlaying()) << c.name;
        // The small extra time carries the fade past its last frame.
        StepSeconds(c.fadeSeconds * 0.5 + 0.02);
        EXPECT_FALSE(music().isPlaying()) << c.name;
        EXPECT_NEAR(music().volume, 0.0f, 0.01f) << c.name;
        Time::timeScale = 1.0f;
        // Three seconds at normal speed would be enough for a loop that was still running to start
        // the music again.
        StepSeconds(3.0);
        EXPECT_FALSE(music().isPlaying()) << c.name;
        EXPECT_EQ(music().time(), 0.0f) << c.name;
    }
}

TEST_F(AudioManagerTest, WithoutAMusicClipTheLoopKeepsWaiting) {
    // Raising the channel with no clip on the line must not end the loop for good, as the later
    // start with a real clip shows.
    music().clip = platform::AudioClip();
    bgm.RaisedEvent(nullptr);
    StepSeconds(2.0);
    EXPECT_FALSE(music().isPlaying());
    StartMusic(3.0f);
    StepSeconds(0.5);
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(AudioManagerTest, ADisabledManagerHearsNothingAndItsLoopEnds) {
    StartMusic(5.0f);
    StepSeconds(0.5);
    manager->SetEnabled(false);
    EXPECT_EQ(playerFX.onEventRaised.listenerCount(), 0u);
    EXPECT_EQ(pause.OnEventRaised.listenerCount(), 0u);
    EXPECT_EQ(volume.OnEventRaised.listenerCount(), 0u);
    platform::AudioClip cue = Clip("cue");
    playerFX.RaisedEvent(&cue);
    EXPECT_FALSE(lines[1]->isPlaying());
    // The music line plays on, but nothing loops it any more.
    music().SetTime(3.95f);
    StepSeconds(2.5);
    EXPECT_FALSE(music().isPlaying());
    manager->SetEnabled(true);
    // A count of exactly one shows that enabling again subscribes once and leaves no double
    // listener.
    EXPECT_EQ(playerFX.onEventRaised.listenerCount(), 1u);
}

TEST_F(AudioManagerTest, AChannelRaisedWithoutAClipSilencesTheLine) {
    platform::AudioClip cue = Clip("cue", 2.0f);
    enemyFX.RaisedEvent(&cue);
    ASSERT_TRUE(lines[2]->isPlaying());
    // The cue lasts two seconds and no frame has passed, so only the raise without a clip can have
    // stopped it.
    enemyFX.RaisedEvent(nullptr);
    EXPECT_FALSE(lines[2]->isPlaying());
}

}  // namespace
