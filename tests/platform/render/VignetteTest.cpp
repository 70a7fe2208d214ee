/*
 * Checks the vignette in two ways: by drawing it over a white sheet and reading pixels near the
 * corners and the centre, and by calling Darkening directly with a position and an aspect ratio.
 * Positions for Darkening run from 0 to 1, with (0.5, 0.5) as the centre.
 */
#include "platform/render/Vignette.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"
#include "support/CaseName.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class VignetteTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto& paper = tw.Create("paper").AddComponent<ShapeRenderer>();
        // The sheet is twice as wide and high as the 200 by 100 view, so it fills the whole frame
        // and whatever is darker than white comes from the vignette.
        paper.AddRect({-200, -100, 400, 200}, Color::White());
        vignette = &tw.Create("volume").AddComponent<Vignette>();
    }
    Vignette* vignette = nullptr;
};

TEST_F(VignetteTest, DarkensCornersNotCentre) {
    vignette->intensity = 0.35f;
    Frame();
    // Brightness adds up the three channels, so white is 3 * 255 = 765; the centre may lose at
    // most 5 a channel on average.
    EXPECT_GE(Brightness(render->ReadPixel(100, 50)), 3 * 250);
    EXPECT_LT(Brightness(render->ReadPixel(1, 1)), 3 * 200);
    EXPECT_LT(Brightness(render->ReadPixel(198, 98)), 3 * 200);
    EXPECT_LT(Brightness(render->ReadPixel(1, 1)), Brightness(render->ReadPixel(50, 25)));
}

TEST_F(VignetteTest, ZeroIntensityLeavesTheFrameAlone) {
    vignette->intensity = 0.0f;
    Frame();
    EXPECT_EQ(Brightness(render->ReadPixel(1, 1)), 3 * 255);
}

TEST_F(VignetteTest, ColourTintsTheEdges) {
    vignette->intensity = 0.6f;
    vignette->vignetteColor = Color::Hex(0xFF0000);
    Frame();
    const Rgba8 corner = render->ReadPixel(1, 1);
    // Red stays full because the tint removes only the channels its colour lacks; on white paper,
    // green and blue drop.
    EXPECT_EQ(corner.r, 255);
    EXPECT_LT(corner.g, 150);
}

TEST_F(VignetteTest, RoundedReachesFurtherAlongTheLongSide) {
    const float aspect = 2.0f;
    vignette->intensity = 0.3f;
    // The probe is near the left edge at mid height, on the long axis of a frame twice as wide as
    // it is high. That is where the rounded shape must darken more, while the centre stays at
    // zero.
    const float square = vignette->Darkening({0.05f, 0.5f}, aspect);
    vignette->rounded = true;
    const float round = vignette->Darkening({0.05f, 0.5f}, aspect);
    EXPECT_GT(round, square);
    EXPECT_FLOAT_EQ(vignette->Darkening({0.5f, 0.5f}, aspect), 0.0f);
}

struct DarkeningCase {
    const char* name;
    float intensity;
    Vec2 uv;
    // Both bounds are inclusive; equal bounds demand that exact value.
    float lo, hi;
};

class DarkeningTable : public ::testing::TestWithParam<DarkeningCase> {};

TEST_P(DarkeningTable, Falloff) {
    const DarkeningCase& c = GetParam();
    // Darkening depends only on the settings and its arguments, so the component is used here
    // without an object or a frame.
    Vignette v;
    v.intensity = c.intensity;
    const float d = v.Darkening(c.uv, 16.0f / 9.0f);
    EXPECT_GE(d, c.lo);
    EXPECT_LE(d, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DarkeningTable,
    ::testing::Values(DarkeningCase{"OffLeavesTheCorner", 0.0f, {0, 0}, 0, 0},
                      DarkeningCase{"CentreStaysClear", 0.3f, {0.5f, 0.5f}, 0, 0},
                      DarkeningCase{"CornerAtLowIntensity", 0.3f, {0, 0}, 0.3f, 0.5f},
                      DarkeningCase{"CornerAtFullIntensity", 1.0f, {0, 0}, 1, 1},
                      DarkeningCase{"NearTheCentreAtFullIntensity", 1.0f, {0.5f, 0.45f}, 0.0f, 0.05f}),
    testing_support::CaseName());

}  // namespace
}  // namespace platform
