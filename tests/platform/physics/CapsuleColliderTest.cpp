/*
 * Probes the outline of a capsule collider with tiny overlap circles placed just inside and just
 * outside it. A test sets the size, offset and direction fields, calls Refresh so the physics
 * world takes them over, and passes a list of points with the expected answer to ExpectProbes. The
 * last test lets a body fall instead and checks that it comes to rest on the lower round end.
 */
#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;

class CapsuleColliderTest : public PhysicsTest {};

struct Probe {
    Vec2 point;
    bool inside;
};

void ExpectProbes(PhysicsWorld& physics, const Collider& capsule, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.point.x << ", " << p.point.y);
        // The probe has a radius of 0.05, so a point expected to miss has to lie more than that
        // outside the outline.
        EXPECT_EQ(physics.OverlapCircle(p.point, 0.05f) == &capsule, p.inside);
    }
}

TEST_F(CapsuleColliderTest, VerticalCapsuleIsRoundedTopAndBottom) {
    Object& o = tw.Create("capsule");
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.size = {9.0f, 28.0f};
    capsule.offset = {0.0f, 14.0f};
    capsule.Refresh();
    // Width 9 gives end radius 4.5, and the shape spans y 0 to 28. The point (4.3, 0.3) is about
    // 6.0 from the lower end's centre (0, 4.5), so it misses.
    ExpectProbes(physics, capsule,
                 {
                     {{0.0f, 0.1f}, true},    // bottom of the lower round end
                     {{0.0f, 27.9f}, true},   // top
                     {{4.4f, 14.0f}, true},   // side of the straight part
                     {{4.3f, 0.3f}, false},   // a box's corner would be here, the round end is not
                     {{0.0f, 28.2f}, false},  // above
                     {{4.7f, 14.0f}, false},  // beside
                 });
}

TEST_F(CapsuleColliderTest, HorizontalCapsuleAndMirroring) {
    Object& o = tw.Create("capsule");
    o.transform.localScale = {-1.0f, 1.0f};
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.direction = CapsuleDirection::Horizontal;
    capsule.size = {10.0f, 2.0f};
    capsule.offset = {10.0f, 0.0f};
    capsule.Refresh();
    // Scale -1 moves the centre from x = 10 to -10, so the capsule spans -15 to -5 and nothing is
    // left at +10.
    ExpectProbes(physics, capsule,
                 {
                     {{-14.9f, 0.0f}, true},
                     {{-5.1f, 0.0f}, true},
                     {{-10.0f, 0.9f}, true},
                     {{-14.8f, 0.9f}, false},
                     {{10.0f, 0.0f}, false},
                 });
}

TEST_F(CapsuleColliderTest, ShortCapsuleIsACircle) {
    Object& o = tw.Create("capsule");
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.size = {4.0f, 3.0f};
    capsule.Refresh();
    // Height 3 is less than width 4, so the width wins and leaves a circle of radius 2: (0, 1.9)
    // is inside although half the height is only 1.5, and (1.5, 1.5) is 2.12 away.
    ExpectProbes(physics, capsule, {{{1.9f, 0.0f}, true}, {{0.0f, 1.9f}, true}, {{1.5f, 1.5f}, false}});
}

TEST_F(CapsuleColliderTest, FighterStandsOnItsRoundEnd) {
    MakeGround();
    Object& fighter = tw.Create("fighter");
    fighter.transform.localPosition = {0.0f, 5.0f};
    fighter.AddComponent<Body>().SetFixedRotation(true);
    auto& capsule = fighter.AddComponent<CapsuleCollider>();
    capsule.size = {9.0f, 28.0f};
    capsule.offset = {0.0f, 14.0f};
    capsule.Refresh();
    Ticks(50);
    EXPECT_NEAR(fighter.transform.position().y, 0.0f, 0.05f);
    EXPECT_NEAR(fighter.GetComponent<Body>()->velocity().y, 0.0f, 0.5f);
}

}  // namespace
}  // namespace platform
