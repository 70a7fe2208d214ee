/*
 * Checks the Image component from its settings to the vertices a canvas submits for it.
 * DrawnTriangles runs a canvas into a DrawList for a given frame size, and the tests look at the
 * positions, colours and texture coordinates that come out. Positions in MakeImage are in 1920 x
 * 1080 reference units, so they equal pixels in a frame of that size and are scaled in others. The
 * remaining tests set properties directly and check clamping, polygon repair and tinting.
 */
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"

namespace platform::testing {
namespace {

class ImageTest : public UiTest {
  protected:
    // The image's triangles in screen pixels, as the canvas draws them.
    std::vector<Vec2> DrawnTriangles(Canvas& canvas, Vec2 frame, DrawList& list) {
        Camera camera;
        DrawContext ctx{list, frame, camera, nullptr};
        canvas.Submit(ctx);
        std::vector<Vec2> out;
        // Everything in the list is returned, whichever element put it there, so each test passes
        // a new list and has a single image on its canvas.
        for (const Vertex& v : list.vertices())
            out.push_back(v.position);
        return out;
    }
};

TEST_F(ImageTest, FillAmountIsClamped) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage(canvas.object(), "bar", {0, 0}, {100, 10});
    // Each row holds the value set and the value expected back.
    const float cases[][2] = {{0.5f, 0.5f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        image.SetFillAmount(c[0]);
        EXPECT_FLOAT_EQ(image.fillAmount(), c[1]) << c[0];
    }
}

// The health bar of a 1280 x 720 frame at half: the drawn pixels end half way.
TEST_F(ImageTest, HalfFilledBarDrawsHalfItsPixels) {
    Canvas& canvas = MakeCanvas();
    Image& bar = MakeImage(canvas.object(), "bar", {300, 60}, {600, 30});
    bar.type = Image::Type::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.fillOrigin = fill_origin::kLeft;
    bar.SetFillAmount(0.5f);
    DrawList list;
    const std::vector<Vec2> t = DrawnTriangles(canvas, {1280, 720}, list);
    // Bar: x 200..600, y 40..60 in pixels; filled to x = 400.
    EXPECT_TRUE(Covered(t, {210, 50}));
    EXPECT_TRUE(Covered(t, {395, 45}));
    EXPECT_FALSE(Covered(t, {405, 50}));
    EXPECT_FALSE(Covered(t, {590, 50}));
    EXPECT_NEAR(Area(t), 200.0f * 20.0f, 0.5f);
}

// The circle has its centre at (200, 200) and a radius of 100. The direction is left at its
// default, which has to be clockwise for a half from the top to be the right one. (295, 105) is in
// that half but about 134 from the centre, so it shows that shape and fill are applied together.
TEST_F(ImageTest, RadialHalfFillInScreenPixels) {
    Canvas& canvas = MakeCanvas();
    Image& ring = MakeImage(canvas.object(), "ring", {100, 100}, {200, 200});
    ring.shape = ImageShape::Circle;
    ring.type = Image::Type::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = fill_origin::kRadialTop;
    ring.SetFillAmount(0.5f);
    DrawList list;
    const std::vector<Vec2> t = DrawnTriangles(canvas, {1920, 1080}, list);
    EXPECT_TRUE(Covered(t, {250, 200}));   // right of the centre
    EXPECT_FALSE(Covered(t, {150, 200}));  // left of it
    EXPECT_FALSE(Covered(t, {295, 105}));  // the circle's corner is not drawn
}

TEST_F(ImageTest, ColourAndSpriteCoordinates) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage(canvas.object(), "icon", {0, 0}, {100, 50});
    image.color = Color(1.0f, 0.5f, 0.25f, 1.0f);
    auto texture = std::make_shared<Texture>(64, 32);
    image.sprite = Sprite::Create(texture, 64.0f);
    // Texture coordinates follow the region and not the whole texture: x from 32 to 64 of 64 gives
    // u from 0.5 to 1. At x = 50 of the 100 wide image, u is 0.5 + 0.5 * 0.5 = 0.75.
    image.sprite->region = {32, 0, 32, 32};  // the right half of the texture
    DrawList list;
    DrawnTriangles(canvas, {1920, 1080}, list);
    // An ASSERT, because the next line reads the first batch and must not run on an empty list.
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].texture, texture->id());
    for (const Vertex& v : list.vertices()) {
        EXPECT_EQ(v.color, image.color);
        // u runs 0.5 .. 1 across the rectangle, v 0 .. 1 down it.
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 100.0f * 0.5f, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 50.0f, 1e-5f);
    }
}

// Full transparency skips the drawing altogether, so no vertices are spent on an image that may be
// there just to catch the pointer.
TEST_F(ImageTest, TransparentImageDrawsNothing) {
    Canvas& canvas = MakeCanvas();
    MakeImage(canvas.object(), "clear", {0, 0}, {10, 10}).color = Color::Clear();
    DrawList list;
    EXPECT_TRUE(DrawnTriangles(canvas, {1920, 1080}, list).empty());
}

// SetPolygon repairs what it can: a dented outline is reported and stored without its inner point.
// A polygon with no area is reported and leaves the stored one empty, so the earlier outline is
// not kept.
TEST_F(ImageTest, BadPolygonsAreReportedAndRepaired) {
    Canvas& canvas = MakeCanvas();
    Image& image = MakeImage(canvas.object(), "talisman", {0, 0}, {100, 100});
    const Vec2 dented[] = {{0, 0}, {1, 0}, {0.5f, 0.3f}, {1, 1}, {0, 1}};
    image.SetPolygon(dented);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not convex"));
    EXPECT_EQ(image.polygon().size(), 4u);

    const Vec2 line[] = {{0, 0}, {1, 1}};
    image.SetPolygon(line);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no area"));
    EXPECT_TRUE(image.polygon().empty());

    const Vec2 diamond[] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
    // The two warnings above would otherwise still be counted below.
    log.Clear();
    image.SetPolygon(diamond);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    image.shape = ImageShape::Polygon;
    std::vector<Vec2> t;
    // Builds into a given rectangle without a canvas. The diamond joins the middles of the sides
    // and so covers half of it.
    image.BuildMesh({0, 0, 100, 100}, t);
    EXPECT_NEAR(Area(t), 5000.0f, 0.5f);
}

TEST_F(ImageTest, ColourIsTintableForTweensAndClips) {
    Canvas& canvas = MakeCanvas();
    Image& mask = MakeImage(canvas.object(), "mask", {0, 0}, {10, 10});
    // Goes through the base class, as code that knows nothing of Image would, and must reach the
    // same color field.
    Tintable& tintable = mask;
    tintable.SetTint(Color(0, 0, 0, 0.5f));
    EXPECT_EQ(mask.color, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(tintable.GetTint(), mask.color);
}

}  // namespace
}  // namespace platform::testing
