// The boss family's idle, move and hurt states.
#include <gtest/gtest.h>

#include "enemy/BossIdleState.h"
#include "enemy/BossMoveState.h"
#include "enemy/BossTestFixture.h"
#include "enemy/TestBoss.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

class BossStatesTest : public BossTest {
  protected:
    TestBoss* test = nullptr;
    // Each test calls this itself, as the player's distance must be set before the boss starts to
    // decide. Training mode is not switched on here, since the decisions are under test.
    void Make(float playerX) {
        PlacePlayer(playerX);
        test =
            &MakeBoss<TestBoss>(LoadTestController(platform::testing::TestSourceDir("enemy"), "boss.json"));
    }
};

TEST_F(BossStatesTest, IdleDecidesByDistanceAfterTheInterval) {
    struct Case {
        float playerX;
        BossState next;
    };
    // At 130 or more the boss moves, below it attacks. The player at -40 counts as 40 away, so the
    // side does not matter.
    const Case cases[] = {{131.0f, BossState::move},
                          {130.0f, BossState::move},
                          {129.0f, BossState::combo},
                          {-40.0f, BossState::combo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playerX);
        Make(c.playerX);
        Step();
        StepSeconds(0.5);
        EXPECT_TRUE(InState(BossState::idle));
        ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 100));
        EXPECT_TRUE(InState(c.next));
        EXPECT_EQ(boss->faceDir, c.playerX > 0 ? 1 : -1);
        // Each case gets a new boss with a fresh decision interval, so the old one is removed
        // first.
        boss->object().Destroy();
        Step();
    }
}

TEST_F(BossStatesTest, IdleWaitsWhileAttackingFrozenOrWithoutThePlayer) {
    Make(40.0f);
    Step();
    boss->isAttack = true;
    StepSeconds(1.0);
    EXPECT_TRUE(InState(BossState::idle));
    // The timer runs out during the attack but the decision is held back, so it falls on the first
    // frame after isAttack drops.
    EXPECT_LE(boss->decisionTimer, 0.0f);
    boss->isAttack = false;
    Step();
    EXPECT_TRUE(InState(BossState::combo));
    boss->SwitchState(BossState::idle);

    data->Frozen();
    StepSeconds(0.8);
    EXPECT_TRUE(InState(BossState::idle));
    // The single entry is the combo from before the freeze; 0.8 frozen seconds added none.
    EXPECT_EQ(test->combo->entries, 1);
}

TEST_F(BossStatesTest, IdleAndMoveGoToHurtOnAStagger) {
    Make(200.0f);
    Step();
    for (BossState s : {BossState::idle, BossState::move}) {
        boss->SwitchState(s);
        boss->isHurt = true;
        Step();
        EXPECT_TRUE(InState(BossState::hurt));
        // No hurt animation was triggered, so the flag is lowered by hand to let the hurt state
        // leave.
        boss->isHurt = false;
        Step();
        EXPECT_TRUE(InState(BossState::idle));  // the hurt state leaves once isHurt falls
    }
}

TEST_F(BossStatesTest, MoveWalksTowardsThePlayerWhileFar) {
    Make(200.0f);
    Step();
    boss->SwitchState(BossState::move);
    EXPECT_EQ(boss->currentSpeed, boss->walkSpeed);
    StepSeconds(0.65);  // the first decision: walk
    EXPECT_TRUE(boss->front);
    EXPECT_TRUE(boss->walkFront);
    StepSeconds(0.1);
    EXPECT_NEAR(boss->playerDir.x, 1.0f, 1e-4f);
    EXPECT_NEAR(boss->rb->velocity().x, boss->walkSpeed, 1e-3f);
    EXPECT_TRUE(anim->GetBool("walkFront"));

    // Attacking: no walking.
    boss->isAttack = true;
    // Zeroed by hand: the move state would write walkSpeed again if it still walked, so an exact 0
    // shows it wrote nothing.
    boss->rb->SetVelocity({0.0f, 0.0f});
    StepSeconds(0.1);
    EXPECT_EQ(boss->rb->velocity().x, 0.0f);
    boss->isAttack = false;

    // Closer than 130: back to idle at the next decision.
    PlacePlayer(boss->transform().position().x + 100.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::move); }, 200));
    EXPECT_TRUE(InState(BossState::idle));
}

TEST_F(BossStatesTest, MoveStandsDownWhenFrozen) {
    Make(200.0f);
    Step();
    boss->SwitchState(BossState::move);
    data->Frozen();
    // The player is still 200 away, so the freeze and not the distance ends the move.
    Step(2);
    EXPECT_TRUE(InState(BossState::idle));
}

TEST_F(BossStatesTest, HurtEntryStopsTheBodyAndADeadBossGetsItsDeathTrigger) {
    Make(200.0f);
    Step();
    boss->rb->SetVelocity({12.0f, 0.0f});
    boss->isDead = true;
    // No frame runs after the switch, so the stop, the flag and the trigger all come from the
    // state's entry.
    boss->SwitchState(BossState::hurt);
    EXPECT_EQ(boss->rb->velocity().x, 0.0f);
    EXPECT_TRUE(boss->isHurt);
    EXPECT_TRUE(anim->IsTriggerSet("dead"));
}

}  // namespace
}  // namespace boss_test
