/*
 * Drives a fighter's ForceManager in the physics arena and measures where its body ends up. Lunges
 * and chases are checked by position against a number of 0.02-second ticks, impulses and constant
 * velocities by the body's velocity. The directions used by these moves are refreshed on the frame
 * tick, so a test places the fighter and its opponent, runs a frame, and only then calls a move.
 * The last group starts the same moves from animation events instead of direct calls.
 */
#include "player/ForceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ForceFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Time.h"

namespace {

using forcetest::Exposed;
using platform::Object;
using platform::Vec2;

using Manager = Exposed<ForceManager>;

// Rows of a table share one test, so each row builds its own arena with MakeFacing and clears it
// with DestroyEverything; otherwise the floors and fighters of earlier rows would still stand in
// the way.
class ForceManagerTest : public forcetest::ArenaTest {
  protected:
    // A fighter standing on the floor at x, facing by the sign of scaleX, with the artwork drawn
    // facing `trueDir`; the opponent (if any) stands at opponentX.
    void Make(float x, float scaleX, int trueDir = 1) {
        Floor();
        // Starts 0.01 above the floor, so the capsule does not begin in contact with it and drops
        // the last bit during the settling ticks.
        Object& o = Fighter({x, 0.01f}, scaleX, [](Object& f) { f.AddComponent<Manager>(); });
        fighter = &o;
        body = o.GetComponent<platform::Body>();
        data = o.GetComponent<Data>();
        data->trueDir = trueDir;
        // Far longer than the 40 ticks (0.8 seconds) a test waits after freezing the fighter, so
        // the freeze cannot run out while the position is being checked.
        data->frozeDuration = 100.0f;
        manager = o.GetComponent<Manager>();
        Ticks(10);  // settle on the floor
    }
    // The opponent is assigned only after the fighter has settled, so until the closing Step the
    // manager's directions are still 0. Tests that need an exact gap pass any opponentX and move
    // the opponent afterwards, relative to X().
    void MakeFacing(float x, float scaleX, float opponentX, int trueDir = 1) {
        Make(x, scaleX, trueDir);
        opponent = &Opponent(opponentX);
        manager->targetPos = opponent;
        Step();  // the frame tick reads the opponent and the facing
    }
    float X() const { return fighter->transform.position().x; }
    float Y() const { return fighter->transform.position().y; }

    // These point at objects that belong to the world. They are stale after DestroyEverything
    // until the next Make fills them again.
    Object* fighter = nullptr;
    Object* opponent = nullptr;
    platform::Body* body = nullptr;
    Data* data = nullptr;
    Manager* manager = nullptr;
};

TEST_F(ForceManagerTest, TakesItsBodyAndRecordFromItsOwnObjectAndStartsAtTheDefaults) {
    Make(0, 1);
    EXPECT_FLOAT_EQ(manager->constantDistance, 20.0f);
    EXPECT_FLOAT_EQ(manager->constantVelocitySpeed, 10.0f);
    EXPECT_FALSE(manager->isConstantVelocity);
    EXPECT_FALSE(manager->isConsistentForce);
    // Without an opponent the directions stay 0, so impulses are zero.
    EXPECT_EQ(manager->dir, 0);
    EXPECT_EQ(manager->FMFaceDir, 0);
    manager->AddForceToTarget(40);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(manager->CalculateDistance(), 0.0f);
    EXPECT_FALSE(manager->JudgeDistance());
}

TEST_F(ForceManagerTest, FrameTickReadsTheSideOfTheOpponentAndTheFacing) {
    struct Case {
        float opponentX;
        float scaleX;
        int trueDir;
        int dir;
        int faceDir;
    };
    // The facing is the sign of the scale times trueDir, with the size of the scale dropped: scale
    // -2 with trueDir -1 gives 1. `dir` depends on the opponent's side alone, which is why it
    // stays 1 for an opponent at 40 whichever way the fighter looks.
    const Case cases[] = {
        {40, 1, 1, 1, 1},   {40, -1, 1, 1, -1}, {-40, 1, 1, -1, 1},   {-40, -1, 1, -1, -1},
        {40, 1, -1, 1, -1}, {40, -1, -1, 1, 1}, {-40, -2, -1, -1, 1}, {0, 1, 1, -1, 1},  // level: not right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "opponent " << c.opponentX << " scale " << c.scaleX << " trueDir " << c.trueDir);
        MakeFacing(0, c.scaleX, c.opponentX, c.trueDir);
        EXPECT_EQ(manager->dir, c.dir);
        EXPECT_EQ(manager->FMFaceDir, c.faceDir);
        // The distance is signed, opponent minus fighter: an opponent at -40 gives about -40, not
        // 40.
        EXPECT_FLOAT_EQ(manager->CalculateDistance(), c.opponentX - X());
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ADestroyedOpponentCountsAsNone) {
    MakeFacing(0, 1, 50);
    opponent->Destroy();
    Step();
    EXPECT_FLOAT_EQ(manager->CalculateDistance(), 0.0f);
    EXPECT_FALSE(manager->JudgeDistance());
    // The last directions are kept.
    EXPECT_EQ(manager->dir, 1);
    EXPECT_EQ(manager->FMFaceDir, 1);
    // A chase has nothing to run after.
    const float x0 = X();
    manager->ChaseToTarget(0.3f);
    Ticks(20);
    EXPECT_NEAR(X(), x0, 1e-3f);
}

TEST_F(ForceManagerTest, JudgeDistanceIsStrictlyBeyondTheKeepAway) {
    struct Case {
        float gap;
        bool farther;
    };
    // The keep-away is the default constantDistance of 20 and is compared with the size of the
    // gap, so both signs behave alike: 20 is not farther, 20.5 and -20.5 are.
    const Case cases[] = {{20, false}, {-20, false}, {19, false}, {20.5f, true}, {-20.5f, true}, {90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        MakeFacing(0, 1, 0);
        // Measured from the settled position to make the gap exact. No frame runs before the
        // check, so JudgeDistance has to read the positions at the moment of the call.
        opponent->transform.localPosition.x = X() + c.gap;
        EXPECT_EQ(manager->JudgeDistance(), c.farther);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ImpulseMove02FacingLeftSlidesSixUnitsOverTwoTenthsOfASecond) {
    // Artwork facing right, mirrored: the fighter faces left.
    MakeFacing(0, -1, -80, 1);
    ASSERT_EQ(manager->FMFaceDir, -1);
    const float x0 = X();
    const float y0 = Y();
    // The end point is fixed during the call: 6 times the facing of -1 gives x0 - 6. The body then
    // covers it over 0.2 seconds, which is 10 ticks, so 5 ticks make 3 units.
    manager->ImpulseMove_02(6);
    EXPECT_FLOAT_EQ(manager->startPosition.x, x0);
    EXPECT_FLOAT_EQ(manager->targetPosition.x, x0 - 6);
    EXPECT_FLOAT_EQ(manager->targetPosition.y, y0);
    Ticks(5);  // half the time: half the way
    EXPECT_NEAR(X(), x0 - 3, 1e-3f);
    Ticks(5);  // 0.2 seconds of ticks
    EXPECT_NEAR(X(), x0 - 6, 1e-3f);
    Ticks(20);  // the lunge is over and the fighter stays at the end point
    EXPECT_NEAR(X(), x0 - 6, 1e-4f);
    EXPECT_NEAR(Y(), y0, 1e-3f);
}

TEST_F(ForceManagerTest, LungesCoverTheirDistanceAlongTheFacingInTheirOwnTime) {
    struct Case {
        const char* name;
        void (*lunge)(ForceManager&, int);
        int distance;
        float scaleX;
        int trueDir;
        int ticks;  // the lunge's duration in 0.02-second ticks
        float travel;
    };
    // The travel is the distance times the facing, so two minus signs cancel: -20 while facing
    // left ends 20 to the right. The tick counts follow from the durations: 0.1 seconds is 5
    // ticks, 0.2 is 10 and 0.5 is 25.
    const Case cases[] = {
        {"01 forward right", [](ForceManager& m, int d) { m.ImpulseMove_01(d); }, 8, 1, 1, 5, 8},
        {"01 backwards", [](ForceManager& m, int d) { m.ImpulseMove_01(d); }, -4, 1, 1, 5, -4},
        {"02 artwork facing left", [](ForceManager& m, int d) { m.ImpulseMove_02(d); }, 10, 1, -1, 10, -10},
        {"05 long", [](ForceManager& m, int d) { m.ImpulseMove_05(d); }, 30, 1, 1, 25, 30},
        {"05 backwards facing left", [](ForceManager& m, int d) { m.ImpulseMove_05(d); }, -20, -1, 1, 25, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFacing(0, c.scaleX, 100, c.trueDir);
        const float x0 = X();
        c.lunge(*manager, c.distance);
        // Two ticks before the end the body must be at the matching fraction of the way: the first
        // row has 3 of 5 ticks behind it, so 8 * 3 / 5 = 4.8 units.
        Ticks(c.ticks - 2);
        // Still on the way: a constant speed, not a jump.
        EXPECT_NEAR(X(), x0 + c.travel * static_cast<float>(c.ticks - 2) / static_cast<float>(c.ticks),
                    1e-3f);
        Ticks(2);
        EXPECT_NEAR(X(), x0 + c.travel, 1e-3f);
        Ticks(10);
        EXPECT_NEAR(X(), x0 + c.travel, 1e-4f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ALungeKeepsItsScaledTimeUnderSlowMotion) {
    MakeFacing(0, 1, 100);
    const float x0 = X();
    // The knock-out slow motion: a tenth of the speed, with ticks a tenth as long.
    platform::Time::timeScale = 0.1f;
    // The tick length shrinks along with the time scale, so the 0.2-second lunge now takes 100
    // ticks of 0.002 seconds and 50 of them make half the way.
    platform::Time::fixedDeltaTime = 0.002f;
    manager->ImpulseMove_02(6);
    Ticks(50);  // 0.1 scaled seconds
    EXPECT_NEAR(X(), x0 + 3, 1e-3f);
    Ticks(50);
    EXPECT_NEAR(X(), x0 + 6, 1e-3f);
}

TEST_F(ForceManagerTest, ImpulseMoveChaseLungesAThirdOfTheGapBeyondTheKeepAway) {
    struct Case {
        float gap;  // the opponent's distance ahead of the fighter
        float travel;
    };
    // The third is cut to a whole number before it is applied along the facing: 31 / 3 = 10.33
    // gives 10, and 60.5 / 3 = 20.17 gives 20. The facing is chosen below to match the sign of the
    // gap, so -45 lunges 15 to the left.
    const Case cases[] = {
        {20, 0},      // not farther than the keep-away: nothing
        {15, 0},      //
        {31, 10},     // a third of 31, truncated
        {-45, -15},   // behind the fighter: the lunge follows the facing, backwards is not chosen
        {60.5f, 20},  //
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        MakeFacing(0, c.gap < 0 ? -1.0f : 1.0f, 0);
        opponent->transform.localPosition.x = X() + c.gap;
        const float x0 = X();
        const float targetBefore = manager->targetPosition.x;
        manager->ImpulseMove_Chase(0.3f);
        // Standing still is not enough for these rows: a lunge that is not started must also leave
        // the old destination alone, because a later chase may go on from it.
        if (c.travel == 0) {
            EXPECT_FLOAT_EQ(manager->targetPosition.x, targetBefore);
        }
        // 0.3 seconds is 15 ticks; the extra one lets the lunge finish.
        Ticks(16);
        EXPECT_NEAR(X(), x0 + c.travel, 1e-3f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ChaseToTargetStopsTwentyShortOfTheOpponent) {
    struct Case {
        const char* name;
        float scaleX;
        float opponentX;
        float end;
    };
    // The end point lies 20 before the opponent as seen along the facing: 50 - 20 = 30 on the
    // right, -50 + 20 = -30 on the left. Inside the keep-away the same sum gives 12 - 20 = -8, a
    // step backwards.
    const Case cases[] = {
        {"opponent on the right, facing right", 1, 50, 30},
        {"opponent on the left, facing left", -1, -50, -30},
        {"opponent already inside the keep-away", 1, 12, -8},  // backs off to 20 short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeFacing(0, c.scaleX, c.opponentX);
        manager->ChaseToTarget(0.5f);
        EXPECT_FLOAT_EQ(manager->targetPosition.x, c.end);
        // 0.5 seconds is 25 ticks, so 12 ticks are just under half the way and the 14 after them
        // pass the end by one.
        Ticks(12);
        EXPECT_GT(std::abs(X() - c.end), 1.0f);  // still on the way
        Ticks(14);
        EXPECT_NEAR(X(), c.end, 1e-3f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ChaseFacingAwayGoesOnFromThePreviousDestination) {
    // Facing left with the opponent on the right.
    MakeFacing(0, -1, 60);
    const float x0 = X();
    // This lunge exists to leave a known destination behind. When the fighter faces away from the
    // opponent, the chase counts from targetPosition and not from the opponent, so whatever move
    // came before decides where it ends.
    manager->ImpulseMove_02(4);  // destination x0 - 4
    Ticks(12);
    manager->ChaseToTarget(0.5f);
    // 20 on along the facing from the previous destination, starting from here.
    EXPECT_FLOAT_EQ(manager->targetPosition.x, x0 - 4 - 20);
    Ticks(26);
    EXPECT_NEAR(X(), x0 - 24, 1e-3f);
}

TEST_F(ForceManagerTest, AChaseKeepsTheHeightOfThePreviousDestination) {
    MakeFacing(0, 1, 60);
    // Without gravity the height changes only through the moves and teleports, so the heights
    // below can be attributed to the chase.
    body->SetGravityScale(0);
    body->Teleport({0, 30});
    manager->ImpulseMove_02(2);  // a lunge in the air: its destination is 30 up
    Ticks(12);
    ASSERT_FLOAT_EQ(manager->targetPosition.y, 30.0f);
    // Lifting the body to 40 separates its own height from the stored destination's 30. The chase
    // has to start at 40 and sink to 30 while it runs to x = 60 - 20 = 40.
    body->Teleport({X(), 40});
    manager->ChaseToTarget(0.5f);
    EXPECT_FLOAT_EQ(manager->startPosition.y, 40.0f);
    Ticks(26);
    EXPECT_NEAR(X(), 40, 1e-3f);
    EXPECT_NEAR(Y(), 30, 1e-3f);
}

TEST_F(ForceManagerTest, AFighterFrozenMidLungeStopsAtOnce) {
    struct Case {
        const char* name;
        bool chase;
    };
    for (const Case c : {Case{"lunge", false}, Case{"chase", true}}) {
        SCOPED_TRACE(c.name);
        MakeFacing(0, 1, 60);
        const float x0 = X();
        if (c.chase) {
            manager->ChaseToTarget(0.5f);  // to x0 + 40 over 25 ticks
        } else {
            manager->ImpulseMove_05(30);  // to x0 + 30 over 25 ticks
        }
        Ticks(10);
        // After 10 of 25 ticks the lunge has covered about 12 of its 30 units and the chase about
        // 16 of 40, so there is plenty of way left that a frozen fighter must not travel.
        data->Frozen();
        ASSERT_TRUE(data->isFrozen);
        const float frozenAt = X();
        EXPECT_GT(frozenAt, x0 + 5);
        Ticks(40);
        // At most the tick already on its way, and never the end point.
        const float perTick = (c.chase ? 40.0f : 30.0f) / 25.0f;
        EXPECT_NEAR(X(), frozenAt, perTick + 1e-3f);
        // Even with one more tick of 1.2 or 1.6 units the fighter stays well below these bounds of
        // 20 and 30.
        EXPECT_LT(X(), x0 + (c.chase ? 40.0f : 30.0f) - 10.0f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, AFrozenFighterDoesNotLunge) {
    MakeFacing(0, 1, 60);
    // Here the freeze comes before the moves, so neither call may get the body going, whereas the
    // previous test interrupts a move under way.
    data->Frozen();
    ASSERT_TRUE(data->isFrozen);
    const float x0 = X();
    manager->ImpulseMove_05(30);
    manager->ChaseToTarget(0.5f);
    Ticks(40);
    EXPECT_NEAR(X(), x0, 1e-3f);
}

TEST_F(ForceManagerTest, ChaseMoveForceImpulsesByTheKindOfAttack) {
    struct Case {
        const char* info;
        float gap;
        float scaleX;
        float impulse;  // the change of horizontal velocity, mass 1
    };
    // "chaseForce" gives twice the gap cut to a whole number (25.7 becomes 25, then 50) and
    // "totalForce" gives it once. "normalAttack" is a fixed 40 along the facing, even away from
    // the opponent, as the row at 40 with scale -1 shows. A gap of 20 or less gives nothing, and
    // neither does a name that differs in case or is empty.
    const Case cases[] = {
        {"chaseForce", 25.7f, 1, 50},   {"chaseForce", -25.7f, -1, -50}, {"totalForce", 25.7f, 1, 25},
        {"normalAttack", 25.7f, 1, 40}, {"normalAttack", 40, -1, -40},   {"normalAttack", 20, 1, 0},
        {"chaseForce", -19, -1, 0},     {"NormalAttack", 40, 1, 0},      {"", 40, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.info << " at " << c.gap);
        MakeFacing(0, c.scaleX, 0);
        opponent->transform.localPosition.x = X() + c.gap;
        // Only the change counts, so a small velocity left from settling does not disturb the
        // check. With mass 1 the change equals the impulse.
        const float vx = body->velocity().x;
        manager->ChaseMove_Force(c.info);
        EXPECT_NEAR(body->velocity().x - vx, c.impulse, 1e-4f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, AddForceToTargetPushesAlongTheFacing) {
    struct Case {
        int force;
        float scaleX;
        int trueDir;
        float impulse;
    };
    // The opponent stands at 100 on the right in every row, yet two rows push left: the sign comes
    // from the facing, not from the opponent's side.
    const Case cases[] = {{30, 1, 1, 30}, {30, -1, 1, -30}, {30, 1, -1, -30}, {-10, 1, 1, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.force << " scale " << c.scaleX << " trueDir " << c.trueDir);
        MakeFacing(0, c.scaleX, 100, c.trueDir);
        const float vx = body->velocity().x;
        manager->AddForceToTarget(c.force);
        EXPECT_NEAR(body->velocity().x - vx, c.impulse, 1e-4f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ConsistentFrontForceStartsOnlyFromThirtyAway) {
    struct Case {
        int velocity;
        float gap;
        bool starts;
    };
    // The limit of 30 includes 30 itself and applies to both sides, while 29.9 is too near. The
    // sign of the velocity is dropped, so -8 runs at speed 8; a refused start leaves the speed at
    // its default of 10.
    const Case cases[] = {{-8, 30, true}, {8, -30, true}, {-8, 29.9f, false}, {12, 45, true}, {8, 25, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity << " at " << c.gap);
        MakeFacing(0, -1, 0);
        opponent->transform.localPosition.x = X() + c.gap;
        manager->ConsistentFrontForce(c.velocity);
        EXPECT_EQ(manager->isConstantVelocity, c.starts);
        EXPECT_FLOAT_EQ(manager->constantVelocitySpeed,
                        c.starts ? std::abs(static_cast<float>(c.velocity)) : 10.0f);
        Ticks(3);
        // Forward is the facing: left here.
        EXPECT_NEAR(body->velocity().x, c.starts ? -std::abs(static_cast<float>(c.velocity)) : 0.0f, 1e-3f);
        world.DestroyEverything();
    }
}

TEST_F(ForceManagerTest, ConstantVelocityHoldsUntilStopped) {
    MakeFacing(0, 1, 100);
    manager->StartConstantVelocity(-15);
    EXPECT_TRUE(manager->isConstantVelocity);
    EXPECT_FLOAT_EQ(manager->constantVelocitySpeed, 15.0f);
    const float x0 = X();
    Ticks(25);  // half a second at 15 units per second
    EXPECT_NEAR(body->velocity().x, 15.0f, 1e-3f);
    EXPECT_NEAR(X(), x0 + 7.5f, 0.05f);

    // Turning round turns the constant velocity with the fighter.
    fighter->transform.localScale.x = -1;
    // The facing is read on the frame tick and the velocity is set on physics ticks, so the turn
    // needs a frame first and then ticks to show in the body.
    Step();
    Ticks(2);
    EXPECT_NEAR(body->velocity().x, -15.0f, 1e-3f);

    // StopForce only ends the push: the body keeps its velocity and slides on under friction.
    manager->StopForce();
    EXPECT_FALSE(manager->isConstantVelocity);
    EXPECT_NEAR(body->velocity().x, -15.0f, 1e-3f);

    manager->StartConstantVelocity(15);
    Ticks(2);
    // A vertical speed is needed to tell the two stops apart: StopConstantVelocity clears only the
    // horizontal part, StopVelocity clears both.
    body->SetVelocityY(25);
    manager->StopConstantVelocity();
    EXPECT_FALSE(manager->isConstantVelocity);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body->velocity().y, 25.0f);  // vertical kept

    body->SetVelocity({12, 25});
    manager->StopVelocity();
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
    EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);
}

// ---- Animation events --------------------------------------------------------------------------

constexpr const char* kAttackClips = R"({
  "parameters": [{"name": "attack", "type": "trigger"}],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "lunge", "length": 0.6, "events": [[0.1, "ImpulseMove_02", 6]]},
    {"name": "dash", "length": 0.6, "events": [[0.05, "StartConstantVelocity", 12.5], [0.3, "StopConstantVelocity"]]},
    {"name": "shove", "length": 0.3, "events": [[0.1, "ChaseMove_Force", "normalAttack"]]},
    {"name": "chase", "length": 0.9, "events": [[0.1, "ChaseToTarget", 0.5]]}
  ],
  "layers": [{"name": "Base", "default": "idle", "states": [
    {"name": "idle", "clip": "idle"},
    {"name": "lunge", "clip": "lunge"},
    {"name": "dash", "clip": "dash"},
    {"name": "shove", "clip": "shove"},
    {"name": "chase", "clip": "chase"}
  ]}]
})";

// Adds an Animator beside the manager, so that clip events, written as time, method name and
// argument, call the manager's methods. SetUp builds the fighter itself instead of calling Make,
// which adds no Animator; `data` therefore stays null in these tests.
class ForceManagerEventTest : public ForceManagerTest {
  protected:
    void SetUp() override {
        world.EmplaceSystem<platform::AnimationSystem>();
        auto loaded = platform::ParseAnimatorController("fighter.json", kAttackClips);
        ASSERT_TRUE(loaded.ok()) << loaded.error->ToString();
        Floor();
        Object& o = Fighter({0, 0.01f}, 1, [&](Object& f) {
            f.AddComponent<platform::Animator>(loaded.controller);
            f.AddComponent<Manager>();
        });
        fighter = &o;
        body = o.GetComponent<platform::Body>();
        manager = o.GetComponent<Manager>();
        animator = o.GetComponent<platform::Animator>();
        opponent = &Opponent(60);
        manager->targetPos = opponent;
        // These ticks let the fighter settle and also run the frames in which the manager reads
        // the opponent and the facing, which the events rely on.
        Ticks(10);
    }
    platform::Animator* animator = nullptr;
};

TEST_F(ForceManagerEventTest, ALungeEventOnTheClipMovesTheFighter) {
    const float x0 = X();
    animator->Play("lunge");
    // The event fires at 0.1 and the lunge lasts 0.2, so it is over by 0.3, before the check at
    // 0.5 and inside the 0.6-second clip.
    StepSeconds(0.5);
    EXPECT_NEAR(X(), x0 + 6, 1e-3f);
    EXPECT_FALSE(log.Contains(platform::LogLevel::Warning, "ImpulseMove_02"));
}

TEST_F(ForceManagerEventTest, ConstantVelocityEventsStartAndStopTheDash) {
    animator->Play("dash");
    // Samples between the start event at 0.05 and the stop event at 0.3; the next wait reaches
    // 0.4, past the stop. The argument 12.5 must arrive with its fraction.
    StepSeconds(0.15);
    EXPECT_TRUE(manager->isConstantVelocity);
    EXPECT_FLOAT_EQ(manager->constantVelocitySpeed, 12.5f);
    EXPECT_NEAR(body->velocity().x, 12.5f, 1e-3f);
    StepSeconds(0.25);
    EXPECT_FALSE(manager->isConstantVelocity);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-3f);
}

TEST_F(ForceManagerEventTest, AStringEventChoosesTheImpulse) {
    animator->Play("shove");
    const float vx = body->velocity().x;
    // Stop at the frame that fires the event, before friction acts on a tick.
    ASSERT_TRUE(tw.StepUntil([&] { return std::abs(body->velocity().x - vx) > 1.0f; }, 200));
    EXPECT_NEAR(body->velocity().x - vx, 40.0f, 1e-3f);
}

TEST_F(ForceManagerEventTest, AChaseEventRunsToTheKeepAway) {
    animator->Play("chase");
    // Starting at 0.1 and running for 0.5, the chase ends at 0.6, before this check and before the
    // clip's end at 0.9.
    StepSeconds(0.8);
    EXPECT_NEAR(X(), 60 - 20, 1e-3f);
}

}  // namespace
