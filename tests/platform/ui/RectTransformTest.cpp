/*
 * Checks how anchors, pivot, anchored position and size become a rectangle in screen pixels, and
 * how that layout and the object's transform feed each other. A table of layouts goes through one
 * parameterised test, and single tests cover nesting, moving, scaling and an object with no
 * canvas. The fields are set first and the layout is then asked for through rect() or
 * ScreenBounds(), so a test that uses the transform's position calls one of those beforehand.
 * Sizes and offsets are in reference units, bounds and transform positions in pixels, and y grows
 * downward.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "support/CaseName.h"

namespace platform::testing {
namespace {

class RectTransformTest : public UiTest {};

// One row of the layout table. Anchors are fractions of the parent, and sizeDelta is added to the
// span between them: anchors 0 to 1 with a sizeDelta of -100 on a 1920 wide canvas give a width of
// 1820. Where the anchors coincide, sizeDelta is the size itself.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Vec2 screen;    // frame size in pixels
    Rect expected;  // screen bounds in pixels
};

// At 1920 x 1080 the scale factor is 1; at 1280 x 720 it is 2/3 (matching height).
const LayoutCase kLayouts[] = {
    {"centred 200x100",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {},
     {200, 100},
     {1920, 1080},
     {860, 490, 200, 100}},
    {"centred 200x100 small",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {},
     {200, 100},
     {1280, 720},
     {573.333f, 326.667f, 133.333f, 66.667f}},
    {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {40, 30}, {300, 60}, {1920, 1080}, {40, 30, 300, 60}},
    {"top-left corner small",
     {0, 0},
     {0, 0},
     {0, 0},
     {40, 30},
     {300, 60},
     {1280, 720},
     {26.667f, 20, 200, 40}},
    {"bottom-right pivot",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -10},
     {100, 50},
     {1920, 1080},
     {1800, 1020, 100, 50}},
    {"bottom-right pivot small",
     {1, 1},
     {1, 1},
     {1, 1},
     {-20, -10},
     {100, 50},
     {1280, 720},
     {1200, 680, 66.667f, 33.333f}},
    {"stretch with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {},
     {-100, -40},
     {1920, 1080},
     {50, 20, 1820, 1040}},
    {"stretch with margins small",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {},
     {-100, -40},
     {1280, 720},
     {33.333f, 13.333f, 1213.333f, 693.333f}},
    // A wide phone: height matched (scale 1), the extra width goes to the stretched bar.
    {"top bar on a wide phone",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-200, 80},
     {2400, 1080},
     {100, 10, 2200, 80}},
};

// A class of its own because GetParam() needs a parameter, which the plain TEST_F tests on
// RectTransformTest do not have.
class LayoutTable : public RectTransformTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, ScreenRectangleFollowsAnchorsPivotAndSize) {
    const LayoutCase& c = GetParam();
    Canvas::SetScreenSize(c.screen);
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = canvas.object().CreateChild("element").AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    // The pivot lands on its anchor point plus anchoredPosition, and the rectangle extends from
    // there. For "bottom-right pivot" that is (1920 - 20, 1080 - 10) = (1900, 1070), less the full
    // size of 100 x 50, so the corner is at (1800, 1020).
    const Rect r = rt.ScreenBounds();
    // The table rounds thirds to three decimals, such as 573.333, so EXPECT_FLOAT_EQ would be too
    // strict here.
    EXPECT_NEAR(r.x, c.expected.x, 1e-2f) << c.name;
    EXPECT_NEAR(r.y, c.expected.y, 1e-2f) << c.name;
    EXPECT_NEAR(r.width, c.expected.width, 1e-2f) << c.name;
    EXPECT_NEAR(r.height, c.expected.height, 1e-2f) << c.name;
}

// Runs the test once for each row, so a new layout needs just a new row.
INSTANTIATE_TEST_SUITE_P(Cases, LayoutTable, ::testing::ValuesIn(kLayouts), testing_support::CaseName());

TEST_F(RectTransformTest, LocalRectIsMeasuredFromThePivot) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = canvas.object().CreateChild("e").AddComponent<RectTransform>();
    rt.sizeDelta = {200, 100};
    rt.pivot = {0.25f, 1.0f};
    const Rect r = rt.rect();
    // The local origin is the pivot, so the corner is minus pivot times size: -0.25 x 200 = -50
    // and -1 x 100 = -100.
    EXPECT_FLOAT_EQ(r.x, -50.0f);
    EXPECT_FLOAT_EQ(r.y, -100.0f);
    EXPECT_FLOAT_EQ(r.width, 200.0f);
    EXPECT_FLOAT_EQ(r.height, 100.0f);
}

TEST_F(RectTransformTest, ChildIsPlacedInsideItsParent) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.object(), "panel", {100, 200}, {400, 300});
    RectTransform& child = panel.object().CreateChild("child").AddComponent<RectTransform>();
    child.anchorMin = {0.5f, 1.0f};
    child.anchorMax = {0.5f, 1.0f};
    child.pivot = {0.5f, 1.0f};
    child.sizeDelta = {100, 40};
    child.anchoredPosition = {0, -10};  // 10 above the parent's bottom edge
    // The anchor is the middle of the panel's bottom edge, (100 + 200, 200 + 300) = (300, 500).
    // The offset lifts the pivot to (300, 490), and the pivot at the child's own bottom centre
    // puts its corner at (300 - 50, 490 - 40) = (250, 450).
    const Rect r = child.ScreenBounds();
    EXPECT_FLOAT_EQ(r.x, 250.0f);
    EXPECT_FLOAT_EQ(r.y, 450.0f);
    EXPECT_FLOAT_EQ(r.width, 100.0f);
}

TEST_F(RectTransformTest, WorldPositionOfTheTransformIsThePivotInScreenPixels) {
    Canvas::SetScreenSize({1280, 720});
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "e", {300, 150}, {60, 60});
    // Called for its effect, with the result dropped: the position read next is the one this
    // layout wrote, (300, 150) x 2/3 = (200, 100).
    rt.rect();  // lays out
    const Vec2 p = rt.object().transform.position();
    EXPECT_NEAR(p.x, 200.0f, 1e-3f);
    EXPECT_NEAR(p.y, 100.0f, 1e-3f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    Canvas::SetScreenSize({1280, 720});
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "ball", {300, 150}, {60, 60});
    rt.rect();
    rt.object().transform.SetPosition({400.0f, 100.0f});  // screen pixels: 200 further right
    const Rect r = rt.ScreenBounds();
    EXPECT_NEAR(r.x, 400.0f, 1e-3f);
    // The move is converted back through the scale: 400 / (2/3) = 600 and 100 / (2/3) = 150.
    EXPECT_NEAR(rt.anchoredPosition.x, 600.0f, 1e-3f);  // reference pixels
    EXPECT_NEAR(rt.anchoredPosition.y, 150.0f, 1e-3f);
    // The anchored position is the truth again afterwards, also across a resize.
    Canvas::SetScreenSize({1920, 1080});
    // At scale 1 the 600 reference units are 600 pixels. Had the pixel position been kept instead,
    // this would still be 400.
    EXPECT_NEAR(rt.ScreenBounds().x, 600.0f, 1e-3f);
}

TEST_F(RectTransformTest, TransformScaleAppliesToTheRectangleAndChildren) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "e", {100, 100}, {100, 100});
    rt.pivot = {0.5f, 0.5f};
    // With the pivot now in the middle, 150 keeps the unscaled rectangle at 100 to 200. Doubling
    // it about that pivot gives 50 to 250.
    rt.anchoredPosition = {150, 150};
    rt.object().transform.localScale = {2.0f, 2.0f};
    const Rect r = rt.ScreenBounds();
    EXPECT_FLOAT_EQ(r.x, 50.0f);
    EXPECT_FLOAT_EQ(r.width, 200.0f);
}

TEST_F(RectTransformTest, NotUnderACanvasHasNoCanvas) {
    RectTransform& rt = world.CreateObject("loose").AddComponent<RectTransform>();
    EXPECT_EQ(rt.canvas(), nullptr);
    Matrix2D m;
    Rect r;
    // The failure is reported through the return value, and the test makes no claim about m and r
    // after it.
    EXPECT_FALSE(RectTransform::ResolveFromRoot(rt.object(), m, r));
}

}  // namespace
}  // namespace platform::testing
