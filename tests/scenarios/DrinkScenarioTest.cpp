// Drinking in GuangZhi's battle until the gourd is dry, with the drink key on the real keyboard,
// whenever the boss's blows have left the fighter short of full health.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "presentation/PlayerStatBar.h"
#include "scenarios/LiveBattle.h"

namespace {

TEST(DrinkScenarioTest, FiveDrinksHealThenTheGourdIsDryTheGaugeEmptyAndFourDrinksCounted) {
    platform::LogCapture log;
    live::LiveBattle battle("xingzhe", 3, false, "drink");
    ASSERT_TRUE(battle.started);
    ASSERT_TRUE(battle.StepUntil([&] { return battle.Fighting(); }, 20.0));
    Character& player = *battle.player();
    Data& health = *battle.playerData();
    PlayerStatBar* bar = battle.Find<PlayerStatBar>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->maxDrinkCount, 5);

    std::vector<float> rises;  // health gained, one entry per rise
    float last = health.currentHealth;
    health.OnHealthChange.AddListener([&](Data& d) {
        if (d.currentHealth > last) rises.push_back(d.currentHealth - last);
        last = d.currentHealth;
    });
    // What the gauge drains towards after each drink that healed.
    std::vector<float> gaugeTargets;
    player.drinkVolumeChange.AddListener([&] { gaugeTargets.push_back(bar->drinkChangeTargetAmount); });
    auto healingDrinks = [&] {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text == "喝酒回血成功！";
        return n;
    };
    // Drink whenever the fighter is hurt and not drinking already; the game refuses what it must.
    auto drinkWhenHurt = [&](double seconds, int& presses) {
        const double end = battle.now() + seconds;
        while (battle.now() < end && !player.isDead) {
            if (health.currentHealth < health.maxHealth && !player.isDrink) {
                battle.Tap("<Keyboard>/r");
                ++presses;
            }
            battle.StepSeconds(0.1);
            if (!player.isDrinkEmpty) continue;
            return;
        }
    };

    int presses = 0;
    drinkWhenHurt(180.0, presses);
    ASSERT_TRUE(player.isDrinkEmpty) << "the gourd never ran dry after " << presses << " presses, "
                                     << healingDrinks() << " drinks that healed";
    EXPECT_EQ(healingDrinks(), 5);
    ASSERT_EQ(rises.size(), 5u);
    for (float rise : rises) {
        EXPECT_GT(rise, 0.0f);
        EXPECT_LE(rise, player.healValue);
    }
    ASSERT_EQ(gaugeTargets.size(), 5u);
    const float expected[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(gaugeTargets[i], expected[i]) << "drink " << i + 1;
    EXPECT_EQ(bar->currentDrinkCount, 0);
    // The drink that empties the gourd adds nothing.
    EXPECT_EQ(battle.counts().drinkCount, 4);
    battle.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(bar->drinkVolume->fillAmount(), 0.0f) << "the gauge drains to empty";

    // A dry gourd: the drink still plays, but heals nothing and counts nothing.
    int dryPresses = 0, dryDrinks = 0;
    const double end = battle.now() + 30.0;
    while (battle.now() < end && !player.isDead) {
        if (health.currentHealth < health.maxHealth && !player.isDrink) {
            battle.Tap("<Keyboard>/r");
            ++dryPresses;
            dryDrinks += player.isDrink;
        }
        battle.StepSeconds(0.1);
    }
    ASSERT_GT(dryDrinks, 0) << "no drink was taken while hurt with a dry gourd";
    EXPECT_EQ(rises.size(), 5u);
    EXPECT_EQ(healingDrinks(), 5);
    EXPECT_EQ(battle.counts().drinkCount, 4);
    EXPECT_EQ(gaugeTargets.size(), 5u);
}

}  // namespace
