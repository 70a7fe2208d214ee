// The screen vignette in GuangZhi's battle: dark edges while the fighter is low on health, a round
// flash when the boss falls.
#include <gtest/gtest.h>

#include "platform/render/Vignette.h"
#include "presentation/LowHealthVignette.h"
#include "scenarios/LiveBattle.h"

namespace {

TEST(VignetteScenarioTest, TheEdgesDarkenBelowAFifthOfTheFightersHealth) {
    // The fighter stands still and takes GuangZhi's blows.
    live::LiveBattle battle("xingzhe", 2, false, "vignette-low");
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    platform::Vignette* screen = battle.Find<platform::Vignette>();
    ASSERT_NE(screen, nullptr) << "the battle has no vignette";
    ASSERT_NE(battle.Find<LowHealthVignette>(), nullptr);
    Data& health = *battle.playerData();

    // Above a fifth: clear edges.
    ASSERT_TRUE(battle.StepUntil([&] { return health.currentHealth < health.maxHealth; }, 120.0));
    battle.Step();
    if (health.currentHealth >= health.maxHealth / 5.0f) {
        EXPECT_FLOAT_EQ(screen->intensity, 0.0f);
    }
    // Below a fifth and still standing: dark edges.
    const bool low = battle.StepUntil(
        [&] { return health.currentHealth > 0.0f && health.currentHealth < health.maxHealth / 5.0f; }, 120.0);
    ASSERT_TRUE(low) << "the fighter fell from " << health.currentHealth << " without passing a fifth";
    battle.Step();
    EXPECT_FLOAT_EQ(screen->intensity, LowHealthVignette::kLowHealthIntensity);
    EXPECT_FALSE(screen->rounded);
}

TEST(VignetteScenarioTest, TheBossFallFlashesRoundForFiveSecondsThenFades) {
    live::LiveBattle battle("xingzhe", 1, true, "vignette-win");
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    platform::Vignette* screen = battle.Find<platform::Vignette>();
    ASSERT_NE(screen, nullptr);
    Data& boss = *battle.bossData();
    ASSERT_TRUE(battle.StepUntil([&] { return boss.currentHealth <= 0.0f; }, 300.0))
        << "the bot did not win seed 1";
    battle.Step();
    EXPECT_FLOAT_EQ(screen->intensity, LowHealthVignette::kWinIntensity);
    EXPECT_TRUE(screen->rounded);
    // Blows on the fallen boss do not start the flash again: it fades on time.
    battle.StepSeconds(4.8);
    EXPECT_FLOAT_EQ(screen->intensity, LowHealthVignette::kWinIntensity);
    EXPECT_TRUE(screen->rounded);
    battle.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(screen->intensity, 0.0f);
    EXPECT_FALSE(screen->rounded);
}

}  // namespace
