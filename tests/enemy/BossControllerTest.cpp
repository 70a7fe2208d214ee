/*
 * Checks how a boss reacts to blows, knock-outs, freezing, death, walls and timed flags, using a
 * TestBoss driven by the controller in boss.json. Some tests call the boss's reaction methods
 * directly, others act on the record (data) and let it reach the boss, so both the rules and the
 * wiring are exercised. Training mode keeps the boss idle until a test acts. Triggers are read
 * right after a call, before a frame can consume them, while animator states are read only once
 * frames have run.
 */
#include "enemy/BossController.h"

#include <gtest/gtest.h>

#include "enemy/BossTestFixture.h"
#include "enemy/TestBoss.h"
#include "player/CombatTags.h"
#include "shell/EventChannels.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

class BossControllerTest : public BossTest {
  protected:
    TestBoss* test = nullptr;
    VoidEvent shake;
    int heavyShakes = 0;

    void SetUp() override {
        BossTest::SetUp();
        PlacePlayer(60.0f);
        test =
            &MakeBoss<TestBoss>(LoadTestController(platform::testing::TestSourceDir("enemy"), "boss.json"));
        // The listener counts each raise of the event, so a test can tell one shake from none or
        // from two.
        shake.OnHeavyAttackEventRaised.AddListener(this, &BossControllerTest::CountShake);
        boss->cameraShakeEvent = &shake;
        boss->trainingMode = true;  // no decisions unless a test wants them
        Step();
    }
    void CountShake() { ++heavyShakes; }
};

TEST_F(BossControllerTest, StartsIdleWithTheAnimatorReset) {
    EXPECT_TRUE(InState(BossState::idle));
    EXPECT_EQ(AnimState(), "idle");
}

// The heavy-hit rule, case by case; the record has lowered the guard before the reaction.
TEST_F(BossControllerTest, HeavyHitReactions) {
    struct Case {
        const char* name;
        int damage;
        const char* tag;
        bool guardBroken;
        bool heavyAttack;
        bool frozen;
        bool hurt;
        // Expected:
        bool toHurt;
        const char* trigger;  // nullptr: none
        // Whether the lunge started before the blow has ended. The ignored rows expect false: a
        // blow that does nothing must also leave the lunge running.
        bool forcesStopped;
        int voices;
        int shakes;
    };
    // Frozen or already hurt ignores even 60. Otherwise 30 or more heavy-hurts whatever the guard,
    // tag or armour. Below 30, super armour (isHeavyAttack) ignores the blow; without it, a broken
    // guard staggers unless the blow is heavy-tagged, which only stops the lunge and sounds the
    // voice. The 29 and 30 rows pin the limit.
    const Case cases[] = {
        {"guard up, ordinary blow", 20, "Untagged", false, false, false, false, false, nullptr, true, 1, 0},
        {"guard broken: stagger", 20, "Untagged", true, false, false, false, true, "hurt", true, 1, 0},
        {"30 always heavy-hurts", 30, "Untagged", false, false, false, false, true, "heavyHurt", true, 1, 1},
        {"30 with guard broken", 30, "Untagged", true, false, false, false, true, "heavyHurt", true, 1, 1},
        {"30 heavy-tagged", 30, "heavyAttack", true, false, false, false, true, "heavyHurt", true, 1, 1},
        {"heavy-tagged below 30, guard broken", 29, "heavyAttack", true, false, false, false, false, nullptr,
         true, 1, 0},
        {"29 against super armour is ignored", 29, "Untagged", true, true, false, false, false, nullptr,
         false, 0, 0},
        {"30 breaks super armour", 30, "Untagged", false, true, false, false, true, "heavyHurt", true, 1, 1},
        {"frozen: ignored", 60, "Untagged", true, false, true, false, false, nullptr, false, 0, 0},
        {"already hurt: ignored", 60, "Untagged", true, false, false, true, false, nullptr, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One boss serves the whole table, so state, flags, guard, lunge, counters and animator
        // are put back before each blow. The state comes first because entering hurt raises
        // isHurt, which the next line sets for the case.
        boss->SwitchState(BossState::idle);
        boss->isHurt = c.hurt;
        boss->isHeavyAttack = c.heavyAttack;
        boss->isFrozen = c.frozen;
        // OnTakeDamage is called without the record here, so the guard is set by hand: 0 stands
        // for broken, 50 for still up.
        data->currentGuard = c.guardBroken ? 0.0f : 50.0f;
        forces->StartConstantVelocity(10.0f);
        audio->beHit = 0;
        heavyShakes = 0;
        anim->Rebind();

        Attack& hit = MakeHit(c.tag, c.damage);
        boss->OnTakeDamage(hit.transform());

        EXPECT_EQ(InState(BossState::hurt), c.toHurt);
        for (const char* trigger : {"hurt", "heavyHurt"}) {
            // Both triggers are checked in each case, so a wrong extra one fails too. The null
            // test must come first, as a string_view cannot be built from a null pointer; the view
            // compares the text, not the addresses.
            const bool expected = c.trigger != nullptr && std::string_view(trigger) == c.trigger;
            EXPECT_EQ(anim->IsTriggerSet(trigger), expected) << trigger;
        }
        EXPECT_EQ(!forces->isConstantVelocity, c.forcesStopped);
        EXPECT_EQ(audio->beHit, c.voices);
        EXPECT_EQ(heavyShakes, c.shakes);
        hit.object().Destroy();
        Step();
    }
}

TEST_F(BossControllerTest, HeavyHitTurnsToThePlayerNotToTheHitArea) {
    // The boss starts turned left and the player stands to its right at 60. A turn towards the hit
    // area would leave the scale negative.
    boss->transform().localScale = {-1.0f, 1.0f};
    Attack& hit = MakeHit("Untagged", 5, -200.0f);  // the hit area is left of the boss
    boss->OnTakeDamage(hit.transform());
    EXPECT_GT(boss->transform().localScale.x, 0.0f);
    EXPECT_EQ(boss->faceDir, 1);
}

TEST_F(BossControllerTest, LightHitTurnsToTheHitAreaAndNeverStaggers) {
    // With no guard and 90 damage, OnTakeDamage would heavy-hurt. The light path must stay idle
    // and silent with the same numbers. The player stays on the right throughout, so the first
    // turn to the left can only come from the hit area.
    data->currentGuard = 0.0f;
    Attack& left = MakeHit(combat_tags::kLightAttack.data(), 90, -100.0f);
    boss->OnTakeLightDamage(left.transform());
    EXPECT_LT(boss->transform().localScale.x, 0.0f);
    EXPECT_TRUE(InState(BossState::idle));
    Attack& right = MakeHit(combat_tags::kLightAttack.data(), 90, 10.0f);
    boss->OnTakeLightDamage(right.transform());
    EXPECT_GT(boss->transform().localScale.x, 0.0f);
    EXPECT_EQ(audio->beHit, 0);
}

TEST_F(BossControllerTest, ARecordedStaggerPlaysTheHurtAnimationAndReturnsToIdle) {
    // 15 damage uses up a guard of 10 yet stays under 30, so the result is the ordinary stagger
    // and not the heavy one.
    data->currentGuard = 10.0f;
    Attack& hit = MakeHit("Untagged", 15);
    data->TakeDamage(hit);  // the guard breaks
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_TRUE(boss->isHurt);
    Step(2);
    EXPECT_EQ(AnimState(), "hurt");
    // The way back runs through the animation: leaving the animator's hurt state lowers isHurt,
    // and the boss's hurt state then returns to idle. The frame limit makes a boss that stays hurt
    // fail the test instead of hanging it.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
    EXPECT_FALSE(boss->isHurt);
    EXPECT_EQ(AnimState(), "idle");
}

TEST_F(BossControllerTest, HeavyHurtLeavesIsHurtToTheHurtState) {
    boss->HeavyHurt();
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_TRUE(boss->isHurt);  // raised by the hurt state's entry
    EXPECT_EQ(heavyShakes, 1);
    Step(2);
    EXPECT_EQ(AnimState(), "heavyHurt");
}

TEST_F(BossControllerTest, KnockOut) {
    struct Case {
        bool heavyAttack;
        bool toHurt;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.heavyAttack);
        boss->SwitchState(BossState::idle);
        // The first case raises isHurt on entering hurt, and no frame runs in this loop to bring
        // it down, so it is lowered by hand before the second.
        boss->isHurt = false;
        boss->isHeavyAttack = c.heavyAttack;
        anim->Rebind();
        forces->StartConstantVelocity(10.0f);
        boss->BeKnockOut();
        EXPECT_EQ(InState(BossState::hurt), c.toHurt);
        EXPECT_EQ(boss->isHurt, c.toHurt);
        EXPECT_EQ(anim->IsTriggerSet("knockOut"), c.toHurt);
        // A boss in a heavy attack shrugs the knock-out off completely, so its lunge must still be
        // running.
        EXPECT_EQ(forces->isConstantVelocity, !c.toHurt);
    }
}

TEST_F(BossControllerTest, TheRecordsKnockOutReachesTheBossAfterTheSlowMotion) {
    data->KnockOut();
    // The record does not pass the knock-out on at once: the boss is still idle straight after the
    // call and is looked at again 0.55 seconds later.
    EXPECT_TRUE(InState(BossState::idle));
    StepSeconds(0.55);
    EXPECT_TRUE(boss->isHurt);
    EXPECT_EQ(AnimState(), "knockOut");
}

TEST_F(BossControllerTest, RockSolidBroken) {
    boss->isHeavyAttack = true;
    // Raised beforehand so that both outcomes show: the call ignored during a heavy attack leaves
    // it up, the accepted one takes it down.
    anim->SetBool("isAttack", true);
    boss->BeReKnockOut();
    EXPECT_TRUE(InState(BossState::idle));
    EXPECT_TRUE(anim->GetBool("isAttack"));

    boss->isHeavyAttack = false;
    boss->BeReKnockOut();
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_TRUE(boss->isHurt);
    EXPECT_FALSE(anim->GetBool("isAttack"));
    EXPECT_TRUE(anim->IsTriggerSet("hurt"));
}

TEST_F(BossControllerTest, FreezeStopsLungesEveryFrameAndItsEndStaggers) {
    data->Frozen();
    Step();
    EXPECT_TRUE(boss->isFrozen);
    for (int i = 0; i < 5; ++i) {
        // A new lunge is started on each pass and must be gone one frame later. A stop made only
        // when the freeze begins would pass the first round at most.
        forces->StartConstantVelocity(10.0f);
        Step();
        EXPECT_FALSE(forces->isConstantVelocity);
    }
    // A heavy blow on the frozen boss does nothing (a blow of 20 or more would end the freeze first).
    Attack& hit = MakeHit("Untagged", 10);
    boss->OnTakeDamage(hit.transform());
    EXPECT_TRUE(InState(BossState::idle));
    EXPECT_EQ(audio->beHit, 0);

    // From here the freeze runs out by itself, and its end alone must send the boss to hurt,
    // without a further blow.
    ASSERT_TRUE(tw.StepUntil([&] { return !data->isFrozen; }, 400));
    EXPECT_TRUE(log.Contains("Boss破除定身"));
    EXPECT_TRUE(InState(BossState::hurt));
    Step(2);
    EXPECT_EQ(AnimState(), "hurt");
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
    EXPECT_FALSE(boss->isFrozen);
}

TEST_F(BossControllerTest, AStrongBlowBreaksTheFreeze) {
    data->Frozen();
    Step();
    Attack& hit = MakeHit("Untagged", 20);
    // The blow goes through the record, which ends the freeze within the call: the hurt state is
    // checked with no frame in between.
    data->TakeDamage(hit);
    EXPECT_TRUE(log.Contains("Boss破除定身"));
    EXPECT_TRUE(InState(BossState::hurt));
}

TEST_F(BossControllerTest, DeathPlaysTheDeathAnimationAndRemovesTheBoss) {
    data->currentHealth = 10.0f;
    Attack& hit = MakeHit("Untagged", 50);
    data->TakeDamage(hit);
    EXPECT_TRUE(boss->isDead);
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_TRUE(log.Contains("Boss进入hurtState"));
    Step(2);
    EXPECT_EQ(AnimState(), "death");
    // A Ref is taken while the boss still exists because it turns false once the object is gone;
    // the plain pointer would be left dangling.
    platform::Ref<BossController> alive(boss);
    ASSERT_TRUE(tw.StepUntil([&] { return !alive; }, 400));
}

TEST_F(BossControllerTest, TurningScalesByBossScaleAndFacing) {
    struct Case {
        float bossScale;
        int trueDir;
        float targetX;
        float scaleX;
        int faceDirAfterFrame;
    };
    // The x scale is bossScale times trueDir times the target's side, as in 2 * 1 * -1 = -2.
    // FilpTo leaves faceDir at 1 or -1, but the next frame takes it from the scale as a whole
    // number: 2 stays 2 and 1.5 becomes 1. With trueDir -1 the sign changes as well.
    const Case cases[] = {
        {1.5f, 1, 60.0f, 1.5f, 1},
        {2.0f, 1, 60.0f, 2.0f, 2},
        {2.0f, 1, -60.0f, -2.0f, -2},
        {1.0f, -1, 60.0f, -1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bossScale);
        boss->bossScale = c.bossScale;
        data->trueDir = c.trueDir;
        PlacePlayer(c.targetX);
        boss->FilpTo(player);
        EXPECT_FLOAT_EQ(boss->transform().localScale.x, c.scaleX);
        EXPECT_FLOAT_EQ(boss->transform().localScale.y, c.bossScale);
        EXPECT_EQ(boss->faceDir, c.targetX > 0 ? 1 : -1);
        Step();
        EXPECT_EQ(boss->faceDir, c.faceDirAfterFrame);
    }
}

TEST_F(BossControllerTest, FilpToSkipsEqualXHurtAndDead) {
    boss->transform().localScale = {-1.0f, 1.0f};
    boss->faceDir = -1;
    PlacePlayer(0.0f);
    boss->FilpTo(player);
    EXPECT_EQ(boss->faceDir, -1);
    // The player is now on the right of a boss turned left, so any turn would make the scale
    // positive. Each guard is tried alone: hurt, then dead, then a null target with both flags
    // down.
    PlacePlayer(50.0f);
    boss->isHurt = true;
    boss->FilpTo(player);
    EXPECT_LT(boss->transform().localScale.x, 0.0f);
    boss->isHurt = false;
    boss->isDead = true;
    boss->FilpTo(player);
    EXPECT_LT(boss->transform().localScale.x, 0.0f);
    boss->isDead = false;
    boss->FilpTo(nullptr);
    EXPECT_LT(boss->transform().localScale.x, 0.0f);
}

TEST_F(BossControllerTest, TurnsAwayFromATouchedWall) {
    auto* probes = boss->physicsCheck.Get();
    ASSERT_NE(probes, nullptr);
    probes->SetEnabled(false);  // the flags are set by hand here
    probes->touchLeftWall = true;
    boss->transform().localScale = {-1.0f, 1.0f};
    boss->FlipWhileTouchWall();
    EXPECT_GT(boss->transform().localScale.x, 0.0f);
    // One wall at a time: the left flag drops before the right one rises. The boss faces the
    // touched wall before each call, so each call has to turn it.
    probes->touchLeftWall = false;
    probes->touchRightWall = true;
    boss->FlipWhileTouchWall();
    EXPECT_LT(boss->transform().localScale.x, 0.0f);
}

TEST_F(BossControllerTest, LooksLeftForAnyCollider) {
    // True although the player stands on the right: the wall on the left is enough. Once it is
    // destroyed and a frame has run, the answer is false.
    EXPECT_TRUE(boss->FoundPlayer());
    wall->Destroy();
    Step();
    EXPECT_FALSE(boss->FoundPlayer());
}

TEST_F(BossControllerTest, PlayerAttackFlagFallsAfterRealSeconds) {
    struct Case {
        int index;
        int balls;
        double stillUpAt;  // real seconds; < 0: cleared at once
        double downAt;
    };
    const Case cases[] = {{2, 1, 0.15, 0.25}, {2, 3, 1.1, 1.25}, {99, 4, -1.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balls);
        // At this scale 0.25 real seconds are only 0.025 game seconds, so a wait counted in game
        // time would still hold the flag up at downAt.
        platform::Time::timeScale = 0.1f;  // slow motion stretches neither wait
        boss->isPlayerAttack = true;
        boss->IsPlayerAttack(c.index, c.balls);
        if (c.stillUpAt < 0.0) {
            EXPECT_FALSE(boss->isPlayerAttack);
            continue;
        }
        StepSeconds(c.stillUpAt);
        EXPECT_TRUE(boss->isPlayerAttack);
        // Steps only the rest of the wait: 0.25 - 0.15 = 0.1 seconds in the first case.
        StepSeconds(c.downAt - c.stillUpAt);
        EXPECT_FALSE(boss->isPlayerAttack);
    }
    // The scale is static and outlives this test, so it is put back for the code that runs next.
    platform::Time::timeScale = 1.0f;
}

TEST_F(BossControllerTest, TheAttackFinishEventLowersTheAttackFlag) {
    anim->SetTrigger("attack");
    Step(2);
    EXPECT_EQ(AnimState(), "attack");
    // Raised by the attack state's entry. Leaving that state lowers it too, so the state is
    // checked again below to show that the clip's event did it.
    EXPECT_TRUE(boss->isAttack);
    StepSeconds(0.3);  // past the clip's AttackFinish event, still in the state
    EXPECT_EQ(AnimState(), "attack");
    EXPECT_FALSE(boss->isAttack);
}

TEST_F(BossControllerTest, AStaggerCancelsTheActionFlagsUnlessFrozen) {
    data->Frozen();
    Step();
    // The stagger is set by hand while the freeze lasts, so a frame leaves the actions alone; the
    // first checks after the thaw find them cancelled.
    boss->isHurt = true;
    boss->isAttack = boss->isHeavyAttack = boss->isSpell = true;
    Step();
    EXPECT_TRUE(boss->isAttack);
    EXPECT_TRUE(boss->isHeavyAttack);
    ASSERT_TRUE(tw.StepUntil([&] { return !data->isFrozen; }, 400));
    Step();
    EXPECT_FALSE(boss->isAttack);
    EXPECT_FALSE(boss->isHeavyAttack);
    EXPECT_FALSE(boss->isSpell);
}

}  // namespace
}  // namespace boss_test
