/*
 * Checks how canvases scale, sort and draw, mostly by submitting them to a draw list and looking
 * at the batches and vertices that come out. A canvas turns the frame size into a scale factor,
 * and its render mode and sorting order into a place among all drawing. The screen size is shared
 * by all canvases, so drawing into a frame of another size changes the scale of each of them.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Vignette.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::testing {
namespace {

class CanvasTest : public UiTest {
  protected:
    // Draws `canvas` into `list` as the render system would, for a frame of `frame` pixels.
    void DrawInto(Canvas& canvas, DrawList& list, Vec2 frame) {
        Camera camera;
        DrawContext ctx{list, frame, camera, nullptr};
        canvas.Submit(ctx);
    }
};

struct ScaleCase {
    Vec2 screen;
    // Says which side decides the scale: 0 follows the width, 1 the height, and values between
    // blend the two.
    float match;
    float expected;
};

TEST_F(CanvasTest, ScaleFactorTable) {
    // The reference is 1920 by 1080. A 2400 by 1080 screen matched by width gives 2400 / 1920 =
    // 1.25. For 960 by 1080 at 0.5 the ratios are 0.5 and 1, and the blend is their geometric
    // mean, the square root of 0.5, about 0.7071; a plain average would give 0.75.
    const ScaleCase cases[] = {
        {{1920, 1080}, 1.0f, 1.0f},  {{1280, 720}, 1.0f, 2.0f / 3.0f}, {{3840, 2160}, 1.0f, 2.0f},
        {{2400, 1080}, 1.0f, 1.0f},  {{2400, 1080}, 0.0f, 1.25f},      {{1440, 1080}, 1.0f, 1.0f},
        {{1440, 1080}, 0.0f, 0.75f}, {{960, 1080}, 0.5f, 0.70710678f}, {{1920, 1080}, 0.3f, 1.0f},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, kReferenceResolution, c.match), c.expected, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
}

TEST_F(CanvasTest, ScaleFactorFollowsTheScreenAndDefaultsToMatchingHeight) {
    Canvas& canvas = MakeCanvas();
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    Canvas::SetScreenSize({1280, 720});
    EXPECT_NEAR(canvas.scaleFactor(), 2.0f / 3.0f, 1e-6f);
    Canvas::SetScreenSize({0, 0});  // ignored: not a frame
    EXPECT_NEAR(canvas.scaleFactor(), 2.0f / 3.0f, 1e-6f);
}

TEST_F(CanvasTest, DrawingTakesTheFrameSizeAndDrawsInScreenSpace) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.object(), "box", {100, 100}, {200, 100});
    DrawList list;
    DrawInto(canvas, list, {1280, 720});
    // Submitting took over the frame's size without a call to SetScreenSize.
    EXPECT_EQ(Canvas::ScreenSize(), (Vec2{1280, 720}));
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].space, DrawSpace::Screen);
    EXPECT_EQ(list.batches()[0].sortingOrder, kOverlayCanvasBase);
    // The limits start far outside the frame, so the first vertex replaces both of them.
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    // The scale is 720 / 1080 = 2/3, so the box's edges at 100 and 300 land at about 66.67 and 200
    // pixels.
    EXPECT_NEAR(minX, 100.0f * 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(maxX, 300.0f * 2.0f / 3.0f, 1e-3f);
}

TEST_F(CanvasTest, DrawOrderBandsAndSortingOrder) {
    Canvas& overlay = MakeCanvas("overlay", 5);
    Canvas& cameraCanvas = MakeCanvas("camera", 5);
    Camera camera;
    cameraCanvas.renderMode = RenderMode::Camera;
    cameraCanvas.worldCamera = &camera;
    Canvas& noCamera = MakeCanvas("camera without camera", -3);
    noCamera.renderMode = RenderMode::Camera;

    EXPECT_EQ(overlay.drawOrder(), kOverlayCanvasBase + 5);
    EXPECT_EQ(cameraCanvas.drawOrder(), kCameraCanvasBase + 5);
    // Camera mode without a camera falls back to the overlay band, and a negative order counts
    // down from that band's base.
    EXPECT_EQ(noCamera.drawOrder(), kOverlayCanvasBase - 3);
    // Camera canvases are part of the camera's picture: under the vignette; overlays over it.
    EXPECT_LT(cameraCanvas.drawOrder(), kVignetteSortingOrder);
    EXPECT_GT(noCamera.drawOrder(), kVignetteSortingOrder);
    overlay.sortingOrder = 100000;
    // The order is clamped, so however large the number, a canvas cannot leave its band.
    EXPECT_EQ(overlay.drawOrder(), kOverlayCanvasBase + kCanvasOrderLimit);
}

TEST_F(CanvasTest, TopmostFirstOrdersBySortingOrderThenLaterEnabled) {
    Canvas& a = MakeCanvas("a", 0);
    Canvas& b = MakeCanvas("b", 2);
    Canvas& c = MakeCanvas("c", 0);
    const auto& order = Canvas::TopmostFirst();
    ASSERT_EQ(order.size(), 3u);
    // b leads with the highest order. a and c tie at 0, and the one enabled later comes first, as
    // it is drawn on top.
    EXPECT_EQ(order[0], &b);
    EXPECT_EQ(order[1], &c);
    EXPECT_EQ(order[2], &a);
    b.object().SetActive(false);
    // An inactive canvas drops out of the list, so it is asked for again here.
    EXPECT_EQ(Canvas::TopmostFirst().size(), 2u);
}

TEST_F(CanvasTest, ChildrenDrawInTreeOrderAndInactiveOnesNot) {
    Canvas& canvas = MakeCanvas();
    Image& back = MakeImage(canvas.object(), "back", {0, 0}, {10, 10});
    back.color = Color(1, 0, 0, 1);
    Image& front = MakeImage(canvas.object(), "front", {0, 0}, {10, 10});
    front.color = Color(0, 1, 0, 1);
    // A child of front, so it would add a third batch if inactive objects were drawn.
    Image& hidden = MakeImage(front.object(), "hidden", {0, 0}, {10, 10});
    hidden.object().SetActive(false);
    DrawList list;
    DrawInto(canvas, list, {1920, 1080});
    ASSERT_EQ(list.batches().size(), 2u);
    // The two boxes cover the same place, so the colour of a batch's first vertex is what tells
    // them apart.
    EXPECT_EQ(list.vertices()[list.batches()[0].firstVertex].color, back.color);
    EXPECT_EQ(list.vertices()[list.batches()[1].firstVertex].color, front.color);
}

TEST_F(CanvasTest, NestedCanvasDrawsOnlyAsPartOfItsRoot) {
    Canvas& root = MakeCanvas();
    Object& inner = root.object().CreateChild("inner");
    inner.AddComponent<RectTransform>().StretchToParent();
    Canvas& nested = inner.AddComponent<Canvas>();
    MakeImage(inner, "img", {0, 0}, {10, 10});
    EXPECT_FALSE(nested.isRootCanvas());
    EXPECT_EQ(Canvas::RootOf(inner), &root);
    DrawList list;
    // Submitting the nested canvas must add nothing; otherwise its image would be drawn twice,
    // once by itself and once by the root.
    DrawInto(nested, list, {1920, 1080});
    EXPECT_TRUE(list.batches().empty());
    DrawInto(root, list, {1920, 1080});
    EXPECT_EQ(list.batches().size(), 1u);
}

TEST_F(CanvasTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect(canvas.object(), "panel", {0, 0}, {100, 100});
    panel.object().AddComponent<CanvasGroup>().alpha = 0.5f;
    RectTransform& inner = MakeRect(panel.object(), "inner", {0, 0}, {100, 100});
    inner.object().AddComponent<CanvasGroup>().alpha = 0.5f;
    Image& image = inner.object().AddComponent<Image>();
    image.color = Color(1, 1, 1, 0.8f);
    DrawList list;
    DrawInto(canvas, list, {1920, 1080});
    ASSERT_FALSE(list.vertices().empty());
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.2f);

    panel.object().GetComponent<CanvasGroup>()->alpha = 0.0f;  // nothing below draws
    // Submitting adds to the list, so the vertices of the first drawing have to go before the
    // check for none.
    list.Clear();
    DrawInto(canvas, list, {1920, 1080});
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace platform::testing
