/*
 * Checks how an object's scale acts on a circle collider: the radius grows by the larger absolute
 * scale factor, and the offset is mirrored with the object.
 */
#include "platform/physics/CircleCollider.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;

class CircleColliderTest : public PhysicsTest {};

TEST_F(CircleColliderTest, RadiusTakesTheLargerScale) {
    struct Case {
        Vec2 scale;
        float expectedRadius;
    };
    // The sign is dropped before comparing: scale (-3, 1) turns radius 2 into 6, and (0.5, 2)
    // turns it into 4.
    const Case cases[] = {{{1.0f, 1.0f}, 2.0f}, {{-3.0f, 1.0f}, 6.0f}, {{0.5f, 2.0f}, 4.0f}};
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedRadius);
        Object& o = tw.Create("circle");
        o.transform.localPosition = {x, 0.0f};
        o.transform.localScale = c.scale;
        auto& circle = o.AddComponent<CircleCollider>();
        circle.radius = 2.0f;
        circle.Refresh();
        EXPECT_EQ(physics.OverlapCircle({x + c.expectedRadius - 0.1f, 0.0f}, 0.05f), &circle);
        EXPECT_EQ(physics.OverlapCircle({x + c.expectedRadius + 0.1f, 0.0f}, 0.05f), nullptr);
        // Earlier circles stay in the world, so each case gets its own place 100 units on.
        x += 100.0f;
    }
}

TEST_F(CircleColliderTest, OffsetFollowsTheObjectsFacing) {
    Object& o = tw.Create("circle");
    o.transform.localScale = {-1.0f, 1.0f};
    auto& circle = o.AddComponent<CircleCollider>();
    circle.offset = {5.0f, 2.0f};
    circle.Refresh();
    // Only x flips under scale (-1, 1); the offset's y stays 2.
    EXPECT_EQ(physics.OverlapCircle({-5.0f, 2.0f}, 0.1f), &circle);
    EXPECT_EQ(physics.OverlapCircle({5.0f, 2.0f}, 0.1f), nullptr);
}

}  // namespace
}  // namespace platform
