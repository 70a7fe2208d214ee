/*
 * Checks a health bar with a second fill that trails behind it. After a drop in health the trail
 * waits two game seconds, then drains at one full bar per second until it meets the health fill.
 * Tests lower the health fill through OnHealthChange or directly on the image, so the bar has to
 * notice the change by itself in its frames.
 */
#include "presentation/EnemyStatBar.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace {

using platform::Image;

class EnemyStatBarTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& hud = world.CreateObject("bossBar");
        health = &hud.CreateChild("health").AddComponent<Image>();
        trail = &hud.CreateChild("trail").AddComponent<Image>();
        bar = &hud.AddComponent<EnemyStatBar>();
        bar->healthImage = health;
        bar->healthDelayImage = trail;
        Step();
    }
    Image* health = nullptr;
    Image* trail = nullptr;
    EnemyStatBar* bar = nullptr;
};

TEST_F(EnemyStatBarTest, OnHealthChangeSetsTheHealthFill) {
    bar->OnHealthChange(0.25f);
    EXPECT_FLOAT_EQ(health->fillAmount(), 0.25f);
}

TEST_F(EnemyStatBarTest, TheTrailHoldsTwoGameSecondsAfterAHitThenDrainsOneBarPerSecond) {
    health->SetFillAmount(0.6f);  // set directly, as the battle UI manager does
    StepSeconds(1.9);
    EXPECT_FALSE(bar->delayFinished);
    EXPECT_FLOAT_EQ(trail->fillAmount(), 1.0f);
    StepSeconds(0.3);  // 2.2 s after the hit: 0.2 s of draining
    EXPECT_TRUE(bar->delayFinished);
    EXPECT_NEAR(trail->fillAmount(), 0.8f, 0.02f);
    StepSeconds(1.0);  // it stops at the health bar
    EXPECT_NEAR(trail->fillAmount(), 0.6f, 0.006f);
}

TEST_F(EnemyStatBarTest, EveryHitStartsTheWaitAgain) {
    bar->OnHealthChange(0.8f);
    StepSeconds(1.5);
    // The second hit at 1.5 s moves the end of the wait from 2 s to 3.5 s. The trail is therefore
    // still full at 3 s and released at 3.6 s, and the last 0.5 s is enough to drain from 1.0 to
    // 0.7.
    bar->OnHealthChange(0.7f);
    StepSeconds(1.5);  // 3 s after the first hit, 1.5 s after the second
    EXPECT_FALSE(bar->delayFinished);
    EXPECT_FLOAT_EQ(trail->fillAmount(), 1.0f);
    StepSeconds(0.6);
    EXPECT_TRUE(bar->delayFinished);
    StepSeconds(0.5);
    EXPECT_NEAR(trail->fillAmount(), 0.7f, 0.006f);
}

TEST_F(EnemyStatBarTest, TheWaitIsInGameSeconds) {
    health->SetFillAmount(0.5f);
    // One frame lets the bar see the hit before game time stops.
    Step();
    platform::Time::timeScale = 0.0f;
    StepSeconds(3.0);
    EXPECT_FALSE(bar->delayFinished);
    EXPECT_FLOAT_EQ(trail->fillAmount(), 1.0f);
    platform::Time::timeScale = 1.0f;
    StepSeconds(2.1);
    EXPECT_TRUE(bar->delayFinished);
}

TEST_F(EnemyStatBarTest, WaitToDelayImageAloneLetsTheTrailDrain) {
    trail->SetFillAmount(1.0f);
    // The routine ends after about 2 s although 99 is passed, so the argument does not set the
    // length of the wait.
    bar->StartRoutine(bar->WaitToDelayImage(99.0f));
    StepSeconds(2.05);
    EXPECT_TRUE(bar->delayFinished);
}

}  // namespace
