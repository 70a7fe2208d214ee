/*
 * Checks three cool-down timers, numbered 1, 2 and 4, and the image masks that show how much of
 * each is left. Starting a timer fills its counter; the frames then count it down on scaled time
 * and write the remaining share, counter over duration, into the fill of the mask in use.
 * MaskAppear picks the keyboard or the touch set without disturbing a running timer. At the end
 * the flag drops, the mask empties and the counter goes back to its full duration.
 */
#include "player/FashuSkill.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace combat_test {
namespace {

class FashuSkillTest : public platform::testing::WorldTest {
  protected:
    FashuSkill* skill = nullptr;
    platform::Image* keyboard[3] = {};  // masks of cool-downs 1, 2, 4
    platform::Image* touch[3] = {};

    void SetUp() override {
        // Built as the scene builds it: every field set before the component is created.
        world.Instantiate(
            [&](platform::Object& ui) {
                // Places 0, 1 and 2 of the arrays stand for timers 1, 2 and 4.
                for (int i = 0; i < 3; ++i) {
                    keyboard[i] = &ui.CreateChild("keyboardMask").AddComponent<platform::Image>();
                    touch[i] = &ui.CreateChild("touchMask").AddComponent<platform::Image>();
                    keyboard[i]->SetFillAmount(0.7f);  // whatever the scene left there
                    touch[i]->SetFillAmount(0.7f);
                }
                skill = &ui.AddComponent<FashuSkill>();
                skill->isWindows = true;  // forced off on creation
                skill->Mask1_Windows = keyboard[0];
                skill->Mask2_Windows = keyboard[1];
                skill->Mask4_Windows = keyboard[2];
                skill->Mask1_Mobile = touch[0];
                skill->Mask2_Mobile = touch[1];
                skill->Mask4_Mobile = touch[2];
                // The durations differ so that a timer driving the wrong mask shows: after one
                // second the shares left are 0.9, 0.75 and 0.5.
                skill->CoolDownDuration1 = 10.0f;
                skill->CoolDownDuration2 = 4.0f;
                skill->CoolDownDuration4 = 2.0f;
            },
            nullptr, "battleUI");
        Step();
    }
};

TEST_F(FashuSkillTest, FirstFrameStartsIdleOnTheTouchMasks) {
    EXPECT_FALSE(skill->isWindows);
    EXPECT_EQ(skill->Mask1.Get(), touch[0]);
    EXPECT_EQ(skill->Mask2.Get(), touch[1]);
    EXPECT_EQ(skill->Mask4.Get(), touch[2]);
    EXPECT_EQ(skill->Mask3.Get(), nullptr);
    for (platform::Image* mask : touch)
        EXPECT_FLOAT_EQ(mask->fillAmount(), 0.0f);
    // Only the set in use is emptied; the other keeps the fill it had.
    EXPECT_FLOAT_EQ(keyboard[0]->fillAmount(), 0.7f);
    EXPECT_FALSE(skill->isCoolDownMask1);
    // An idle counter holds the full duration, not zero.
    EXPECT_FLOAT_EQ(skill->CoolDownCounter1, 10.0f);
    EXPECT_FLOAT_EQ(skill->CoolDownCounter4, 2.0f);
}

TEST_F(FashuSkillTest, MaskShrinksOverTheCoolDown) {
    skill->CoolDown(1);
    EXPECT_TRUE(skill->isCoolDownMask1);
    EXPECT_FLOAT_EQ(skill->value1, 1.0f);
    StepSeconds(5.0);
    EXPECT_NEAR(touch[0]->fillAmount(), 0.5f, 0.002f);
    EXPECT_TRUE(skill->isCoolDownMask1);
    // 10.01 seconds in all, just past the duration of 10.
    StepSeconds(5.01);
    EXPECT_FALSE(skill->isCoolDownMask1);
    EXPECT_FLOAT_EQ(touch[0]->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(skill->value1, 0.0f);
    EXPECT_FLOAT_EQ(skill->CoolDownCounter1, 10.0f);
}

TEST_F(FashuSkillTest, CoolDownRunsOnScaledTime) {
    platform::Time::timeScale = 0.5f;
    skill->CoolDown(2);
    // Four real seconds at half speed are two scaled ones, half of this timer's 4. At scale 0 the
    // share stands still.
    StepSeconds(4.0);
    EXPECT_NEAR(skill->value2, 0.5f, 0.002f);
    platform::Time::timeScale = 0.0f;
    StepSeconds(1.0);
    EXPECT_NEAR(skill->value2, 0.5f, 0.002f);
}

TEST_F(FashuSkillTest, CoolDownDoesNotRestartARunningOneButTheMaskCallsDo) {
    skill->CoolDown(1);
    StepSeconds(4.0);
    skill->CoolDown(1);
    // 10 less the 4 seconds already run: the second CoolDown call changed nothing. Mask1CoolDown
    // asks no such question and refills the counter.
    EXPECT_NEAR(skill->CoolDownCounter1, 6.0f, 0.01f);
    skill->Mask1CoolDown();
    EXPECT_FLOAT_EQ(skill->CoolDownCounter1, 10.0f);
    EXPECT_FLOAT_EQ(skill->value1, 1.0f);
}

TEST_F(FashuSkillTest, EachMaskCallDrivesItsOwnCoolDown) {
    skill->Mask2CoolDown();
    skill->Mask4CoolDown();
    EXPECT_FALSE(skill->isCoolDownMask1);
    EXPECT_TRUE(skill->isCoolDownMask2);
    EXPECT_TRUE(skill->isCoolDownMask4);
    StepSeconds(1.0);
    EXPECT_NEAR(touch[1]->fillAmount(), 0.75f, 0.003f);
    EXPECT_NEAR(touch[2]->fillAmount(), 0.5f, 0.003f);
    EXPECT_FLOAT_EQ(touch[0]->fillAmount(), 0.0f);
}

TEST_F(FashuSkillTest, UnknownIndicesDoNothing) {
    // 3 is among them because there is a Mask3 field but no timer behind that number.
    for (int index : {0, 3, 5, -1}) {
        skill->CoolDown(index);
        skill->CleanUpMask(index);
    }
    EXPECT_FALSE(skill->isCoolDownMask1 || skill->isCoolDownMask2 || skill->isCoolDownMask4);
}

TEST_F(FashuSkillTest, KeyboardMaskTakesOverARunningCoolDown) {
    skill->CoolDown(1);
    StepSeconds(2.0);
    skill->MaskAppear(true);
    EXPECT_EQ(skill->Mask1.Get(), keyboard[0]);
    // The switch only changes which mask is written to, so a frame must pass before the new one
    // shows 8 of 10 seconds left.
    Step();
    EXPECT_NEAR(keyboard[0]->fillAmount(), 0.8f, 0.002f);
    skill->MaskAppear(false);
    EXPECT_EQ(skill->Mask1.Get(), touch[0]);
}

TEST_F(FashuSkillTest, CleanUpActsOnlyOnAnExhaustedCounter) {
    skill->CoolDown(2);
    Step();
    skill->CleanUpMask(2);
    EXPECT_TRUE(skill->isCoolDownMask2);

    // Emptied by hand so that the CleanUpMask call, and not a frame, ends the cool-down.
    skill->CoolDownCounter2 = 0.0f;
    skill->CleanUpMask(2);
    EXPECT_FALSE(skill->isCoolDownMask2);
    EXPECT_FLOAT_EQ(skill->CoolDownCounter2, 4.0f);
    EXPECT_FLOAT_EQ(touch[1]->fillAmount(), 0.0f);
}

TEST_F(FashuSkillTest, MissingMasksAreSkipped) {
    skill->Mask1_Mobile = nullptr;
    // Choosing the set again carries the null into Mask1, which still held the old mask. The timer
    // then has to run to its end with nothing to draw on.
    skill->MaskAppear(false);
    skill->CoolDown(1);
    StepSeconds(10.01);
    EXPECT_FALSE(skill->isCoolDownMask1);
    skill->UpdateMaskValue(0.3f, touch[1]);
    EXPECT_FLOAT_EQ(touch[1]->fillAmount(), 0.3f);
}

}  // namespace
}  // namespace combat_test
