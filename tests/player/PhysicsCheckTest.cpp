/*
 * Checks that PhysicsCheck reports the ground under a fighter and the walls beside it, using round
 * probes set about the body. Each test lays out a floor and walls, builds a fighter through Make,
 * runs frames with Step and then reads the flags, which are refreshed as frames run. The table
 * tests share one world and empty it after each row, so the check and `fighter` of a row must not
 * be used once the world is cleared.
 */
#include "player/PhysicsCheck.h"

#include <gtest/gtest.h>

#include "ForceFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace {

using forcetest::kGroundLayer;
using forcetest::kGroundMask;
using forcetest::kHalfHeight;
using platform::Object;
using platform::Vec2;

class PhysicsCheckTest : public forcetest::ArenaTest {
  protected:
    // A fighter with its probes where the prefabs put them: one under the feet, one beside each
    // flank of the 9-wide body, each of radius 1.
    PhysicsCheck& Make(Vec2 position, float scaleX = 1) {
        // The side probes begin at the flanks: the right one is centred 5.5 from the middle and
        // spans 4.5 to 6.5, and half of the 9-wide body is 4.5. A wall is therefore noticed up to
        // 2 units before the body touches it.
        Object& o = Fighter(position, scaleX, [](Object& f) {
            auto& check = f.AddComponent<PhysicsCheck>();
            check.bottomOffset = {0, 0};
            check.leftOffset = {-5.5f, kHalfHeight};
            check.rightOffset = {5.5f, kHalfHeight};
            check.checkRadius = 1.0f;
            check.groundLayer = kGroundMask;
        });
        fighter = &o;
        return *o.GetComponent<PhysicsCheck>();
    }
    Object* fighter = nullptr;
};

TEST_F(PhysicsCheckTest, KeepsTheCapsuleOfItsOwnObject) {
    // No frame is run here, so the collider must already be found when Make returns.
    PhysicsCheck& check = Make({0, 40});
    EXPECT_EQ(check.coll, fighter->GetComponent<platform::CapsuleCollider>());
}

TEST_F(PhysicsCheckTest, FlagsAreFalseUntilTheFirstFrame) {
    Floor();
    PhysicsCheck& check = Make({0, 0});
    EXPECT_FALSE(check.isGround);
    Step();
    EXPECT_TRUE(check.isGround);
}

TEST_F(PhysicsCheckTest, GroundProbeOnAndOffTheFloor) {
    struct Case {
        const char* name;
        float height;  // of the feet above the floor
        float x;
        bool ground;
    };
    // The ground probe is centred on the feet with radius 1, so at 0.9 it still reaches the floor
    // and at 1.1 it does not.
    const Case cases[] = {
        {"standing", 0.0f, 0, true},
        {"just within the probe", 0.9f, 0, true},
        {"just above the probe", 1.1f, 0, false},
        {"mid-jump", 20.0f, 0, false},
        {"past the end of the floor", 0.0f, 170, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor();
        PhysicsCheck& check = Make({c.x, c.height});
        fighter->GetComponent<platform::Body>()->SetKinematic(true);  // held where it is
        Step(6);
        EXPECT_EQ(check.isGround, c.ground);
        EXPECT_FALSE(check.touchLeftWall);
        EXPECT_FALSE(check.touchRightWall);
        // Clears this row's floor and fighter, which the next row's probes could otherwise touch.
        world.DestroyEverything();
    }
}

TEST_F(PhysicsCheckTest, AFallingFighterFindsTheGroundWhenItLands) {
    Floor();
    PhysicsCheck& check = Make({0, 60});
    Step();
    EXPECT_FALSE(check.isGround);
    // The probe can find the floor while the feet are still up to 1 unit above it, hence the
    // height bound of 1.0 below. The frame limit turns a missed landing into a failure instead of
    // an endless loop.
    ASSERT_TRUE(tw.StepUntil([&] { return check.isGround; }, 400));
    // It came down to the floor.
    EXPECT_LT(fighter->transform.position().y, 1.0f);
    Step(100);
    EXPECT_TRUE(check.isGround);
}

TEST_F(PhysicsCheckTest, OnlyTheGroundLayersCount) {
    struct Case {
        const char* name;
        int layer;
        bool trigger;
        bool ground;
    };
    const Case cases[] = {
        {"solid floor on a ground layer", kGroundLayer, false, true},
        {"solid floor on another layer", 3, false, false},
        {"trigger area on a ground layer", kGroundLayer, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Centred at y = -5 and 10 high, the block has its top at y = 0, level with the feet.
        Block("floor", {0, -5}, {320, 10}, c.layer, c.trigger);
        PhysicsCheck& check = Make({0, 0});
        // A trigger does not hold a body up, so a free fighter would drop out of that row's area
        // before the flag is read.
        fighter->GetComponent<platform::Body>()->SetKinematic(true);
        Step(6);
        EXPECT_EQ(check.isGround, c.ground);
        world.DestroyEverything();
    }
}

TEST_F(PhysicsCheckTest, WallProbesKeepTheirSideWhicheverWayTheFighterFaces) {
    struct Case {
        const char* name;
        float x;  // the fighter's x, with walls whose faces are at -150 and 150
        float scaleX;
        bool left;
        bool right;
    };
    // At x = 145 the right probe is centred on 150.5 and overlaps the wall face at 150; at 143 it
    // reaches 149.5 and misses. The rows with scale -1 would report the opposite side if the flags
    // were swapped along with the facing.
    const Case cases[] = {
        {"against the left wall, facing right", -145.0f, 1, true, false},
        {"against the left wall, facing left", -145.0f, -1, true, false},
        {"against the right wall, facing right", 145.0f, 1, false, true},
        {"against the right wall, facing left", 145.0f, -1, false, true},
        {"in the middle", 0.0f, -1, false, false},
        {"a little off the right wall", 143.0f, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Floor();
        Wall(-150, -1);
        Wall(150, 1);
        PhysicsCheck& check = Make({c.x, 0}, c.scaleX);
        Step(6);
        EXPECT_TRUE(check.isGround);
        EXPECT_EQ(check.touchLeftWall, c.left);
        EXPECT_EQ(check.touchRightWall, c.right);
        world.DestroyEverything();
    }
}

TEST_F(PhysicsCheckTest, ProbesFollowTheFighterFrameByFrame) {
    Floor();
    Wall(150, 1);
    PhysicsCheck& check = Make({100, 0});
    auto* body = fighter->GetComponent<platform::Body>();
    Step(6);
    EXPECT_FALSE(check.touchRightWall);
    body->SetVelocityX(40);
    ASSERT_TRUE(tw.StepUntil([&] { return check.touchRightWall; }, 1000));
    EXPECT_GT(fighter->transform.position().x, 144.0f);
    body->SetVelocityX(-40);
    // The flag has to clear again once the fighter is back below x = 143.5, where the probe's edge
    // (5.5 + 1 ahead) leaves the face at 150.
    ASSERT_TRUE(tw.StepUntil([&] { return !check.touchRightWall; }, 1000));
    EXPECT_TRUE(check.isGround);
}

}  // namespace
