// The UI as it reaches the screen: canvases drawn by the render system into an off-screen frame.
#include <gtest/gtest.h>

#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// Runs a real render system and reads pixels back, so these tests cover layout, drawing and
// sibling order together. A test builds children under the shared canvas, calls Step() to produce
// a frame and then probes it.
class UiFrameTest : public testing::WorldTest {
  protected:
    // 480 x 270: a quarter of the reference resolution, so one canvas unit is a quarter pixel.
    void SetUp() override {
        RenderOptions options;
        options.width = 480;
        options.height = 270;
        options.background = Color::Black();
        std::string error;
        auto system = RenderSystem::Create(world, options, error);
        // Must come before the move below: on failure it prints the reason, and GoogleTest then
        // skips the test body.
        ASSERT_NE(system, nullptr) << error;
        // The world takes ownership; render is just a pointer for reading the frame.
        render = &world.AddSystem(std::move(system));
        canvas = &world.CreateObject("canvas");
        canvas->AddComponent<Canvas>();
    }
    Object& Child(const char* name, Vec2 size, Vec2 offset) {
        Object& o = canvas->CreateChild(name);
        // Anchored at the canvas centre, so the offset counts from there with y down: {0, -300} is
        // 75 pixels above the middle, at y = 60.
        o.AddComponent<RectTransform>().Place({0.5f, 0.5f}, size, offset);
        return o;
    }
    // The sum of the channels runs from 0 for black to 765 for white.
    int Brightness(int x, int y) {
        const Rgba8 p = render->ReadPixel(x, y);
        return p.r + p.g + p.b;
    }
    RenderSystem* render = nullptr;
    Object* canvas = nullptr;
};

TEST_F(UiFrameTest, AnImageHalfFilledFromTheLeftShowsItsLeftHalf) {
    // 800 x 400 canvas units at the centre: pixels 140..340 across, 85..185 down.
    Image& bar = Child("bar", {800, 400}, {}).AddComponent<Image>();
    bar.color = Color::White();
    bar.type = Image::Type::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    // Half of 140..340 ends at x = 240; the probes at 235 and 250 stay clear of that edge.
    bar.SetFillAmount(0.5f);
    Step();
    EXPECT_GT(Brightness(160, 135), 700) << "left quarter of the bar is lit";
    EXPECT_GT(Brightness(235, 135), 700) << "just left of the middle is lit";
    EXPECT_EQ(Brightness(250, 135), 0) << "just right of the middle is not";
    EXPECT_EQ(Brightness(320, 135), 0);
    EXPECT_EQ(Brightness(100, 135), 0) << "outside the bar";
}

TEST_F(UiFrameTest, ChineseTextDrawsInsideItsBox) {
    Text& title = Child("title", {600, 200}, {0, -300}).AddComponent<Text>();
    title.text = "齐天大圣";
    // 120 units are 30 pixels, so four glyphs take roughly 120 of the box's 150 pixels.
    title.fontSize = 120;
    title.color = Color::White();
    Step();
    // The box: 150 x 50 pixels centred at (240, 60).
    int lit = 0, outside = 0;
    for (int y = 0; y < 270; ++y) {
        for (int x = 0; x < 480; ++x) {
            const bool inBox = x >= 165 && x < 315 && y >= 35 && y < 85;
            // The threshold passes over faint, smoothed glyph edges.
            const bool on = Brightness(x, y) > 300;
            lit += inBox && on;
            outside += !inBox && on;
        }
    }
    EXPECT_GT(lit, 300) << "the glyphs have strokes";
    EXPECT_EQ(outside, 0);
}

TEST_F(UiFrameTest, LaterSiblingsDrawOverEarlierOnes) {
    Image& under = Child("under", {400, 400}, {}).AddComponent<Image>();
    under.color = Color::Hex(0xFF0000);
    Image& over = Child("over", {200, 200}, {}).AddComponent<Image>();
    over.color = Color::Hex(0x0000FF);
    Step();
    const Rgba8 centre = render->ReadPixel(240, 135);
    EXPECT_GT(centre.b, 200);
    EXPECT_LT(centre.r, 50);
    // The lower image covers 190..290 and the upper one 215..265, so x = 200 shows the lower one
    // uncovered.
    const Rgba8 rim = render->ReadPixel(240 - 40, 135);
    EXPECT_GT(rim.r, 200);
}

}  // namespace
}  // namespace platform
