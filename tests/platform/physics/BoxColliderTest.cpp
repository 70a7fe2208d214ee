/*
 * Probes box colliders with small overlap circles to find out which area they really cover, given
 * the object's position, scale and rotation. Fields are set first and Refresh then applies them.
 */
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace platform {
namespace {

using testing::PhysicsTest;

class BoxColliderTest : public PhysicsTest {};

TEST_F(BoxColliderTest, CoversItsScaledRectangle) {
    Object& o = tw.Create("box");
    o.transform.localPosition = {10.0f, 0.0f};
    // The negative scale mirrors the offset but not the size: the centre is (10 + 1 * 2, 0 - 1 *
    // 1), the size 4 * 2 by 2 * 1.
    o.transform.localScale = {2.0f, -1.0f};
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {4.0f, 2.0f};
    box.offset = {1.0f, 1.0f};
    box.Refresh();
    // World rectangle: centre (12, -1), 8 wide, 2 tall.
    struct Probe {
        Vec2 point;
        bool inside;
    };
    // The edges are x 8 to 16 and y -2 to 0. The probe at (12, 1) would hit if the offset were not
    // mirrored.
    const Probe probes[] = {
        {{12.0f, -1.0f}, true},  {{15.9f, -1.0f}, true}, {{8.1f, -1.9f}, true},
        {{16.2f, -1.0f}, false}, {{12.0f, 0.2f}, false}, {{12.0f, 1.0f}, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.point.x << ", " << p.point.y);
        EXPECT_EQ(physics.OverlapCircle(p.point, 0.05f) == &box, p.inside);
    }
}

TEST_F(BoxColliderTest, TurnsWithItsObject) {
    Object& o = tw.Create("box");
    // The long side now lies along y, from -5 to 5.
    o.transform.localRotation = 90.0f;
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {10.0f, 1.0f};
    box.Refresh();
    EXPECT_EQ(physics.OverlapCircle({0.0f, 4.5f}, 0.05f), &box);
    EXPECT_EQ(physics.OverlapCircle({4.5f, 0.0f}, 0.05f), nullptr);
}

TEST_F(BoxColliderTest, DegenerateSizeIsWidenedWithAWarning) {
    Object& o = tw.Create("flat");
    auto& box = o.AddComponent<BoxCollider>();
    box.size = {4.0f, 0.0f};
    box.Refresh();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "too small or invalid"));
    EXPECT_EQ(physics.OverlapCircle({1.0f, 0.0f}, 0.05f), &box);
}

}  // namespace
}  // namespace platform
