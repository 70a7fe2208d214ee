// The generic enemy's eight plain states: their decisions by distance, and the flags they wait for.
#include <gtest/gtest.h>

#include "enemy/AdeptFixture.h"
#include "enemy/EnemyStates.h"

namespace adept_test {
namespace {

using StatesTest = AdeptTest;

// The bands are under 100 for a combo, from 100 to under 120 for walking, and 120 or more for
// running. The distance counts without its sign, so -120 runs just as 120 does, while the sign
// goes into faceDir.
TEST_F(StatesTest, IdleDecidesByDistanceAfterItsInterval) {
    struct Case {
        float distance;
        NPCstate next;
    };
    const Case cases[] = {{99.0f, NPCstate::combo}, {100.0f, NPCstate::move}, {119.0f, NPCstate::move},
                          {120.0f, NPCstate::run},  {-120.0f, NPCstate::run}, {-30.0f, NPCstate::combo}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        MakeEnemy({.x = 0.0f});
        PlacePlayer(c.distance);
        Step();
        // Half a second is still inside the interval, so a decision made at once on entry would
        // fail here.
        StepSeconds(0.5);
        EXPECT_TRUE(InState(NPCstate::idle));
        ASSERT_TRUE(tw.StepUntil([&] { return !InState(NPCstate::idle); }, 100));
        EXPECT_TRUE(InState(c.next));
        EXPECT_EQ(enemy->faceDir, c.distance > 0 ? 1 : -1);
        enemy->object().Destroy();
        Step();
    }
}

// At 110 the pending decision is to walk. The timer has to stay expired while the attack lasts; if
// it started over at each refused attempt, the single step after the attack would not be enough to
// leave idle.
TEST_F(StatesTest, IdleWhileAttackingRetriesEveryFrameAndDecidesTheFrameTheAttackEnds) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(110.0f);
    Step();
    enemy->isAttack = true;
    StepSeconds(1.0);
    EXPECT_TRUE(InState(NPCstate::idle));
    EXPECT_LE(static_cast<EnemyIdleState*>(enemy->idleState.get())->decisionTimer, 0.0f);
    enemy->isAttack = false;
    Step();
    EXPECT_TRUE(InState(NPCstate::move));
}

// At 30 an unhindered enemy would go into a combo well within the 1.5 s, so each condition is
// shown to block the decision by itself.
TEST_F(StatesTest, IdleMakesNoDecisionInTrainingModeFrozenOrWithoutATarget) {
    struct Case {
        const char* what;
        void (*set)(Enemy&, Data&);
    };
    const Case cases[] = {
        {"training", [](Enemy& e, Data&) { e.trainingMode = true; }},
        {"frozen", [](Enemy&, Data& d) { d.Frozen(); }},
        {"no target", [](Enemy& e, Data&) { e.target = nullptr; }},
        {"evading", [](Enemy& e, Data&) { e.isEvade = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The freeze lasts 5 s, longer than the wait, so it cannot run out and let a decision
        // through before the check.
        MakeEnemy({.x = 0.0f, .frozeDuration = 5.0f});
        PlacePlayer(30.0f);
        Step();
        c.set(*enemy, *data);
        StepSeconds(1.5);
        EXPECT_TRUE(InState(NPCstate::idle));
        enemy->object().Destroy();
        Step();
    }
}

// Up to 50 the enemy backs off, above 50 and up to 80 it stands, above 80 and up to 100 it
// advances, and beyond that it runs. The walk columns are compared only in the rows that stay in
// the move state, so they play no part in the idle and run rows.
TEST_F(StatesTest, MoveDecidesByDistance) {
    struct Case {
        float distance;
        NPCstate next;
        bool walkFront, walkBack;
    };
    const Case cases[] = {
        {40.0f, NPCstate::move, false, true},  {50.0f, NPCstate::move, false, true},
        {51.0f, NPCstate::idle, false, false}, {80.0f, NPCstate::idle, false, false},
        {81.0f, NPCstate::move, true, false},  {100.0f, NPCstate::move, true, false},
        {101.0f, NPCstate::run, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        MakeEnemy({.x = 0.0f});
        PlacePlayer(c.distance);
        Step();
        // Both directions start lowered, so one found up afterwards was raised by the state's own
        // decision.
        enemy->front = enemy->back = false;
        enemy->SwitchState(NPCstate::move);
        StepSeconds(0.32);
        EXPECT_TRUE(InState(c.next));
        if (c.next == NPCstate::move) {
            EXPECT_EQ(anim->GetBool("walkFront"), c.walkFront);
            EXPECT_EQ(anim->GetBool("walkBack"), c.walkBack);
            EXPECT_EQ(enemy->front, c.walkFront);
            EXPECT_EQ(enemy->back, c.walkBack);
        }
        enemy->object().Destroy();
        Step();
    }
}

// The walking speed is spread over the direction to the target, so only its x part shows here.
// With the player at 90 across and 90 up, that part is 90 / sqrt(90² + 90²) = 0.7071, which turns
// 14 into about 9.9. The angle drifts a little as the enemy closes in, hence the wider tolerance
// of the second check.
TEST_F(StatesTest, WalkingForwardsMovesTowardsTheTargetSlowerWhenItIsAboveOrBelow) {
    float speeds[2] = {};
    for (int i = 0; i < 2; ++i) {
        MakeEnemy({.x = 0.0f});
        PlacePlayer(90.0f, i == 0 ? 0.0f : 90.0f);
        Step();
        // Set by hand before entry, so the enemy is already walking forwards in the ten frames
        // measured.
        enemy->front = true;
        enemy->back = false;
        enemy->SwitchState(NPCstate::move);
        Step(10);
        speeds[i] = body->velocity().x;
        enemy->object().Destroy();
        Step();
    }
    EXPECT_NEAR(speeds[0], 14.0f, 0.01f);
    EXPECT_NEAR(speeds[1], 14.0f * 0.7071f, 0.05f);
}

TEST_F(StatesTest, RunWalksWithinAHundredAndNeverFallsBackToIdleWithoutThePlayer) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(200.0f);
    Step();
    enemy->SwitchState(NPCstate::run);
    EXPECT_TRUE(anim->GetBool("runFront"));
    StepSeconds(0.32);
    EXPECT_TRUE(InState(NPCstate::run));
    // The enemy has run some way by now, so the hundred is measured from where it stands. At
    // exactly 100 the run gives way to walking, which agrees with the move state: it still walks
    // at 100 and runs at 101.
    PlacePlayer(100.0f + body->transform().position().x);
    StepSeconds(0.32);
    EXPECT_TRUE(InState(NPCstate::move));

    // Without anything to the left the look finds nothing: the run only waits.
    world.FindByName("wall")->Destroy();
    enemy->SwitchState(NPCstate::run);
    StepSeconds(1.0);
    EXPECT_TRUE(InState(NPCstate::run));
}

// Entry raises isAttack before or regardless of the evade check, but the super armour and the
// choice of a blow are skipped. The triggers are read with no frame in between, so the animator
// has had no chance to consume one.
TEST_F(StatesTest, AttackEnteredWhileEvadingRaisesTheFlagButPlaysNothing) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    enemy->isEvade = true;
    enemy->SwitchState(NPCstate::attack);
    EXPECT_TRUE(enemy->isAttack);
    EXPECT_FALSE(enemy->isHeavyAttack);
    for (const char* trigger : {"slash", "stand", "jab"})
        EXPECT_FALSE(anim->IsTriggerSet(trigger)) << trigger;
}

// A draw from 1 to 3 on entry picks the blow. Each trigger shares its name with the animation it
// starts, so one string serves both checks.
TEST_F(StatesTest, AttackPlaysOneOfThreeBlowsWithSuperArmourAndReturnsToIdle) {
    struct Case {
        int draw;
        const char* trigger;
    };
    const Case cases[] = {{1, "slash"}, {2, "stand"}, {3, "jab"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        MakeEnemy({.x = 0.0f});
        PlacePlayer(30.0f);
        Step();
        // Keeps idle from deciding on a new move once the blow is over.
        enemy->trainingMode = true;
        platform::Random::Seed(SeedDrawing(1, 3, c.draw));
        enemy->SwitchState(NPCstate::attack);
        // Read before the next step, because the animator uses the trigger up when it changes to
        // the blow's animation.
        EXPECT_TRUE(anim->IsTriggerSet(c.trigger));
        EXPECT_TRUE(enemy->isHeavyAttack);
        Step();
        EXPECT_EQ(AnimState(), c.trigger);
        // The clip's end lowers the flags and the state stands down.
        ASSERT_TRUE(tw.StepUntil([&] { return InState(NPCstate::idle); }, 400));
        EXPECT_FALSE(enemy->isAttack);
        EXPECT_FALSE(enemy->isHeavyAttack);
        enemy->object().Destroy();
        Step();
    }
}

// Draws 2 and 5 play the same animation and differ only in the push, 30 forwards against 30
// backwards, so the trigger alone would not tell them apart. Draw 3 sets no motion at all.
TEST_F(StatesTest, EachGuardTechniquePushesItsOwnWay) {
    struct Case {
        int draw;
        const char* trigger;
        float push;  // x velocity facing right: hurtForce 20, appelForce 30
    };
    const Case cases[] = {{0, "slashGuard1", -20.0f}, {1, "standGuard1", 30.0f},  {2, "jabGuard2", 30.0f},
                          {3, "slashGuard2", 0.0f},   {4, "standGuard2", -30.0f}, {5, "jabGuard2", -30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        MakeEnemy({.x = 0.0f});
        PlacePlayer(30.0f);
        Step();
        // The pushes follow faceDir, so fixing it at 1 makes a positive speed mean forwards in the
        // table.
        enemy->faceDir = 1;
        int announced = 0;
        // Counts only the guard's own pair of values; other announcements pass unnoticed. The
        // later check wants exactly one for each entry.
        enemy->multiAttackEffect.AddListener([&](int index, int balls) {
            if (index == Enemy::kGuardIndex && balls == Enemy::kGuardBalls) ++announced;
        });
        platform::Random::Seed(SeedDrawing(0, 5, c.draw));
        enemy->SwitchState(NPCstate::parry);
        EXPECT_TRUE(anim->IsTriggerSet(c.trigger));
        EXPECT_NEAR(body->velocity().x, c.push, 0.01f);
        EXPECT_EQ(announced, 1);
        EXPECT_TRUE(log.Contains("进入parry状态"));
        enemy->object().Destroy();
        Step();
    }
}

TEST_F(StatesTest, HurtDuringAHeavyAttackLeavesEveryFlag) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    // The flags must be up before the switch, since entry looks at the heavy attack to decide
    // whether to do anything. Without it, a stagger would set isHurt.
    enemy->isHeavyAttack = enemy->isAttack = enemy->isSpell = true;
    enemy->SwitchState(NPCstate::hurt);
    EXPECT_FALSE(enemy->isHurt);
    EXPECT_TRUE(enemy->isAttack);
    EXPECT_TRUE(enemy->isSpell);
    EXPECT_FALSE(anim->IsTriggerSet("hurt"));
}

// Entry refuses by switching to idle itself, so the state has changed twice by the time
// SwitchState returns, without a frame in between.
TEST_F(StatesTest, EvadeEnteredWhileHurtGoesStraightBackToIdle) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    enemy->isHurt = true;
    enemy->SwitchState(NPCstate::evade);
    EXPECT_TRUE(InState(NPCstate::idle));
    EXPECT_FALSE(anim->GetBool("isEvade"));
}

// The state has no time limit within the half second tried; it waits for isEvade to fall. Here the
// test lowers the flag by hand, and the next frame must return to idle and clear the animator's
// bool.
TEST_F(StatesTest, EvadeMakesTheRecordInvulnerableAndEndsWhenTheFlagFalls) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    enemy->SwitchState(NPCstate::evade);
    EXPECT_TRUE(enemy->isEvade);
    EXPECT_TRUE(anim->GetBool("isEvade"));
    EXPECT_TRUE(data->invulnerable);
    StepSeconds(0.5);
    EXPECT_TRUE(InState(NPCstate::evade));
    enemy->isEvade = false;
    Step();
    EXPECT_TRUE(InState(NPCstate::idle));
    EXPECT_FALSE(anim->GetBool("isEvade"));
}

TEST_F(StatesTest, SpellHoldsStillUntilTheRockSolidEnds) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    // Keeps idle from choosing a new action when the spell ends.
    enemy->trainingMode = true;
    enemy->SwitchState(NPCstate::spell);
    EXPECT_TRUE(anim->IsTriggerSet("solidStone"));
    Step(5);
    EXPECT_TRUE(InState(NPCstate::spell));
    EXPECT_EQ(AnimState(), "solidStone");
    // The end must lower both the enemy's flag and its copy in the animator by the time idle is
    // current.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(NPCstate::idle); }, 400));
    EXPECT_FALSE(enemy->isSpell);
    EXPECT_FALSE(anim->GetBool("isSpell"));
}

}  // namespace
}  // namespace adept_test
