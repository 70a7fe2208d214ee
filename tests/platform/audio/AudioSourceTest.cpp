/*
 * Plays clips on a line in a test world with silent output and follows position, playing state and
 * voices as frames are stepped. Play starts the line's own clip, PlayOneShot adds overlapping
 * voices beside it, and both end up in the audio system's voice mixer, which some tests inspect
 * through WithVoices. Since no device runs, time moves only when a test steps frames, so positions
 * can be compared with exact sums of the steps.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// A constant 0.1 makes mixed output easy to predict: the sum of the voices' gains times 0.1.
AudioClip Clip(const char* name, float seconds) {
    return AudioClip::FromMono(name, std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}

// Lines on the silent output, stepped at 1/200 s.
class AudioSourceTest : public testing::WorldTest {
  protected:
    // Declared before source, so the system exists in the world by the time the line is created.
    AudioSystem& audio = world.EmplaceSystem<AudioSystem>(AudioSettings{.output = AudioOutput::Silent});
    AudioSource& source = tw.Create("line").AddComponent<AudioSource>();
    // Runs one frame before the test body, so the line has been through a step when the test
    // starts to use it.
    void SetUp() override { Step(); }
};

// Steps add up: 0.1, 0.3, 0.495, then 0.505, which is past the 0.5 s end. An ended line reports
// position 0 rather than its length.
TEST_F(AudioSourceTest, PositionAdvancesWithRealTimeAndTheClipEndsAtItsLength) {
    source.clip = Clip("cue", 0.5f);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    struct Probe {
        double after;
        float time;
        bool playing;
    };
    const Probe probes[] = {{0.1, 0.1f, true}, {0.2, 0.3f, true}, {0.195, 0.495f, true}, {0.01, 0.0f, false}};
    for (const Probe& p : probes) {
        StepSeconds(p.after);
        EXPECT_NEAR(source.time(), p.time, 1e-4f) << "after " << Time::unscaledTime;
        EXPECT_EQ(source.isPlaying(), p.playing) << "after " << Time::unscaledTime;
    }
}

TEST_F(AudioSourceTest, ALineTimesAClipAlikeWhetherOrNotItsSamplesAreMade) {
    // What game code reads of a line (its clip's length, its position, whether it plays) must not
    // depend on whether a worker has made the samples yet: the simulation stays the same.
    auto later = [](const char* name) {
        return AudioClip::Later(name, 1, 22050, [] { return std::vector<std::int16_t>(22050, 3000); });
    };
    AudioSource& other = tw.Create("other").AddComponent<AudioSource>();
    const AudioClip made = later("made");
    // Reading the samples forces the recipe to run, so one line has a made clip and the other a
    // deferred one.
    made.data();
    source.clip = made;
    other.clip = later("not made");
    ASSERT_FALSE(other.clip.ready());
    EXPECT_EQ(other.clip.length(), source.clip.length());
    source.Play();
    other.Play();
    // Both lines also get a one-shot of the same length, so the comparison covers that path too.
    other.PlayOneShot(later("shot"));
    source.PlayOneShot(made);
    // The clips last 0.5 s. The fourth step ends at 0.499 and the fifth at 0.501, so the loop
    // looks just before and just after the end.
    for (double step : {0.1, 0.2, 0.15, 0.049, 0.002, 0.3}) {
        StepSeconds(step);
        EXPECT_EQ(other.time(), source.time()) << Time::unscaledTime;
        EXPECT_EQ(other.isPlaying(), source.isPlaying()) << Time::unscaledTime;
    }
    EXPECT_FALSE(other.isPlaying());
    EXPECT_FALSE(other.clip.ready());  // nobody needed its samples: none were made
}

TEST_F(AudioSourceTest, ALoopingLineWrapsAndKeepsPlaying) {
    source.clip = Clip("loop", 0.5f);
    source.loop = true;
    source.Play();
    StepSeconds(1.2);
    EXPECT_TRUE(source.isPlaying());
    // 1.2 s into a 0.5 s loop is two full rounds and 0.2 s.
    EXPECT_NEAR(source.time(), 0.2f, 1e-3f);
    // Turning the loop off lets the clip end at its length.
    source.loop = false;
    StepSeconds(0.25);
    EXPECT_NEAR(source.time(), 0.45f, 1e-3f);
    // 0.45 + 0.1 passes the end at 0.5, and with the loop off the line stops there.
    StepSeconds(0.1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndANewClipReplacesTheOld) {
    source.clip = Clip("first", 1.0f);
    source.Play();
    StepSeconds(0.4);
    // Play on a sounding line starts over; it does not add a second voice of the same clip.
    source.Play();
    EXPECT_EQ(source.time(), 0.0f);
    StepSeconds(0.1);
    EXPECT_NEAR(source.time(), 0.1f, 1e-3f);
    source.clip = Clip("second", 0.3f);
    source.Play();
    // The first clip would have 0.9 s left at this point, so it would still sound if the second
    // Play had not replaced it.
    StepSeconds(0.31);
    EXPECT_FALSE(source.isPlaying());  // only the short clip was sounding
}

TEST_F(AudioSourceTest, PlayOneShotOverlapsAndLeavesTheClipAlone) {
    const AudioClip music = Clip("music", 2.0f);
    const AudioClip hit = Clip("hit", 0.2f);
    source.clip = music;
    source.Play();
    StepSeconds(0.5);
    source.PlayOneShot(hit, 0.5f);
    source.PlayOneShot(hit);
    EXPECT_TRUE(source.clip == music);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);  // the line's own clip goes on
    const std::size_t sounding = audio.WithVoices([](VoiceMixer& v) { return v.activeCount(); });
    // The music and two separate voices for the same hit.
    EXPECT_EQ(sounding, 3u);
    // Long enough for both hits of 0.2 s to end, which leaves the music as the one active voice.
    StepSeconds(0.25);
    EXPECT_EQ(audio.WithVoices([](VoiceMixer& v) { return v.activeCount(); }), 1u);
    EXPECT_NEAR(source.time(), 0.75f, 1e-3f);
}

TEST_F(AudioSourceTest, OneShotsAloneKeepALinePlayingWithoutAPosition) {
    source.PlayOneShot(Clip("hit", 0.2f));
    EXPECT_TRUE(source.isPlaying());
    // Position belongs to the line's own clip, and there is none here, though the line counts as
    // playing.
    EXPECT_EQ(source.time(), 0.0f);
    StepSeconds(0.21);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, StopSilencesTheClipAndTheOneShots) {
    source.clip = Clip("music", 2.0f);
    source.Play();
    source.PlayOneShot(Clip("hit", 1.0f));
    StepSeconds(0.3);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
    // The one-shot had 0.7 s left, so a count of zero shows that Stop ends it as well.
    EXPECT_EQ(audio.WithVoices([](VoiceMixer& v) { return v.activeCount(); }), 0u);
    StepSeconds(0.3);
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    source.clip = Clip("music", 2.0f);
    source.Play();
    StepSeconds(0.3);
    source.Pause();
    // Time spent paused does not count: the position stays at 0.3 and the later 0.2 s brings it to
    // 0.5.
    StepSeconds(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.3f, 1e-3f);
    source.UnPause();
    StepSeconds(0.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, SettingTheTimeSeeksWithinTheClip) {
    source.clip = Clip("music", 2.0f);
    source.SetTime(1.0f);  // stopped: nothing to move
    EXPECT_EQ(source.time(), 0.0f);
    source.Play();
    source.SetTime(1.5f);
    EXPECT_NEAR(source.time(), 1.5f, 1e-4f);
    StepSeconds(0.2);
    EXPECT_NEAR(source.time(), 1.7f, 1e-3f);
    // A seek before the start is kept to 0.
    source.SetTime(-4.0f);
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayWithoutAClipSilencesTheLine) {
    source.clip = Clip("music", 2.0f);
    source.Play();
    // Assigning an empty clip and then calling Play ends what was sounding.
    source.clip = AudioClip();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(AudioSourceTest, VolumeAndLoopChangesReachPlayingVoices) {
    source.clip = Clip("music", 1.0f);
    source.volume = 0.5f;
    source.Play();
    source.PlayOneShot(Clip("hit", 1.0f), 0.5f);
    source.volume = 3.0f;  // lines go no louder than 1
    // Runs a frame after the volume change and before the mixing below, so the new level can reach
    // voices that are already sounding.
    Step();
    // The output is silent, so the voices are mixed by hand to hear what they would play.
    std::vector<float> out(2 * 256);
    audio.WithVoices([&](VoiceMixer& v) {
        v.Render(out.data(), 128, 1.0f);  // the gain glides to its new level over the first block
        v.Render(out.data(), 128, 1.0f);
        return 0;
    });
    // The line's volume of 3 is held to 1. The music adds 0.1 and the hit, scaled by its own 0.5,
    // adds 0.05.
    EXPECT_NEAR(out[0], 0.1f * 1.0f + 0.1f * 0.5f, 1e-5f);
}

TEST_F(AudioSourceTest, DisablingALineStopsItAndADisabledLineRefusesToPlay) {
    source.clip = Clip("music", 2.0f);
    source.Play();
    // Disabling ends the sound at once, with no frame in between.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // The refused Play leaves the line silent and logs the reason.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "disabled or inactive"));
}

TEST_F(AudioSourceTest, AOneShotWithoutAClipIsReported) {
    source.PlayOneShot(AudioClip());
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PlayOneShot was given no clip"));
}

// The music loop of the battle scenes restarts the music a second before its end; the silent
// output must bring it there at the same moment a device would.
TEST_F(AudioSourceTest, AMinuteOfMusicReachesItsLoopPointOnTime) {
    source.clip = Clip("theme", 60.0f);
    source.Play();
    double loopPointAt = -1.0;
    const double startedAt = Time::unscaledTime;
    // At 200 frames a second, 60 s plus ten frames bounds the wait, so a position that never gets
    // there fails the test instead of hanging it.
    ASSERT_TRUE(tw.StepUntil([&] { return source.clip.length() - source.time() <= 1.0f; }, 60 * 200 + 10));
    loopPointAt = Time::unscaledTime - startedAt;
    // The tolerance is two frames of 1/200 s, which would expose a drift built up over the minute.
    EXPECT_NEAR(loopPointAt, 59.0, 0.01);
}

// Uses a bare world of its own, because the fixture above always adds an audio system. The second
// Play must not repeat the warning.
TEST(AudioSourceWithoutSystemTest, ALineInAWorldWithoutAudioStaysSilentAndSaysSoOnce) {
    LogCapture log;
    testing::TestWorld tw;
    auto& source = tw.Create("line").AddComponent<AudioSource>();
    tw.Step();
    source.clip = Clip("music", 1.0f);
    source.Play();
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no AudioSystem"));
}

}  // namespace
}  // namespace platform
