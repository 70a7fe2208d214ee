// The parry light tip: off from its first frame, on while the parry window is open, and a repeat
// of the same state (the record repeats "closed" every frame of a freeze) changes nothing.
#include <gtest/gtest.h>

#include "effects/ParryLight.h"
#include "platform/core/Object.h"
#include "platform/render/Light2D.h"
#include "support/TestWorld.h"

namespace {

// A light that counts how often it is switched on.
class CountedLight : public platform::Light2D {
  public:
    int switchedOn = 0;

  protected:
    void OnEnable() override {
        ++switchedOn;
        Light2D::OnEnable();
    }
};

class ParryLightTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& o = tw.Create("tip");
        tip = &o.AddComponent<CountedLight>();
        parry = &o.AddComponent<ParryLight>();
        parry->lightTip = tip;
        Step();
    }
    CountedLight* tip = nullptr;
    ParryLight* parry = nullptr;
};

TEST_F(ParryLightTest, IsOffFromTheFirstFrame) {
    EXPECT_FALSE(tip->enabled());
    EXPECT_FALSE(parry->isEffectActive);
}

TEST_F(ParryLightTest, OpeningTwiceSwitchesTheTipOnOnce) {
    const int before = tip->switchedOn;
    parry->ActivateParryLight(true);
    parry->ActivateParryLight(true);
    Step();
    EXPECT_TRUE(tip->enabled());
    EXPECT_TRUE(parry->isEffectActive);
    EXPECT_EQ(tip->switchedOn, before + 1);
}

TEST_F(ParryLightTest, ClosingSwitchesItOffAndRepeatedClosingsDoNothing) {
    parry->ActivateParryLight(true);
    parry->ActivateParryLight(false);
    EXPECT_FALSE(tip->enabled());
    EXPECT_FALSE(parry->isEffectActive);
    // While inactive a close leaves even a tip switched on by someone else alone.
    tip->SetEnabled(true);
    parry->ActivateParryLight(false);
    EXPECT_TRUE(tip->enabled());
}

TEST_F(ParryLightTest, WithoutATipItStillKeepsItsState) {
    parry->lightTip = nullptr;
    parry->ActivateParryLight(true);
    EXPECT_TRUE(parry->isEffectActive);
}

}  // namespace
