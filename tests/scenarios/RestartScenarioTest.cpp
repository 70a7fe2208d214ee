// 重新开始 on the win panel: the same battle again, in the same run, counting from zero.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "scenarios/LiveBattle.h"
#include "ui/BattleData.h"
#include "ui/GameOver.h"

namespace {

using Counter = std::int32_t CountManager::*;
// The counters of one battle, as the result panel shows them.
constexpr Counter kBattleCounters[] = {&CountManager::ballCount,
                                       &CountManager::cumulativeHarm,
                                       &CountManager::maximumDamagePerShot,
                                       &CountManager::criticalHitDamage,
                                       &CountManager::cumulativeInjury,
                                       &CountManager::medicineCount,
                                       &CountManager::drinkCount,
                                       &CountManager::perfectDodgeCount,
                                       &CountManager::parryCount,
                                       &CountManager::fourBallHeavyATKCount};

TEST(RestartScenarioTest, TheSecondBattleCountsFromZeroAndKeepsTheSpellCounters) {
    live::LiveBattle battle("xingzhe", 1, true, "restart");
    ASSERT_TRUE(battle.started);
    GameOver* end = live::StepUntilTheWinPanel(battle, 300.0);
    ASSERT_NE(end, nullptr) << "the bot did not win seed 1";
    CountManager& counts = battle.counts();
    ASSERT_GT(counts.ballCount, 0) << "the first battle spent balls";
    ASSERT_GT(counts.cumulativeHarm, 0);
    // The spells are counted for the whole run; give them values the restart must not touch.
    counts.fashu1_Count += 3;
    counts.fashu2_Count += 5;
    const std::int32_t fashu1 = counts.fashu1_Count, fashu2 = counts.fashu2_Count;
    Character* first = battle.player();

    platform::Button* restart = live::RestartButtonOf(*end->gameWinPanel);
    ASSERT_NE(restart, nullptr);
    battle.Click(*restart);

    // The loader fades out, loads the battle again and raises the new-game channel; the countdown
    // then holds everything still.
    ASSERT_TRUE(
        battle.StepUntil([&] { return battle.player() != nullptr && battle.player() != first; }, 10.0))
        << "重新开始 did not load a new battle";
    ASSERT_TRUE(battle.StepUntil(
        [&] { return battle.playerData()->currentHealth > 0.0f && battle.Find<GameOver>(); }, 5.0));
    battle.StepSeconds(1.0);
    ASSERT_FALSE(battle.Fighting()) << "still in the countdown";
    for (Counter c : kBattleCounters)
        EXPECT_EQ(counts.*c, 0);
    EXPECT_EQ(counts.fashu1_Count, fashu1);
    EXPECT_EQ(counts.fashu2_Count, fashu2);

    // The second battle's panel shows the second battle's own counts.
    BattleData* panel = nullptr;
    ASSERT_TRUE(battle.StepUntil(
        [&] {
            end = battle.Find<GameOver>();
            return end != nullptr && end->record && end->record->activeSelf();
        },
        300.0))
        << "the second battle did not end";
    panel = battle.Find<BattleData>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(counts.ballCount, 0);
    EXPECT_EQ(panel->ballCount->text, std::to_string(counts.ballCount));
    EXPECT_EQ(panel->cumulativeHarm->text, std::to_string(counts.cumulativeHarm));
    // 单次最高伤害: the largest blow of this battle.
    EXPECT_GT(counts.maximumDamagePerShot, 0);
    EXPECT_EQ(panel->maximumDamagePerShot->text, std::to_string(counts.maximumDamagePerShot));
    // One battle's harm: the boss's health and the fighter's at most, never two battles' worth.
    EXPECT_LE(counts.cumulativeHarm,
              static_cast<int>(battle.bossData()->maxHealth + battle.playerData()->maxHealth));
}

}  // namespace
