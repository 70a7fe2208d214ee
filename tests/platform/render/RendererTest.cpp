/*
 * Checks what renderers have in common, using plain squares: which one lies on top, how colours
 * combine, the blur and charge effects, private materials, and when a renderer is drawn at all.
 * Tests that look at pixels place squares, call Frame() and read through WorldPixel. A change to a
 * renderer, its property block or its material shows in the next frame, so a test draws again
 * before it reads.
 */
#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"
#include "support/CaseName.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class RendererTest : public RenderTest {
  protected:
    // The square is centred on its object: at (5, 0) with the default half of 10 it covers world x
    // from -5 to 15.
    ShapeRenderer& Square(Color c, int order, Vec2 at = {}, float half = 10.0f) {
        Object& o = tw.Create("square");
        o.transform.localPosition = at;
        auto& r = o.AddComponent<ShapeRenderer>();
        r.AddRect({-half, -half, 2 * half, 2 * half}, c);
        r.sortingOrder = order;
        return r;
    }
};

TEST_F(RendererTest, HigherSortingOrderDrawsOnTop) {
    // Submitted in both orders: the sorting order wins, not the submission.
    Square(Color::Hex(0xFF0000), 5);
    // Overlaps the red square from x = -5 to 10, so x = 2 lies in both and x = 12 in blue alone.
    // Blue comes later but has the lower order, and must lie underneath.
    Square(Color::Hex(0x0000FF), 2, {5, 0});
    Frame();
    EXPECT_EQ(WorldPixel(2, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(12, 0), (Rgba8{0, 0, 255, 255}));
}

TEST_F(RendererTest, EqualOrderFallsBackToSubmissionOrder) {
    Square(Color::Hex(0x00FF00), 1);
    Square(Color::Hex(0xFF00FF), 1, {5, 0});
    Frame();
    // x = 2 lies in both squares, and with equal orders the later one covers the earlier.
    EXPECT_EQ(WorldPixel(2, 0), (Rgba8{255, 0, 255, 255}));
}

// The colour reaches a pixel from three places: own is given to the shape itself, color goes
// through SetTint, and override through the property block.
struct TintCase {
    const char* name;
    Color own;
    Color color;
    Color override;
    Rgba8 expected;
};

class TintTable : public RendererTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTable, ColourAndOverrideMultiply) {
    const TintCase& c = GetParam();
    auto& r = Square(c.own, 0);
    r.SetTint(c.color);
    MaterialPropertyBlock block;
    r.GetPropertyBlock(block);
    // The block is a local variable, so the override counts only once SetPropertyBlock hands it to
    // the renderer.
    block.SetColor("_Color", c.override);
    r.SetPropertyBlock(block);
    Frame();
    const Rgba8 p = WorldPixel(0, 0);
    // Half of 255 is 127.5 and may come out as 127 or 128, hence the tolerance of one. Alpha is
    // not compared.
    EXPECT_NEAR(p.r, c.expected.r, 1);
    EXPECT_NEAR(p.g, c.expected.g, 1);
    EXPECT_NEAR(p.b, c.expected.b, 1);
}

// In AllThreeMultiply each source halves a different channel: own the red, override the green,
// color the blue. Leaving out one of them would leave its channel at 255.
INSTANTIATE_TEST_SUITE_P(
    Table, TintTable,
    ::testing::Values(
        TintCase{"AllWhite", Color::White(), Color::White(), Color::White(), {255, 255, 255, 255}},
        TintCase{"TintAlone", Color::White(), {1, 0.5f, 0, 1}, Color::White(), {255, 128, 0, 255}},
        TintCase{"AllThreeMultiply", {0.5f, 1, 1, 1}, {1, 1, 0.5f, 1}, {1, 0.5f, 1, 1}, {128, 128, 128, 255}},
        // Half alpha over black halves the colour.
        TintCase{
            "HalfAlphaOverBlack", Color::White(), Color::White(), {1, 1, 1, 0.5f}, {128, 128, 128, 255}}),
    testing_support::CaseName());

TEST_F(RendererTest, FullyTransparentDrawsNothing) {
    auto& r = Square(Color::White(), 0);
    r.color = Color::White().WithAlpha(0.0f);
    Frame();
    // The count shows that the square is left out altogether, which a black pixel on a black
    // background could not.
    EXPECT_EQ(render->lastStats().triangles, 0);
}

TEST_F(RendererTest, BlurSmearsBeyondTheSilhouette) {
    auto& r = Square(Color::White(), 0, {}, 5.0f);
    Frame();
    // The square ends at x = 5, so x = 8 is 3 units outside. It has to be dark without blur for
    // the later reading to mean anything.
    EXPECT_EQ(Brightness(WorldPixel(8, 0)), 0);
    MaterialPropertyBlock block;
    block.SetFloat("_BlurAmount", 4.0f);
    r.SetPropertyBlock(block);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(8, 0)), 0) << "a faded copy reaches past the edge";
    EXPECT_LT(Brightness(WorldPixel(8, 0)), Brightness(WorldPixel(0, 0)));
    EXPECT_FLOAT_EQ(r.blurAmount(), 4.0f);
}

TEST_F(RendererTest, GetMaterialMakesAPrivateCopyOnce) {
    auto shared = std::make_shared<Material>();
    auto& a = Square(Color::White(), 0);
    auto& b = Square(Color::White(), 0);
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    Material& own = a.GetMaterial();
    // The second call must return the same object; a fresh copy each time would lose the settings
    // made on the first.
    EXPECT_EQ(&own, &a.GetMaterial());
    own.EnableKeyword("ENABLE_EFFECT");
    EXPECT_TRUE(a.HasOwnMaterial());
    EXPECT_FALSE(shared->IsKeywordEnabled("ENABLE_EFFECT"));
    EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(RendererTest, ChargeGlowBrightensTowardsGold) {
    auto& r = Square(Color::Hex(0x404040), 0);
    Frame();
    const Rgba8 plain = WorldPixel(0, 0);
    Material& m = r.GetMaterial();
    m.EnableKeyword("ENABLE_EFFECT");
    m.SetFloat("_ChargeProgress", 1.0f);
    m.SetFloat("_ColorMode", 0.0f);
    Frame();
    const Rgba8 charged = WorldPixel(0, 0);
    EXPECT_GT(Brightness(charged), Brightness(plain) + 100);
    EXPECT_GT(charged.r, charged.b + 60) << "gold: red and green over blue";
    // x = 10.5 lands on pixel 110, the first one past the square's right edge.
    EXPECT_GT(Brightness(WorldPixel(10.5f, 0)), 0) << "a halo just outside";

    m.SetFloat("_ChargeProgress", 0.0f);
    Frame();
    EXPECT_EQ(WorldPixel(0, 0), plain) << "no progress, no glow";
    // Progress goes back to 1 first, so that only the disabled keyword can account for the glow
    // being gone.
    m.SetFloat("_ChargeProgress", 1.0f);
    m.DisableKeyword("ENABLE_EFFECT");
    Frame();
    EXPECT_EQ(WorldPixel(0, 0), plain) << "the keyword switches the effect";
}

// Valid modes run from 0 to 3; -1 is taken as 0 and 7 as 3.
TEST(ChargeGlowColor, ModesAreClampedToTheFour) {
    EXPECT_EQ(ChargeGlowColor(-1), ChargeGlowColor(0));
    EXPECT_EQ(ChargeGlowColor(7), ChargeGlowColor(3));
    EXPECT_NE(ChargeGlowColor(1), ChargeGlowColor(2));
}

TEST_F(RendererTest, OnlyEnabledActiveRenderersDraw) {
    auto& r = Square(Color::White(), 0);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), 0);
    // The component and its object are switched off one at a time while the other stays on, so
    // each is shown to be enough to stop the drawing.
    r.SetEnabled(false);
    Frame();
    EXPECT_EQ(Brightness(WorldPixel(0, 0)), 0);
    r.SetEnabled(true);
    r.object().SetActive(false);
    Frame();
    EXPECT_EQ(Brightness(WorldPixel(0, 0)), 0);
    r.object().SetActive(true);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), 0);
}

TEST_F(RendererTest, RegistryForgetsDestroyedRenderers) {
    auto& r = Square(Color::White(), 0);
    const auto& enabled = Renderer::Enabled();
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), &r), enabled.end());
    r.object().Destroy();
    Frame();
    Frame();
    const auto& after = Renderer::Enabled();
    // The component may be gone by now, so r serves only for its address and nothing is read
    // through it.
    EXPECT_EQ(std::find(after.begin(), after.end(), &r), after.end());
    EXPECT_EQ(Brightness(WorldPixel(0, 0)), 0);
}

}  // namespace
}  // namespace platform
