#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/TextCache.h"
#include "platform/render/Texture.h"

namespace platform::testing {
namespace {

class TextTest : public UiTest {};

TEST_F(TextTest, AlignmentPlacesTheTextInItsRectangle) {
    const Rect r{0, 0, 200, 100};
    const Vec2 size{50, 20};
    const struct {
        TextAnchor anchor;
        Vec2 topLeft;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 0}},      {TextAnchor::UpperCenter, {75, 0}},
        {TextAnchor::UpperRight, {150, 0}},   {TextAnchor::MiddleLeft, {0, 40}},
        {TextAnchor::MiddleCenter, {75, 40}}, {TextAnchor::MiddleRight, {150, 40}},
        {TextAnchor::LowerLeft, {0, 80}},     {TextAnchor::LowerCenter, {75, 80}},
        {TextAnchor::LowerRight, {150, 80}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Text::AlignedTopLeft(r, size, c.anchor), c.topLeft) << static_cast<int>(c.anchor);
    }
}

TEST_F(TextTest, PixelSizeFollowsTheScaleWithinTheCacheRange) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeRect(canvas.object(), "t", {0, 0}, {100, 50}).object().AddComponent<Text>();
    text.fontSize = 36.0f;
    EXPECT_EQ(text.PixelSizeFor(1.0f), 36);
    EXPECT_EQ(text.PixelSizeFor(2.0f / 3.0f), 24);
    EXPECT_EQ(text.PixelSizeFor(0.01f), TextCache::kMinPixelSize);
    EXPECT_EQ(text.PixelSizeFor(100.0f), TextCache::kMaxPixelSize);
}

// A Chinese caption on a 1280 x 720 frame: one batch of quads from the glyph atlas, one quad per
// inked character, laid out at the scaled pixel size in the text's colour, centred in its rectangle.
TEST_F(TextTest, ChineseTextDrawsThroughTheTextCache) {
    Canvas::SetScreenSize({1280, 720});
    Canvas& canvas = MakeCanvas();
    RectTransform& rt = MakeRect(canvas.object(), "caption", {600, 300}, {600, 120});
    Text& text = rt.object().AddComponent<Text>();
    text.text = "齐天 行者";
    text.fontSize = 60.0f;
    text.color = Color(1.0f, 0.85f, 0.3f, 1.0f);

    TextCache cache;
    DrawList list;
    Camera camera;
    DrawContext ctx{list, {1280, 720}, camera, &cache};
    canvas.Submit(ctx);
    ASSERT_EQ(list.batches().size(), 1u);
    ASSERT_EQ(list.vertices().size(), 4u * 6u) << "four characters with ink, the space has none";
    const Texture* texture = TextureRegistry::Find(list.batches()[0].texture);
    ASSERT_NE(texture, nullptr);
    int covered = 0;
    for (int y = 0; y < texture->height(); ++y) {
        for (int x = 0; x < texture->width(); ++x)
            covered += texture->GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    EXPECT_GT(covered, 50);
    // Laid out at the on-screen size (60 units x 2/3 = 40 pixels) and drawn one texel per pixel.
    const TextLayout& layout = cache.Layout(text.text, 40);
    ASSERT_EQ(layout.quads.size(), 4u);
    EXPECT_EQ(layout.quads[0].texture, list.batches()[0].texture);
    EXPECT_NEAR(list.vertices()[2].position.y - list.vertices()[0].position.y, layout.quads[0].size.y, 0.01f);
    EXPECT_NEAR(list.vertices()[1].position.x - list.vertices()[0].position.x, layout.quads[0].size.x, 0.01f);
    EXPECT_EQ(list.vertices()[0].color, text.color);
    // The line's box centred on the rectangle's centre (600 + 300, 300 + 60) x 2/3 = (600, 240):
    // every glyph inside it, the first and last reaching its two ends.
    const float w = static_cast<float>(layout.width), h = static_cast<float>(layout.height);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex& v : list.vertices()) {
        EXPECT_GE(v.position.y, 240.0f - h / 2 - 0.5f);
        EXPECT_LE(v.position.y, 240.0f + h / 2 + 0.5f);
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_NEAR(minX, 600.0f - w / 2, 3.0f);
    EXPECT_NEAR(maxX, 600.0f + w / 2, 3.0f);
}

// A caption too wide for its box: left as it is it runs past both ends; told to shrink, it is drawn
// just as wide as the box, centred, and a caption that fits is left at its size.
TEST_F(TextTest, ShrinkToFitDrawsAWideLineAsWideAsItsBox) {
    Canvas::SetScreenSize({1920, 1080});
    const auto drawnWidth = [this](const std::string& words, float boxWidth, bool shrink) {
        Canvas& canvas = MakeCanvas();
        RectTransform& rt = MakeRect(canvas.object(), "caption", {500, 300}, {boxWidth, 80});
        Text& text = rt.object().AddComponent<Text>();
        text.text = words;
        text.fontSize = 60.0f;
        text.shrinkToFit = shrink;
        TextCache cache;
        DrawList list;
        Camera camera;
        DrawContext ctx{list, {1920, 1080}, camera, &cache};
        canvas.Submit(ctx);
        float minX = 1e9f, maxX = -1e9f;
        for (const Vertex& v : list.vertices()) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
        return maxX - minX;
    };
    const std::string longLine = "Three bosses back to back";
    const float natural = drawnWidth(longLine, 200.0f, false);
    ASSERT_GT(natural, 300.0f) << "the line is much wider than the 200-unit box";
    EXPECT_NEAR(drawnWidth(longLine, 200.0f, true), 200.0f, 6.0f);
    EXPECT_NEAR(drawnWidth("OK", 200.0f, true), drawnWidth("OK", 200.0f, false), 0.5f);
}

TEST_F(TextTest, EmptyTextOrNoTextFacilityDrawsNothing) {
    Canvas& canvas = MakeCanvas();
    Text& text = MakeRect(canvas.object(), "t", {0, 0}, {100, 50}).object().AddComponent<Text>();
    text.text = "暂停";
    DrawList list;
    Camera camera;
    DrawContext noText{list, {1920, 1080}, camera, nullptr};
    canvas.Submit(noText);
    EXPECT_TRUE(list.vertices().empty());
    TextCache cache;
    text.text.clear();
    DrawContext ctx{list, {1920, 1080}, camera, &cache};
    canvas.Submit(ctx);
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace platform::testing
