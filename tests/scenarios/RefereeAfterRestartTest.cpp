// The summary speaks of the battle that was decided, even when 重新开始 on the result panel has
// started another one before the run ends (as random presses in a soak, or a person, may do).
#include <gtest/gtest.h>

#include "app/BattleReferee.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "scenarios/LiveBattle.h"
#include "ui/GameOver.h"

namespace {

TEST(RefereeAfterRestartTest, TheSummaryKeepsTheDecidedBattlesTimeAndCountersThroughARestart) {
    live::LiveBattle battle("xingzhe", 1, true, "referee-restart");
    ASSERT_TRUE(battle.started);
    GameOver* end = live::StepUntilTheWinPanel(battle, 300.0);
    ASSERT_NE(end, nullptr) << "the bot did not win seed 1";
    platform::Object* refereeObject = battle.world().FindByName("BattleReferee");
    ASSERT_NE(refereeObject, nullptr);
    const BattleReferee& referee = *refereeObject->GetComponent<BattleReferee>();
    const BattleSummary won = referee.Summary();
    ASSERT_EQ(won.outcome, "victory");
    ASSERT_GT(won.battleTime, 0.0);
    ASSERT_TRUE(won.counts.has_value());
    ASSERT_GT(won.counts->ballCount, 0);

    Character* first = battle.player();
    platform::Button* restart = live::RestartButtonOf(*end->gameWinPanel);
    ASSERT_NE(restart, nullptr);
    battle.Click(*restart);
    ASSERT_TRUE(
        battle.StepUntil([&] { return battle.player() != nullptr && battle.player() != first; }, 10.0))
        << "重新开始 did not load a new battle";
    battle.StepSeconds(1.0);
    ASSERT_EQ(battle.counts().ballCount, 0) << "the new battle counts from zero";

    const BattleSummary after = referee.Summary();
    EXPECT_EQ(after.outcome, "victory");
    EXPECT_EQ(after.battleTime, won.battleTime);
    ASSERT_TRUE(after.counts.has_value());
    EXPECT_EQ(after.counts->ballCount, won.counts->ballCount);
    EXPECT_EQ(after.counts->cumulativeHarm, won.counts->cumulativeHarm);
    EXPECT_EQ(after.bossFinal, 0.0f);
}

}  // namespace
