/*
 * Starts the audio system with various outputs and drivers and checks which output it ends on,
 * what it logs and how lines keep time on it. Drivers are tried in the order given, and when none
 * opens the system goes on with silent output, where frames move the positions. With a device, the
 * audio thread moves them instead. Opening can also run in the background, and its result takes
 * effect later, through FinishOpening here.
 */
#include "platform/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::WorldTest;

// Samples are cheap to make and their value does not matter here; the tests look at length and
// lifetime.
AudioClip Seconds(float seconds) {
    return AudioClip::FromMono("long", std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
}

class AudioSystemTest : public WorldTest {};

TEST_F(AudioSystemTest, SilentOutputByRequestSaysSo) {
    auto& audio = world.EmplaceSystem<AudioSystem>(AudioSettings{.output = AudioOutput::Silent});
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(audio.outputName(), "silent");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "silent output"));
}

TEST_F(AudioSystemTest, WhenNoDriverOpensTheGameRunsSilentWithAWarning) {
    // Silence by failure differs from silence by request: it is logged as a warning, with the
    // driver's name.
    auto& audio = world.EmplaceSystem<AudioSystem>(AudioSettings{.drivers = {"no-such-driver"}});
    EXPECT_TRUE(audio.silent());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no sound device with the no-such-driver driver"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game runs silent"));
}

// The first driver's failure is still logged although the second one opens, so the log tells why
// the preferred driver is not in use.
TEST_F(AudioSystemTest, AFailedDriverFallsBackToTheNextOne) {
    auto& audio = world.EmplaceSystem<AudioSystem>(AudioSettings{.drivers = {"no-such-driver", "dummy"}});
    ASSERT_FALSE(audio.silent());
    EXPECT_EQ(audio.outputName(), "dummy");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no-such-driver"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "SDL2_mixer on the dummy driver"));
}

TEST_F(AudioSystemTest, OnlyOneSystemHoldsTheDeviceAtATime) {
    // Both systems are plain locals and alive together; the second finds the device held and turns
    // silent instead of failing.
    AudioSystem first(AudioSettings{.drivers = {"dummy"}});
    ASSERT_FALSE(first.silent());
    AudioSystem second(AudioSettings{.drivers = {"dummy"}});
    EXPECT_TRUE(second.silent());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "already in use"));
}

TEST_F(AudioSystemTest, ADeviceOpenedInTheBackgroundIsTakenOverAtTheEndOfAFrame) {
    // Hides the fixture's log of the same name, so the checks below refer to this capture.
    LogCapture log;
    auto& audio = world.EmplaceSystem<AudioSystem>(
        AudioSettings{.drivers = {"no-such-driver", "dummy"}, .openInBackground = true});
    // Until it is taken over the output is silent, whatever the opener has done by now, and lines
    // keep time by the frame clock.
    EXPECT_TRUE(audio.silent());
    auto& source = tw.Create("music").AddComponent<AudioSource>();
    source.clip = Seconds(5.0f);
    // Started while the output is still silent, to show further down that a sounding line survives
    // the change to the device.
    source.Play();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "no-such-driver"));  // nothing logged off the main thread
    // Completes the opening without depending on how fast the opener is; after it the device is in
    // place and the messages held back until now are logged.
    audio.FinishOpening();
    ASSERT_FALSE(audio.silent());
    EXPECT_EQ(audio.outputName(), "dummy");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no-such-driver"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "dummy driver"));
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSystemTest, ABackgroundOpeningThatFindsNoDeviceLeavesTheGameSilentWithOneWarning) {
    LogCapture log;
    auto& audio = world.EmplaceSystem<AudioSystem>(
        AudioSettings{.drivers = {"no-such-driver"}, .openInBackground = true});
    // The frames go on; the opening is taken over at the end of the first frame after it is done.
    audio.FinishOpening();
    // A further frame must not change the outcome: the output stays silent.
    Step();
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(audio.outputName(), "silent");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game runs silent"));
    auto& source = tw.Create("cue").AddComponent<AudioSource>();
    source.clip = Seconds(1.0f);
    source.Play();
    // The line still advances by the frame clock, so game code that waits for a sound to end is
    // not stuck.
    StepSeconds(0.5);
    EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
}

TEST_F(AudioSystemTest, TheDevicePlaysLinesOnItsOwnThread) {
    world.EmplaceSystem<AudioSystem>(AudioSettings{.drivers = {"dummy"}});
    auto& source = tw.Create("music").AddComponent<AudioSource>();
    source.clip = Seconds(5.0f);
    source.Play();
    // No frames are stepped: only the audio thread moves the position. Waits for it, within reason.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The limit of ten seconds keeps a stalled device from hanging the run; the check after the
    // loop then fails.
    while (source.time() == 0.0f && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(source.time(), 0.0f);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioSystemTest, SilentPositionsFollowRealTimeEvenWhenGameTimeStands) {
    world.EmplaceSystem<AudioSystem>(AudioSettings{.output = AudioOutput::Silent});
    auto& source = tw.Create("music").AddComponent<AudioSource>();
    source.clip = Seconds(10.0f);
    Step();
    source.Play();
    // Scale 0 freezes game time, yet the 2 s step moves the line by 2 s. At scale 0.1 the next
    // second still counts in full, which gives 3.
    Time::timeScale = 0.0f;
    StepSeconds(2.0);
    EXPECT_NEAR(source.time(), 2.0f, 1e-3f);
    Time::timeScale = 0.1f;
    StepSeconds(1.0);
    EXPECT_NEAR(source.time(), 3.0f, 1e-3f);
}

TEST_F(AudioSystemTest, ReleasesTheSamplesOfSoundsThatEnded) {
    world.EmplaceSystem<AudioSystem>(AudioSettings{.output = AudioOutput::Silent});
    auto& source = tw.Create("fx").AddComponent<AudioSource>();
    // Watches the samples without keeping them alive.
    std::weak_ptr<const AudioClipData> watch;
    {
        AudioClip shot = Seconds(0.1f);
        // Leaving this block destroys the test's own handle, so from there on whatever the audio
        // side holds decides how long the samples live.
        watch = shot.shared();
        Step();
        source.PlayOneShot(shot);
    }
    StepSeconds(0.05);
    // Halfway through the 0.1 s shot its samples must still be held.
    EXPECT_FALSE(watch.expired());
    // At 0.15 s the shot is over and the last reference to its samples must be gone.
    StepSeconds(0.1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(AudioSystemTest, AFullPoolDropsSoundsAndWarnsOnce) {
    // Two voices for three lines, so the third has nowhere to play.
    world.EmplaceSystem<AudioSystem>(AudioSettings{.output = AudioOutput::Silent, .voices = 2});
    auto& a = tw.Create("a").AddComponent<AudioSource>();
    auto& b = tw.Create("b").AddComponent<AudioSource>();
    auto& c = tw.Create("c").AddComponent<AudioSource>();
    for (AudioSource* s : {&a, &b, &c})
        s->clip = Seconds(1.0f);
    Step();
    a.Play();
    b.Play();
    c.Play();
    // Asks again while the pool is still full, to show that the refusal is logged once and not at
    // every attempt.
    c.Play();
    EXPECT_FALSE(c.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "voices are busy"));
}

}  // namespace
}  // namespace platform
