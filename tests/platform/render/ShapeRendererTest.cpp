/*
 * Checks that each kind of shape fills the pixels it should and leaves its surroundings dark. A
 * test adds shapes to a renderer in the object's own coordinates, draws a frame, and reads points
 * picked just inside and just outside the outline. Further tests cover the object's transform,
 * additive blending and clearing.
 */
#include "platform/render/ShapeRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class ShapeRendererTest : public RenderTest {
  protected:
    ShapeRenderer& Shapes(Vec2 at = {}) {
        Object& o = tw.Create("shapes");
        o.transform.localPosition = at;
        return o.AddComponent<ShapeRenderer>();
    }
};

TEST_F(ShapeRendererTest, CircleCoversItsDiscOnly) {
    Shapes().AddCircle({0, 0}, 20, Color::White(), 32);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), 0);
    EXPECT_GT(Brightness(WorldPixel(0, 18)), 0);
    // (17, 17) is about 24 units from the centre, beyond the radius of 20, though inside the 20
    // unit bounding box.
    EXPECT_EQ(Brightness(WorldPixel(17, 17)), 0) << "the corner of the bounding box is outside";
}

TEST_F(ShapeRendererTest, CapsuleHasRoundEndsAndAStraightMiddle) {
    Shapes().AddCapsule({-20, 0}, {20, 0}, 8, Color::White());
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 7)), 0);
    // (26, 0) is 6 units past the end of the middle line and within the radius of 8, while (26, 7)
    // is about 9.2 from that end and so outside the round cap.
    EXPECT_GT(Brightness(WorldPixel(26, 0)), 0);
    EXPECT_EQ(Brightness(WorldPixel(26, 7)), 0);
    EXPECT_EQ(Brightness(WorldPixel(0, 9)), 0);
}

TEST_F(ShapeRendererTest, PolygonOfEitherWindingFills) {
    const Vec2 clockwise[] = {{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    const Vec2 counter[] = {{30, -10}, {50, -10}, {50, 10}, {30, 10}};
    auto& s = Shapes();
    s.AddPolygon(clockwise, Color::White());
    s.AddPolygon(counter, Color::White());
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), 0);
    EXPECT_GT(Brightness(WorldPixel(40, 0)), 0);
    // Two triangles for each four-cornered polygon, whichever way round its corners are given.
    EXPECT_EQ(s.triangleCount(), 4u);
}

TEST_F(ShapeRendererTest, GradientRunsBottomToTop) {
    Shapes().AddGradientRect({-40, -40, 80, 80}, Color::Black(), Color::White());
    Frame();
    EXPECT_LT(Brightness(WorldPixel(0, -35)), Brightness(WorldPixel(0, 0)));
    EXPECT_LT(Brightness(WorldPixel(0, 0)), Brightness(WorldPixel(0, 35)));
}

TEST_F(ShapeRendererTest, FollowsTheObjectTransformAndFacing) {
    auto& s = Shapes({30, 0});
    s.AddRect({0, -5, 15, 10}, Color::White());  // sticks out to the object's front (+x)
    Frame();
    EXPECT_GT(Brightness(WorldPixel(40, 0)), 0);
    EXPECT_EQ(Brightness(WorldPixel(20, 0)), 0);
    // The rect covers world x from 30 to 45, and mirrored from 15 to 30, so the points 40 and 20
    // change places. Mirroring also reverses the winding of the triangles, which must still fill.
    s.object().transform.localScale = {-1, 1};  // facing left
    Frame();
    EXPECT_EQ(Brightness(WorldPixel(40, 0)), 0);
    EXPECT_GT(Brightness(WorldPixel(20, 0)), 0);
}

TEST_F(ShapeRendererTest, AdditiveBlendAdds) {
    auto& base = Shapes();
    base.AddRect({-10, -10, 20, 20}, Color(0.4f, 0.0f, 0.0f));
    auto& glow = Shapes();
    glow.AddRect({-10, -10, 20, 20}, Color(0.4f, 0.2f, 0.0f));
    glow.blend = BlendMode::Additive;
    glow.sortingOrder = 1;
    Frame();
    const Rgba8 p = WorldPixel(0, 0);
    // Red is 0.4 + 0.4 = 0.8, or 204 of 255, and green is 0.2, or 51. Ordinary blending of the
    // opaque glow would leave red at 102.
    EXPECT_NEAR(p.r, 204, 2);
    EXPECT_NEAR(p.g, 51, 2);
}

TEST_F(ShapeRendererTest, ClearEmptiesTheShapes) {
    auto& s = Shapes();
    s.AddCircle({}, 5, Color::White());
    s.Clear();
    Frame();
    EXPECT_EQ(s.triangleCount(), 0u);
    EXPECT_EQ(Brightness(WorldPixel(0, 0)), 0);
}

}  // namespace
}  // namespace platform
