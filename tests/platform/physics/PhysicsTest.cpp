/*
 * Checks the static query functions: raycasts, single overlaps and overlap lists, filtered by
 * layer mask and by whether triggers count. The fixture builds a row of walls along the x axis
 * that differ in layer and trigger flag, and tests name the wall they expect to find. The calls
 * take no world argument, so they also have to cope when no physics world exists, and the last
 * test covers that. Bad arguments give an empty result and a logged warning.
 */
#include "platform/physics/Physics.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;

// A row of thin walls to the right of the origin: x = 10 (layer 0), 20 (layer 3), 30 (ignore
// raycast), 40 (trigger, layer 0), 5000 (layer 5).
class PhysicsQueryTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Wall("near", 10.0f, 0, false);
        Wall("layer3", 20.0f, 3, false);
        Wall("hidden", 30.0f, kIgnoreRaycastLayer, false);
        Wall("trigger", 40.0f, 0, true);
        Wall("far", 5000.0f, 5, false);
    }
    // Each wall is 2 wide, so its faces lie 1 unit either side of x. The fields are set before
    // Refresh, which passes them to the simulation.
    void Wall(const char* name, float x, int layer, bool trigger) {
        Object& o = tw.Create(name);
        o.layer = layer;
        o.transform.localPosition = {x, 0.0f};
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {2.0f, 10.0f};
        box.isTrigger = trigger;
        box.Refresh();
    }
    // Turns a miss into "none", so that hits and misses can be compared in the same way.
    static std::string NameOf(const Collider* c) { return c != nullptr ? c->object().name : "none"; }
};

TEST_F(PhysicsQueryTest, RaycastFindsTheNearestOnTheMaskedLayers) {
    struct Case {
        float distance;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected;
        float expectedDistance;
    };
    // Distances run from the origin at x = 1 to the wall's left face: 9 - 1 = 8 for "near" and
    // 4999 - 1 = 4998 for "far". A limit of 7.5 therefore stops just short of "near".
    const Case cases[] = {
        {kUnlimitedDistance, kDefaultLayers, QueryTriggers::Ignore, "near", 8.0f},
        {kUnlimitedDistance, LayerBit(3), QueryTriggers::Ignore, "layer3", 18.0f},
        {kUnlimitedDistance, LayerBit(kIgnoreRaycastLayer), QueryTriggers::Ignore, "hidden", 28.0f},
        {kUnlimitedDistance, LayerBit(0), QueryTriggers::Ignore, "none", 0.0f},  // "near" is behind (-x)
        {kUnlimitedDistance, LayerBit(5), QueryTriggers::Ignore, "far", 4998.0f},
        {100.0f, LayerBit(5), QueryTriggers::Ignore, "none", 0.0f},
        {7.5f, kDefaultLayers, QueryTriggers::Ignore, "none", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Start past "near" for the layer-0 case to show a trigger on layer 0 is not hit by default.
        const Vec2 origin = c.mask == LayerBit(0) ? Vec2{15.0f, 0.0f} : Vec2{1.0f, 0.0f};
        const RaycastHit hit = Physics::Raycast(origin, {1.0f, 0.0f}, c.distance, c.mask, c.triggers);
        EXPECT_EQ(NameOf(hit.collider), c.expected);
        if (hit) {
            EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f);
            EXPECT_NEAR(hit.point.x, origin.x + c.expectedDistance, 0.02f);
            // The ray travels to the right and meets left faces, so the normal points back at it.
            EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
        }
    }
    // The same ray as the layer-0 case, now with triggers included. The direction has length 2, so
    // a caller need not pass a unit vector.
    const RaycastHit withTriggers = Physics::Raycast({15.0f, 0.0f}, {2.0f, 0.0f}, kUnlimitedDistance,
                                                     LayerBit(0), QueryTriggers::Include);
    EXPECT_EQ(NameOf(withTriggers.collider), "trigger");
}

TEST_F(PhysicsQueryTest, RayStartingInsideAColliderDoesNotHitIt) {
    const RaycastHit hit = Physics::Raycast({10.0f, 0.0f}, {1.0f, 0.0f});
    // The origin is the centre of "near", which spans 9 to 11; the ray passes out of it and
    // reports the next wall.
    EXPECT_EQ(NameOf(hit.collider), "layer3");
    const RaycastHit back = Physics::Raycast({25.0f, 0.0f}, {-1.0f, 0.0f});
    EXPECT_EQ(NameOf(back.collider), "layer3");
    EXPECT_NEAR(back.normal.x, 1.0f, 1e-4f);
}

TEST_F(PhysicsQueryTest, OverlapCircleByLayerAndTriggers) {
    struct Case {
        Vec2 point;
        float radius;
        LayerMask mask;
        QueryTriggers triggers;
        const char* expected;
    };
    // At 12.5 a radius of 1.0 reaches back only to 11.5, short of the right face of "near" at 11;
    // a radius of 1.6 reaches 10.9 and touches it.
    const Case cases[] = {
        {{10.0f, 0.0f}, 0.5f, kDefaultLayers, QueryTriggers::Ignore, "near"},
        {{10.0f, 0.0f}, 0.5f, LayerBit(3), QueryTriggers::Ignore, "none"},
        {{12.5f, 0.0f}, 1.0f, kDefaultLayers, QueryTriggers::Ignore, "none"},
        {{12.5f, 0.0f}, 1.6f, kDefaultLayers, QueryTriggers::Ignore, "near"},
        {{30.0f, 0.0f}, 0.5f, kDefaultLayers, QueryTriggers::Ignore, "none"},
        {{30.0f, 0.0f}, 0.5f, kAllLayers, QueryTriggers::Ignore, "hidden"},
        {{40.0f, 0.0f}, 0.5f, kDefaultLayers, QueryTriggers::Ignore, "none"},
        {{40.0f, 0.0f}, 0.5f, kDefaultLayers, QueryTriggers::Include, "trigger"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << " r" << c.radius << " " << c.expected);
        EXPECT_EQ(NameOf(Physics::OverlapCircle(c.point, c.radius, c.mask, c.triggers)), c.expected);
    }
}

TEST_F(PhysicsQueryTest, OverlapCircleAllListsInJoinOrder) {
    std::vector<Collider*> found;
    // The circle covers x from 9.5 to 40.5, which touches the first four walls and leaves out
    // "far".
    EXPECT_EQ(Physics::OverlapCircleAll({25.0f, 0.0f}, 15.5f, found, kAllLayers, QueryTriggers::Include), 4);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(NameOf(found[0]), "near");
    EXPECT_EQ(NameOf(found[3]), "trigger");
    // The single query gives the first collider in join order, not the closest: "near" is 14 units
    // from the centre while "layer3" is only 4 away.
    EXPECT_EQ(Physics::OverlapCircle({25.0f, 0.0f}, 15.5f, kAllLayers, QueryTriggers::Include), found[0]);
}

TEST_F(PhysicsQueryTest, BadQueriesFindNothingAndSaySo) {
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "non-zero direction"));
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, -5.0f));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "distance must be >= 0"));
    // The point is the centre of "near", so only the negative radius can explain the empty result.
    EXPECT_EQ(Physics::OverlapCircle({10.0f, 0.0f}, -1.0f), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "radius >= 0"));
}

// Uses no fixture, because the fixture would add a physics world.
TEST(PhysicsWithoutWorldTest, QueriesFindNothing) {
    testing::TestWorld bare;
    Object& o = bare.Create("box");
    o.AddComponent<BoxCollider>();
    EXPECT_EQ(Physics::OverlapCircle({}, 5.0f), nullptr);
    EXPECT_FALSE(Physics::Raycast({-5.0f, 0.0f}, {1.0f, 0.0f}));
    // The list starts with a stale entry to show that it is emptied even when there is no world to
    // search.
    std::vector<Collider*> found{nullptr};
    EXPECT_EQ(Physics::OverlapCircleAll({}, 5.0f, found), 0);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace platform
