/*
 * Steps through the defeat sequence and checks what runs on which clock. After TriggerGameOver
 * come a wait of two real seconds, a fade to black over fadeDuration in game time, the sound on
 * the UIFX channel, and the image 1.2 real seconds later. OnSound notes the real time of each
 * sound, so the tests can both time a run and count how many ran.
 */
#include "ui/BattleLoseEffect.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

class BattleLoseEffectTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& canvas = world.CreateObject("loseCanvas");
        world.BeginBuild();
        fadePanel = &canvas.CreateChild("fade").AddComponent<platform::Image>();
        image = &canvas.CreateChild("gameOver").AddComponent<platform::Image>();
        lose = &canvas.AddComponent<BattleLoseEffect>();
        // The images are handed over before the first Step, because the tests expect both to be
        // off once SetUp ends.
        lose->fadePanel = fadePanel;
        lose->gameOverImage = image;
        lose->fadeDuration = 1.0f;
        lose->audioEvent = &channels::UIFX.Get();
        lose->baizhenClip = &baizhen;
        channels::UIFX.Get().onEventRaised.AddListener(this, &BattleLoseEffectTest::OnSound);
        world.EndBuild();
        Step();
    }
    static void OnSound(BattleLoseEffectTest* self, platform::AudioClip* clip) {
        // Other clips on the channel are ignored, so the list holds one entry for each defeat
        // routine that reached its sound.
        if (clip == &self->baizhen) self->soundTimes.push_back(platform::Time::unscaledTime);
    }
    platform::Image *fadePanel = nullptr, *image = nullptr;
    BattleLoseEffect* lose = nullptr;
    platform::AudioClip baizhen;
    std::vector<double> soundTimes;
};

TEST_F(BattleLoseEffectTest, PanelAndImageStartOff) {
    EXPECT_FALSE(fadePanel->enabled());
    EXPECT_FALSE(image->enabled());
}

TEST_F(BattleLoseEffectTest, FadesToBlackThenSoundsThenShowsTheImage) {
    const double t0 = platform::Time::unscaledTime;
    lose->TriggerGameOver();
    // 1.99 s and then 2.01 s lie on either side of the two-second wait, and the panel comes on
    // still almost transparent.
    StepSeconds(1.99);
    EXPECT_FALSE(fadePanel->enabled());
    StepSeconds(0.02);
    EXPECT_TRUE(fadePanel->enabled());
    EXPECT_NEAR(fadePanel->color.a, 0.0f, 0.02f);
    StepSeconds(0.5);  // half of the 1 game-second fade
    EXPECT_NEAR(fadePanel->color.a, 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(fadePanel->color.r, 0.0f);
    StepSeconds(0.52);
    ASSERT_EQ(soundTimes.size(), 1u);
    // The wait of 2 s and the fade of 1 s put the sound at 3 s, give or take two frames of 0.005
    // s.
    EXPECT_NEAR(soundTimes[0] - t0, 3.0, 0.011);
    EXPECT_GT(fadePanel->color.a, 0.98f);
    EXPECT_FALSE(image->enabled());
    // This reaches 4.18 s, just short of the image's time at 4.2 s.
    StepSeconds(1.15);
    EXPECT_FALSE(image->enabled());
    StepSeconds(0.1);  // 1.2 real seconds after the sound
    EXPECT_TRUE(image->enabled());
}

TEST_F(BattleLoseEffectTest, TheFadeRunsOnGameTime) {
    lose->TriggerGameOver();
    platform::Time::timeScale = 0.5f;
    // After the two-second wait 1.05 s remain, which at half speed is 0.525 of the fade, within
    // the tolerance.
    StepSeconds(3.05);  // 1 s of the fade in real time is half of it in game time
    EXPECT_NEAR(fadePanel->color.a, 0.5f, 0.03f);
    EXPECT_TRUE(soundTimes.empty());
}

TEST_F(BattleLoseEffectTest, ACallAfterTheFadeBeganDoesNothing) {
    lose->TriggerGameOver();
    StepSeconds(3.0);
    lose->TriggerGameOver();
    // A second routine would sound three seconds after its call, well inside these six.
    StepSeconds(6.0);
    EXPECT_EQ(soundTimes.size(), 1u);
}

TEST_F(BattleLoseEffectTest, TheGuardIsOnlyTheFadePanel) {
    lose->TriggerGameOver();
    StepSeconds(1.0);
    lose->TriggerGameOver();  // the panel is still off: a second defeat routine starts
    // The routines sound at about 3 s and 4 s, both before this ends at 7 s.
    StepSeconds(6.0);
    EXPECT_EQ(soundTimes.size(), 2u);
}

}  // namespace
