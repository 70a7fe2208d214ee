/*
 * Checks the conversion of a screen point into a rectangle's local units and the hit test against
 * that rectangle. The conversion returns a bool and writes the point through its last argument;
 * the hit test gives a plain yes or no. Both are tried on rectangles under a canvas, then on the
 * cases that cannot be resolved: a scale of zero and an object outside a canvas.
 */
#include "platform/ui/RectTransformUtility.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"

namespace platform::testing {
namespace {

class RectTransformUtilityTest : public UiTest {};

// A 400 x 100 slider centred at (960, 540) of the reference canvas, on a 1280 x 720 frame.
TEST_F(RectTransformUtilityTest, ScreenPointToLocalPointIsMeasuredFromThePivot) {
    Canvas::SetScreenSize({1280, 720});
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = canvas.object().CreateChild("slider").AddComponent<RectTransform>();
    // Just the size is set, so the expected points rely on the default anchors and pivot being
    // central and the default offset being zero.
    rt.sizeDelta = {400, 100};
    const struct {
        Vec2 screen, local;
    } cases[] = {
        {{640, 360}, {0, 0}},                     // centre
        {{640 - 400.0f / 3.0f, 360}, {-200, 0}},  // left edge
        {{640 + 400.0f / 3.0f, 360}, {200, 0}},   // right edge
        {{640, 360 - 100.0f / 3.0f}, {0, -50}},   // top edge (y down)
        {{0, 0}, {-960, -540}},
    };
    // The local point is the distance from the pivot divided by the scale of 2/3: the frame's
    // corner is 640 pixels left of the pivot, hence -960. That corner lies outside the slider and
    // must convert all the same.
    for (const auto& c : cases) {
        Vec2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, c.screen, nullptr, local));
        EXPECT_NEAR(local.x, c.local.x, 1e-3f) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(local.y, c.local.y, 1e-3f) << c.screen.x << "," << c.screen.y;
    }
    // The camera of a camera-mode canvas gives the same answer.
    Camera camera;
    Vec2 withCamera;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {700, 300}, &camera, withCamera));
    Vec2 without;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {700, 300}, nullptr, without);
    // The two answers are compared exactly with each other, not with a number.
    EXPECT_EQ(withCamera, without);
}

// The rectangle spans 100 up to but not including 150 on both axes, so two that share an edge do
// not both claim a point on it.
TEST_F(RectTransformUtilityTest, ContainsTakesLowerEdgesAndLeavesUpperOnes) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "area", {100, 100}, {50, 50});
    const struct {
        Vec2 p;
        bool inside;
    } cases[] = {{{100, 100}, true},  {{149.9f, 149.9f}, true}, {{150, 120}, false},
                 {{120, 150}, false}, {{99.9f, 120}, false},    {{125, 125}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(rt, c.p), c.inside)
            << c.p.x << "," << c.p.y;
    }
}

TEST_F(RectTransformUtilityTest, RectangleScaledToNothingOrOffCanvasFails) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "gone", {0, 0}, {10, 10});
    // Zero width leaves no way back from screen to local x, so the conversion has to fail instead
    // of dividing by zero.
    rt.object().transform.localScale = {0.0f, 1.0f};
    // Starts away from zero so that the check below proves the failed call resets the point.
    Vec2 local{5, 5};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {1, 1}, nullptr, local));
    EXPECT_EQ(local, Vec2{});
    RectTransform& loose = world.CreateObject("loose").AddComponent<RectTransform>();
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(loose, {0, 0}));
}

}  // namespace
}  // namespace platform::testing
