/*
 * Checks the player's health and drink display. Health uses two fills: a drop moves both at once,
 * while a heal moves the green one first and lets the red one climb to it over the next frames.
 * Drinks are a count whose share of maxDrinkCount is the target the gauge drains to, and
 * drinkEmpty tells listeners whether the supply ran out. The heal path depends on that count, so
 * SetUp runs a frame to fill it before a test begins.
 */
#include "presentation/PlayerStatBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "support/TestWorld.h"

namespace {

using platform::Image;

class PlayerStatBarTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& hud = world.CreateObject("hud");
        red = &hud.CreateChild("health").AddComponent<Image>();
        green = &hud.CreateChild("healthGreen").AddComponent<Image>();
        gauge = &hud.CreateChild("drink").AddComponent<Image>();
        bar = &hud.AddComponent<PlayerStatBar>();
        bar->healthImage = red;
        bar->healthDelayImageGreen = green;
        bar->drinkVolume = gauge;
        bar->maxDrinkCount = 5;
        // The listener records each call in told, so tests can check how often the event fired as
        // well as its value.
        bar->drinkEmpty.AddListener([this](bool empty) { told.push_back(empty); });
        Step();
    }
    Image* red = nullptr;
    Image* green = nullptr;
    Image* gauge = nullptr;
    PlayerStatBar* bar = nullptr;
    std::vector<bool> told;
};

TEST_F(PlayerStatBarTest, FirstFrameFillsTheDrinkSupply) {
    EXPECT_EQ(bar->currentDrinkCount, 5);
    EXPECT_FLOAT_EQ(bar->drinkChangeTargetAmount, 1.0f);
}

TEST_F(PlayerStatBarTest, DamageDropsBothBarsAtOnce) {
    red->SetFillAmount(0.8f);
    green->SetFillAmount(0.8f);
    bar->OnHealthChange(0.5f);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(green->fillAmount(), 0.5f);
    // Ten more frames show that the red bar does not move again once both fills are level.
    Step(10);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.5f);
}

TEST_F(PlayerStatBarTest, AHealMovesThePreviewAndTheRedBarClimbsAfterIt) {
    red->SetFillAmount(0.5f);
    green->SetFillAmount(0.5f);
    bar->OnHealthChange(0.7f);
    EXPECT_FLOAT_EQ(green->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.5f);
    StepSeconds(0.2);
    // Red climbs at 0.5 per second, so 0.2 s takes it from 0.5 to 0.6, while green was already at
    // 0.7 without a frame.
    EXPECT_NEAR(red->fillAmount(), 0.6f, 0.006f);
    StepSeconds(0.21);  // 0.4 s at 0.5 per second
    // It stops on the preview, not a frame's step beyond it.
    EXPECT_FLOAT_EQ(red->fillAmount(), green->fillAmount());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.7f);
}

TEST_F(PlayerStatBarTest, ARiseWithNoDrinksLeftChangesNothing) {
    // With a count of 0 a rise is dropped for both fills, so neither the preview nor the red bar
    // may move.
    bar->currentDrinkCount = 0;
    red->SetFillAmount(0.5f);
    green->SetFillAmount(0.5f);
    bar->OnHealthChange(0.7f);
    Step(20);
    EXPECT_FLOAT_EQ(green->fillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(red->fillAmount(), 0.5f);
}

TEST_F(PlayerStatBarTest, DrinksLowerTheCountAndDrainTheGauge) {
    struct Case {
        int left;
        int countAfter;
        bool empty;
        float target;
    };
    // The target is the count after the drink divided by 5: 3 left becomes 2, which is 0.4. A
    // count of 0 stays at 0 and does not go negative, yet it still reports empty.
    const Case cases[] = {
        {1, 0, true, 0.0f},   // the last drink empties the supply
        {3, 2, false, 0.4f},  // 3 of 5 left
        {5, 4, false, 0.8f}, {2, 1, false, 0.2f},
        {0, 0, true, 0.0f},  {6, 0, true, 0.0f},  // more than a full supply counts as empty
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.left);
        // Told and the gauge carry over between cases, so both are reset: the size check expects
        // exactly one call per drink, and the drain needs a full gauge to start from.
        told.clear();
        bar->currentDrinkCount = c.left;
        gauge->SetFillAmount(1.0f);
        bar->DrinkVolumeChange();
        EXPECT_EQ(bar->currentDrinkCount, c.countAfter);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.empty);
        EXPECT_FLOAT_EQ(bar->drinkChangeTargetAmount, c.target);
        StepSeconds(2.5);  // a full gauge drains in 2 s, and stops on its target
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.target);
    }
}

TEST_F(PlayerStatBarTest, TheGaugeDrainsAtDelaySpeed) {
    bar->currentDrinkCount = 3;
    bar->DrinkVolumeChange();  // target 0.4
    StepSeconds(0.4);
    // The gauge starts full and loses 0.5 per second, so 0.4 s takes it to 0.8, still on its way
    // to 0.4.
    EXPECT_NEAR(gauge->fillAmount(), 0.8f, 0.006f);
}

}  // namespace
