// Walking, running, facing and the reactions to hurts, knock-outs and drinks.

#include "player/PlayerFixture.h"

namespace player_test {
namespace {

// Builds the player with the fixture's defaults, without the choice of controller that the flow
// tests have.
class MovementTest : public PlayerTest {
  protected:
    void SetUp() override { Build(); }
};

TEST_F(MovementTest, WithoutInputThePlayerBacksOffAtZeroSpeedFacingTheOpponent) {
    StepSeconds(0.1);
    // With no key held the direction still reads -1, backwards, and the matching speed is chosen,
    // but the body does not move and the player does not count as walking.
    EXPECT_EQ(character->inputDir.x, -1.0f);
    EXPECT_EQ(character->inputDir.y, 0.0f);
    EXPECT_FLOAT_EQ(character->currentSpeed, character->moveBackSpeed);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FALSE(character->isWalking);
    EXPECT_EQ(player->transform.localScale.x, 1.0f);
}

TEST_F(MovementTest, SpeedsFollowTheInput) {
    struct Case {
        std::vector<const char*> keys;
        float speed;
        bool running;
    };
    // Forward is 20 and backward 14. Shift alone leaves the backward speed, as running needs a
    // direction as well; with "d" it gives 42. Keys are released after each case so that they do
    // not leak into the next one.
    const Case cases[] = {{{"d"}, 20.0f, false},
                          {{"a"}, 14.0f, false},
                          {{"shift"}, 14.0f, false},
                          {{"shift", "d"}, 42.0f, true}};
    for (const Case& c : cases) {
        for (const char* k : c.keys)
            Press(k);
        Step(3);
        EXPECT_FLOAT_EQ(character->currentSpeed, c.speed);
        EXPECT_EQ(character->isRunning, c.running);
        for (const char* k : c.keys)
            Release(k);
    }
}

TEST_F(MovementTest, RunningAwayTurnsThePlayerAndReleasingTurnsItBack) {
    Press("shift");
    Press("a");
    StepSeconds(0.1);
    EXPECT_EQ(character->faceDir, -1);
    EXPECT_EQ(player->transform.localScale.x, -1.0f);
    // The velocity is negative and beyond 40, which the walking speeds of 20 and 14 cannot reach,
    // so the player is really running away.
    EXPECT_LT(body->velocity().x, -40.0f);
    // Only shift is released and "a" stays down: walking backwards faces the opponent again, while
    // running turns the player's back on it.
    Release("shift");
    StepSeconds(0.05);
    EXPECT_EQ(character->faceDir, 1);
    EXPECT_EQ(player->transform.localScale.x, 1.0f);
}

TEST_F(MovementTest, WithoutAnOpponentTheControlsGoOff) {
    EXPECT_TRUE(character->inputControl->PlayerInput().enabled());
    // The controls depend on an opponent being there, so removing it must switch the player's
    // input off within two steps.
    enemy->Destroy();
    Step(2);
    EXPECT_FALSE(character->inputControl->PlayerInput().enabled());
}

TEST_F(MovementTest, HitsUpTo45AreLightAndHarderOnesHeavy) {
    HitPlayer(45);
    // The trigger may still be pending or the animator may have consumed it already, so either
    // sign is accepted.
    EXPECT_TRUE(animator->IsTriggerSet("hurt") || In("hurt"));
    EXPECT_FALSE(character->isHeavyHurt);
    EXPECT_EQ(counts->cumulativeInjury, 45);
    ASSERT_TRUE(StepUntil([&] { return !character->isHurt; }));
    EXPECT_GE(Progress(), Timing("hurt", "lightEnd"));
    // Protection and health are reset by hand, so the next hit lands at once and starts from 100
    // again. Without that the hit of 46 could be refused.
    data->invulnerable = false;
    data->currentHealth = 100.0f;
    HitPlayer(46);
    EXPECT_TRUE(character->isHeavyHurt);
    // Waits until the reaction is clearly past its start, so that the small progress measured
    // after the second hit can only mean a restart.
    ASSERT_TRUE(StepUntil([&] { return In("heavyHurt") && Progress() > 0.3f; }, 200));
    // A second heavy hit restarts the reaction from the default state.
    data->invulnerable = false;
    data->currentHealth = 100.0f;
    HitPlayer(46);
    EXPECT_TRUE(animator->IsTriggerSet("heavyHurt"));
    Step(2);
    EXPECT_TRUE(In("heavyHurt"));
    EXPECT_LT(Progress(), 0.1f);
    // One cue for each of the three hits, the restarted one included.
    EXPECT_EQ(cues->Count("hurt"), 3);
}

TEST_F(MovementTest, AHeavyHurtEndsAtItsMiddleWhenThePlayerMoves) {
    HitPlayer(60);
    ASSERT_TRUE(StepUntil([&] { return In("heavyHurt"); }, 20));
    Press("d");
    ASSERT_TRUE(StepUntil([&] { return !character->isHeavyHurt; }));
    // Movement ends the reaction at its earliest allowed point and not at once, within a tolerance
    // of 0.02 for the size of a step.
    EXPECT_NEAR(Progress(), Timing("heavyHurt", "heavyEarliestEnd"), 0.02f);
}

TEST_F(MovementTest, AKnockOutHoldsToTheEndAndOpensTheCombo) {
    // Cleared first, so that finding it true afterwards shows that the knock-out opened the combo.
    character->canCombo = false;
    character->BeKnockOut();
    EXPECT_TRUE(character->isKnockOut);
    EXPECT_TRUE(character->canCombo);
    ASSERT_TRUE(StepUntil([&] { return In("knockOut"); }, 20));
    ASSERT_TRUE(StepUntil([&] { return !character->isHurt; }));
    EXPECT_GE(Progress(), Timing("knockOut", "knockOutEnd"));
}

TEST_F(MovementTest, AnEmptyDrinkAnimatesWithoutSoundOrHeal) {
    character->DrinkEmpty(true);
    data->currentHealth = 50.0f;
    Tap("r");
    EXPECT_TRUE(character->isDrink);
    EXPECT_EQ(cues->Count("drink"), 0);
    // Longer than the second after which a full drink heals, so the unchanged 50 shows that no
    // heal is on its way.
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(data->currentHealth, 50.0f);
    character->DrinkEmpty(false);
    EXPECT_EQ(counts->drinkCount, 1);
}

TEST_F(MovementTest, TurningDuringADrinkSwitchesToTheWalkingDrinkAtTheSameProgress) {
    Tap("r");
    ASSERT_TRUE(StepUntil([&] { return In("drink", 4) && Progress(4) > 0.2f; }, 400));
    // The progress is taken just before the turn, because the walking drink must go on from there;
    // starting it from zero would play the drink again.
    const float p = Progress(4);
    Press("d");
    ASSERT_TRUE(StepUntil([&] { return In("walk-front-drink", 4); }, 5));
    EXPECT_NEAR(Progress(4), p, 0.02f);
    EXPECT_FLOAT_EQ(character->currentSpeed, character->walkSpeed);
}

TEST_F(MovementTest, APerfectDodgeLastsSevenTenthsOfASecond) {
    character->PerfectDodge();
    EXPECT_TRUE(character->isPerfectDodge);
    EXPECT_EQ(counts->perfectDodgeCount, 1);
    EXPECT_TRUE(log.Contains("完美闪避位移"));
    Tap("space");  // refused while dodging
    EXPECT_FALSE(character->isEvade);
    // Slightly more than the 0.7 seconds of the dodge, so the flag must have gone. The evade key
    // was refused while it was still set.
    StepSeconds(0.72);
    EXPECT_FALSE(character->isPerfectDodge);
}

TEST_F(MovementTest, AnAppelOpensTheAfterJabWindow) {
    // The appel sets the evade flag too, and opens a window that must be closed again 0.85 seconds
    // later.
    Tap("s");
    EXPECT_TRUE(character->isEvade);
    EXPECT_TRUE(character->afterJab);
    EXPECT_EQ(cues->Count("appel"), 1);
    StepSeconds(0.85);
    EXPECT_FALSE(character->afterJab);
}

}  // namespace
}  // namespace player_test
