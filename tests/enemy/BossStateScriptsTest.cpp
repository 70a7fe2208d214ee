/*
 * Checks the scripts on the animator's states that keep the boss's flags in step with its
 * animation: they raise a flag on entry and clear flags on leaving, at a set point of the clip, or
 * when the boss is dead or staggered. Enter brings the animator into a state through a trigger; a
 * test then changes flags by hand and runs frames. Training mode keeps the boss's own decisions
 * out of the way.
 */
#include "enemy/BossStateScripts.h"

#include <gtest/gtest.h>

#include "enemy/BossTestFixture.h"
#include "enemy/TestBoss.h"
#include "platform/animation/StateScriptRegistry.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

class BossStateScriptsTest : public BossTest {
  protected:
    void SetUp() override {
        BossTest::SetUp();
        PlacePlayer(60.0f);
        MakeBoss<TestBoss>(LoadTestController(platform::testing::TestSourceDir("enemy"), "boss.json"));
        boss->trainingMode = true;
        Step();
    }
    // Enters the state through its trigger.
    void Enter(const char* trigger, const char* state) {
        anim->SetTrigger(trigger);
        Step(2);
        ASSERT_EQ(AnimState(), state);
    }
};

// A plain TEST without the fixture: the registry is reached through static calls and needs no
// world.
TEST(BossStateScriptNames, AllFiveAreRegisteredUnderTheirClassNames) {
    RegisterBossStateScripts();
    for (const char* name : {"EnemyAttackFinish", "EnemyEvadeFinish", "EnemyHurtFinish", "EnemyParryFinish",
                             "EnemySpellFinish"}) {
        EXPECT_TRUE(platform::StateScriptRegistry::Contains(name)) << name;
    }
}

TEST_F(BossStateScriptsTest, AttackStateRaisesAndOnLeavingClearsTheAttackFlagsAndStopsLunges) {
    Enter("attack", "attack");
    EXPECT_TRUE(boss->isAttack);
    boss->isHeavyAttack = true;
    forces->StartConstantVelocity(10.0f);
    // Turned away from the player at 60, so a positive scale afterwards proves the turn on
    // leaving.
    boss->transform().localScale = {-1.0f, 1.0f};
    anim->Play("idle");
    Step();
    EXPECT_FALSE(boss->isAttack);
    EXPECT_FALSE(boss->isHeavyAttack);
    EXPECT_FALSE(forces->isConstantVelocity);
    EXPECT_GT(boss->transform().localScale.x, 0.0f);  // turned to the player on leaving
}

TEST_F(BossStateScriptsTest, AttackStateClearsTheFlagsWhileDead) {
    Enter("attack", "attack");
    boss->isHeavyAttack = true;
    boss->isDead = true;
    // Nothing asks the animator to leave the state here; one frame with isDead up is enough to
    // drop both flags.
    Step();
    EXPECT_FALSE(boss->isAttack);
    EXPECT_FALSE(boss->isHeavyAttack);
}

TEST_F(BossStateScriptsTest, EvadeStateEndsAStaggerAndCountsAsAnAction) {
    boss->isHurt = true;
    Enter("evade", "evade");
    EXPECT_FALSE(boss->isHurt);
    EXPECT_TRUE(boss->isAttack);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "idle"; }, 200));
    EXPECT_FALSE(boss->isAttack);
}

TEST_F(BossStateScriptsTest, HurtStateHoldsIsHurtUntilLeft) {
    Enter("hurt", "hurt");
    // Lowered by hand while the state is still playing, so only a second entry can raise it again.
    boss->isHurt = false;
    anim->SetTrigger("hurt");  // re-entered: raised again
    Step(2);
    EXPECT_TRUE(boss->isHurt);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "idle"; }, 200));
    EXPECT_FALSE(boss->isHurt);
}

TEST_F(BossStateScriptsTest, ParryStateLeavingClearsEverythingAndSwitchesTheBoxOn) {
    Enter("parry", "parry");
    EXPECT_TRUE(boss->isAttack);
    boss->isHurt = boss->isHeavyAttack = true;
    // The box and the flags are set to the opposite of what leaving must produce, so each check
    // sees a real change.
    boss->boxColl->SetEnabled(false);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "idle"; }, 200));
    EXPECT_FALSE(boss->isHurt);
    EXPECT_FALSE(boss->isAttack);
    EXPECT_FALSE(boss->isHeavyAttack);
    EXPECT_TRUE(boss->boxColl->enabled());
}

TEST_F(BossStateScriptsTest, SpellEndsAtNinetyFivePercent) {
    Enter("solidStone", "spell");
    EXPECT_TRUE(boss->isSpell);
    StepSeconds(0.9);
    EXPECT_TRUE(boss->isSpell);
    // Confirms that 0.9 seconds is still short of the limit; a longer or shorter clip would change
    // what the check above proves.
    EXPECT_LT(anim->GetCurrentState().normalizedTime, 0.95f);
    ASSERT_TRUE(tw.StepUntil([&] { return anim->GetCurrentState().normalizedTime >= 0.95f; }, 200));
    // One more frame lets the script see the passed limit. The animator is still in spell, so
    // leaving the state is not what cleared the flag.
    Step();
    EXPECT_FALSE(boss->isSpell);
    EXPECT_EQ(AnimState(), "spell");
}

TEST_F(BossStateScriptsTest, SpellEndsAtTheFirstFrameOfAStagger) {
    Enter("solidStone", "spell");
    boss->boxColl->SetEnabled(false);
    boss->isHurt = true;
    Step();
    EXPECT_FALSE(boss->isSpell);
    anim->Play("idle");
    Step();
    EXPECT_TRUE(boss->boxColl->enabled());
}

}  // namespace
}  // namespace boss_test
