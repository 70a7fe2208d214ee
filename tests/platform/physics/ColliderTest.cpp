/*
 * Checks what colliders share whatever their shape: which body they attach to, how they follow it,
 * and when they enter or leave the simulation. Most tests build a fighter with a body, hang a
 * trigger circle on a child object, change something, and then look for that circle with an
 * overlap query. Gravity is off by default here, so positions change only through velocities or
 * direct moves. Enabling and activating show up in queries at once, while changes to scale are
 * checked after a tick and changed shape fields after Refresh.
 */
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;

class ColliderTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The base set-up comes first; a test that needs falling has to turn gravity back on
        // itself.
        physics.SetGravity({});
    }
    // A trigger circle of radius 1 on a child of `parent` at a local offset.
    CircleCollider& AddChildArea(Object& parent, Vec2 local, Vec2 offset = {}) {
        Object& child = parent.CreateChild("area");
        child.transform.localPosition = local;
        auto& c = child.AddComponent<CircleCollider>();
        c.radius = 1.0f;
        c.offset = offset;
        c.isTrigger = true;
        c.Refresh();
        return c;
    }
    bool FoundAt(Vec2 p, const Collider& c) {
        std::vector<Collider*> found;
        // Searches the whole list for this one collider, because the fighter's own box may cover
        // the same point. Triggers have to be asked for, as the areas are triggers and queries
        // skip those by default.
        physics.OverlapCircleAll(p, 0.1f, found, kAllLayers, QueryTriggers::Include);
        return std::find(found.begin(), found.end(), &c) != found.end();
    }
};

TEST_F(ColliderTest, JoinsTheNearestBodyUpTheHierarchy) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    Object& rig = fighter.CreateChild("rig");
    Object& inner = rig.CreateChild("inner");
    inner.AddComponent<Body>();
    CircleCollider& onFighter = AddChildArea(rig, {4.0f, 0.0f});
    CircleCollider& onInner = AddChildArea(inner, {0.0f, 4.0f});

    // The search goes upwards and stops at the first body: the area under rig passes rig and
    // reaches the fighter, while the area under inner stops at inner's own body.
    EXPECT_EQ(fighter.GetComponent<BoxCollider>()->attachedBody(), fighter.GetComponent<Body>());
    EXPECT_EQ(onFighter.attachedBody(), fighter.GetComponent<Body>());
    EXPECT_EQ(onInner.attachedBody(), inner.GetComponent<Body>());

    Object& loose = tw.Create("loose");
    CircleCollider& alone = AddChildArea(loose, {30.0f, 0.0f});
    // Having no body does not keep a collider out: it is still simulated and can be found by
    // queries.
    EXPECT_EQ(alone.attachedBody(), nullptr);
    EXPECT_TRUE(alone.IsInSimulation());
    EXPECT_TRUE(FoundAt({30.0f, 0.0f}, alone));
}

TEST_F(ColliderTest, MovesWithItsBody) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    CircleCollider& area = AddChildArea(fighter, {4.0f, 0.0f});
    fighter.GetComponent<Body>()->SetVelocity({50.0f, 0.0f});
    Ticks(3);
    // 50 units per second is 1 unit per tick, so three ticks carry the area from x = 4 to 7. With
    // radius 1 it no longer reaches x = 4.
    EXPECT_TRUE(FoundAt({7.0f, 0.0f}, area));
    EXPECT_FALSE(FoundAt({4.0f, 0.0f}, area));
    EXPECT_NEAR(area.transform().position().x, 7.0f, 1e-4f);
}

TEST_F(ColliderTest, MirroredObjectsMirrorTheOffset) {
    struct Case {
        const char* name;
        Vec2 local;
        Vec2 offset;
        Vec2 expectedAtRight;  // world centre at scale x +1; at -1 its x flips
    };
    const Case cases[] = {
        {"child position", {6.0f, 1.0f}, {}, {6.0f, 1.0f}},
        {"collider offset", {}, {6.0f, 1.0f}, {6.0f, 1.0f}},
        {"both", {2.0f, 0.0f}, {4.0f, 1.0f}, {6.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& fighter = MakeBox("fighter", {100.0f, 0.0f});
        fighter.transform.localScale = {-1.0f, 1.0f};
        CircleCollider& area = AddChildArea(fighter, c.local, c.offset);
        // The child's position and the collider's own offset are mirrored together: in the "both"
        // case 2 + 4 = 6, so the area sits at 100 - 6 = 94 and, after turning, at 106.
        EXPECT_TRUE(FoundAt({100.0f - c.expectedAtRight.x, c.expectedAtRight.y}, area));
        EXPECT_FALSE(FoundAt({100.0f + c.expectedAtRight.x, c.expectedAtRight.y}, area));

        // Turning around rebuilds the shape on the next tick.
        fighter.transform.localScale = {1.0f, 1.0f};
        Ticks(1);
        EXPECT_TRUE(FoundAt({100.0f + c.expectedAtRight.x, c.expectedAtRight.y}, area));
        EXPECT_FALSE(FoundAt({100.0f - c.expectedAtRight.x, c.expectedAtRight.y}, area));
        fighter.Destroy();
        // Destroyed objects are gone after a Step, so the next case starts without this fighter.
        Step();
    }
}

TEST_F(ColliderTest, SwitchedOffCollidersLeaveTheSimulation) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    CircleCollider& area = AddChildArea(fighter, {4.0f, 0.0f});
    area.SetEnabled(false);
    EXPECT_FALSE(area.IsInSimulation());
    EXPECT_FALSE(FoundAt({4.0f, 0.0f}, area));
    area.SetEnabled(true);
    // No tick runs anywhere in this test: switching on or off has to reach the queries
    // immediately.
    EXPECT_TRUE(FoundAt({4.0f, 0.0f}, area));
    area.object().SetActive(false);
    EXPECT_FALSE(FoundAt({4.0f, 0.0f}, area));
    fighter.SetActive(false);
    // The child's own flag is on again, but its parent is inactive, and that keeps the collider
    // out until the parent comes back.
    area.object().SetActive(true);
    EXPECT_FALSE(area.IsInSimulation());  // still inactive in the hierarchy
    fighter.SetActive(true);
    EXPECT_TRUE(FoundAt({4.0f, 0.0f}, area));
}

TEST_F(ColliderTest, ABodyAddedLaterTakesItsCollidersAndGivesThemBackWhenGone) {
    Object& fighter = tw.Create("fighter");
    CircleCollider& area = AddChildArea(fighter, {4.0f, 0.0f});
    ASSERT_EQ(area.attachedBody(), nullptr);

    Body& body = fighter.AddComponent<Body>();
    EXPECT_EQ(area.attachedBody(), &body);
    body.SetVelocity({50.0f, 0.0f});
    Ticks(2);
    // Two ticks at 1 unit each move the fighter to x = 2 and its area to 6, which shows that the
    // collider now rides on the new body.
    EXPECT_TRUE(FoundAt({6.0f, 0.0f}, area));

    world.DestroyComponent(body);
    Step();
    EXPECT_EQ(area.attachedBody(), nullptr);
    EXPECT_TRUE(area.IsInSimulation());
    // Losing the body leaves the collider where the object had got to, at 2 + 4 = 6, not where it
    // started.
    EXPECT_TRUE(FoundAt({6.0f, 0.0f}, area));
}

TEST_F(ColliderTest, DestroyingABodyAndItsCollidersTogether) {
    Object& fighter = MakeBox("fighter", {0.0f, 0.0f});
    AddChildArea(fighter, {4.0f, 0.0f});
    fighter.Destroy();
    Step();
    EXPECT_EQ(physics.bodyCount(), 0u);
    // The radius of 2 covers the place of the area, so a shape left behind by the destroyed body
    // would be found here.
    EXPECT_EQ(physics.OverlapCircle({4.0f, 0.0f}, 2.0f, kAllLayers, QueryTriggers::Include), nullptr);
}

TEST_F(ColliderTest, LayerChangesApplyBeforeTheNextTick) {
    physics.SetGravity({0.0f, testing::kGravity});
    Object& ground = MakeGround();
    Object& box = MakeBox("box", {0.0f, 1.0f}, 3);
    Ticks(5);
    EXPECT_NEAR(box.transform.position().y, 1.0f, 0.05f);
    physics.SetLayerCollision(3, 7, false);
    // Only the field is written, without Refresh; the changed layer has to be noticed by the
    // physics world itself.
    ground.layer = 7;  // picked up before the next tick
    Ticks(20);
    // Twenty ticks are 0.4 seconds, enough to fall about 14 units at 180 units per second squared,
    // so a box that is no longer held ends well below -5.
    EXPECT_LT(box.transform.position().y, -5.0f);
}

TEST_F(ColliderTest, OutOfRangeLayerFallsBackToLayerZero) {
    Object& o = tw.Create("odd");
    o.layer = 40;
    o.AddComponent<CircleCollider>();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "layer 40 is outside 0..15"));
    // The mask holds layer 0 alone, so a hit proves the collider was placed there and not dropped.
    EXPECT_NE(physics.OverlapCircle({}, 0.1f, LayerBit(0)), nullptr);
}

TEST_F(ColliderTest, RefreshReadsChangedSettings) {
    Object& o = tw.Create("area");
    auto& circle = o.AddComponent<CircleCollider>();
    EXPECT_EQ(physics.OverlapCircle({3.0f, 0.0f}, 0.1f), nullptr);
    circle.radius = 5.0f;
    EXPECT_EQ(physics.OverlapCircle({3.0f, 0.0f}, 0.1f), nullptr);  // not yet
    circle.Refresh();
    EXPECT_EQ(physics.OverlapCircle({3.0f, 0.0f}, 0.1f), &circle);
    circle.isTrigger = true;
    circle.Refresh();
    // A trigger is skipped by a query that does not ask for triggers, so the same point now finds
    // nothing.
    EXPECT_EQ(physics.OverlapCircle({3.0f, 0.0f}, 0.1f), nullptr);
}

TEST_F(ColliderTest, WithoutAPhysicsWorldItSaysSo) {
    // A second world without a PhysicsWorld system; the one owned by the fixture must not be used
    // in its place.
    testing::TestWorld bare;
    Object& o = bare.Create("lonely");
    auto& box = o.AddComponent<BoxCollider>();
    EXPECT_FALSE(box.IsInSimulation());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no physics world"));
}

}  // namespace
}  // namespace platform
