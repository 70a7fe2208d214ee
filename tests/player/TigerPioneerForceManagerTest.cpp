/*
 * Checks that the tiger's force manager behaves like the general ForceManager: the same defaults,
 * lunges, chases and stop on freezing. Make puts a fighter and an opponent on a floor, and the
 * tests then call a move, let physics tick and compare the distance travelled. The last test
 * reaches the same moves through an animation event instead of a direct call.
 */
#include "player/TigerPioneerForceManager.h"

#include <gtest/gtest.h>

#include "ForceFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"

namespace {

using forcetest::Exposed;
using platform::Object;

using Tiger = Exposed<TigerPioneerForceManager>;

class TigerPioneerForceManagerTest : public forcetest::ArenaTest {
  protected:
    void Make(float scaleX, float opponentX) {
        Floor();
        tiger = &Fighter({0, 0.01f}, scaleX, [](Object& f) { f.AddComponent<Tiger>(); });
        manager = tiger->GetComponent<Tiger>();
        manager->targetPos = &Opponent(opponentX);
        // The fighter starts slightly above the floor, so a few ticks let it settle before a start
        // position is read.
        Ticks(10);
    }
    float X() const { return tiger->transform.position().x; }

    Object* tiger = nullptr;
    Tiger* manager = nullptr;
};

TEST_F(TigerPioneerForceManagerTest, IsTheFightersForceManagerWithTheSameDefaults) {
    Make(1, 80);
    // Looking up the base type must find the derived component, because other code may ask for a
    // ForceManager.
    EXPECT_EQ(tiger->GetComponent<ForceManager>(), manager);
    EXPECT_FLOAT_EQ(manager->constantDistance, 20.0f);
    EXPECT_FLOAT_EQ(manager->constantVelocitySpeed, 10.0f);
    EXPECT_FALSE(manager->isConstantVelocity);
    EXPECT_EQ(manager->dir, 1);
    EXPECT_EQ(manager->FMFaceDir, 1);
}

TEST_F(TigerPioneerForceManagerTest, LungesAndChasesLikeEveryFighter) {
    struct Case {
        const char* name;
        float scaleX;
        float opponentX;
        void (*move)(ForceManager&);
        int ticks;
        float end;  // relative to the start
    };
    // Ends are offsets from the start. In the chase the opponent is at -60 and the tiger stops 20
    // short, so it moves -40. In the backward lunge it faces left, so a distance of -5 moves it
    // +5.
    const Case cases[] = {
        {"a third of a 31-unit gap", 1, 31, [](ForceManager& m) { m.ImpulseMove_Chase(0.3f); }, 20, 10},
        {"no lunge at the keep-away", 1, 20, [](ForceManager& m) { m.ImpulseMove_Chase(0.3f); }, 20, 0},
        {"a chase to 20 short", -1, -60, [](ForceManager& m) { m.ChaseToTarget(0.5f); }, 30, -40},
        {"a backward lunge", -1, -70, [](ForceManager& m) { m.ImpulseMove_02(-5); }, 15, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Make(c.scaleX, c.opponentX);
        const float x0 = X();
        c.move(*manager);
        Ticks(c.ticks);
        EXPECT_NEAR(X(), x0 + c.end, 1e-3f);
        // Empties the world so the next case starts on its own floor. The fixture's pointers are
        // stale until Make sets them again.
        world.DestroyEverything();
    }
}

TEST_F(TigerPioneerForceManagerTest, AFrozenTigerStopsMidLunge) {
    Make(1, 90);
    Data& data = *tiger->GetComponent<Data>();
    // Long enough that the tiger cannot thaw during the 30 ticks below.
    data.frozeDuration = 100.0f;
    const float x0 = X();
    manager->ImpulseMove_05(40);
    Ticks(5);
    data.Frozen();
    const float frozenAt = X();
    Ticks(30);
    // Allows a drift of 40 / 25 = 1.6 units after freezing. The next check makes sure that less
    // than half of the 40-unit lunge was covered.
    EXPECT_NEAR(X(), frozenAt, 40.0f / 25.0f + 1e-3f);
    EXPECT_LT(X(), x0 + 20.0f);
}

TEST_F(TigerPioneerForceManagerTest, AnswersTheAnimationEventsOfItsClips) {
    world.EmplaceSystem<platform::AnimationSystem>();
    // The event entry holds a time, a method name and an argument, so starting "pounce" calls
    // ImpulseMove_05 with 25.
    auto loaded = platform::ParseAnimatorController("tiger.json", R"({
      "clips": [{"name": "idle", "length": 1.0, "loop": true},
                {"name": "pounce", "length": 0.5, "events": [[0.0, "ImpulseMove_05", 25]]}],
      "layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}, {"name": "pounce", "clip": "pounce"}]}]
    })");
    ASSERT_TRUE(loaded.ok()) << loaded.error->ToString();
    Floor();
    tiger = &Fighter({0, 0.01f}, -1, [&](Object& f) {
        f.AddComponent<platform::Animator>(loaded.controller);
        f.AddComponent<Tiger>();
    });
    manager = tiger->GetComponent<Tiger>();
    manager->targetPos = &Opponent(-100);
    Ticks(10);
    const float x0 = X();
    tiger->GetComponent<platform::Animator>()->Play("pounce");
    StepSeconds(0.8);
    // The tiger faces left, so the positive 25 from the clip becomes a move of -25.
    EXPECT_NEAR(X(), x0 - 25, 1e-3f);
}

}  // namespace
