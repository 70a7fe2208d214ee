/*
 * Checks Light2D by what it leaves on the frame. Each test places a light at the world's origin,
 * draws frames and compares the brightness of pixels at chosen distances, so most checks are about
 * order (brighter, dimmer, unchanged) and not exact colours. Settings changed between two frames
 * must show in the next one.
 */
#include "platform/render/Light2D.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/ShapeRenderer.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class Light2DTest : public RenderTest {
  protected:
    // Returns the component so that a test can change it between frames.
    Light2D& Light(float intensity, float radius = 30.0f) {
        auto& l = tw.Create("light").AddComponent<Light2D>();
        l.lightColor = Color::Hex(0xFFC060);
        l.radius = radius;
        l.intensity = intensity;
        return l;
    }
};

TEST_F(Light2DTest, CentreIsBrighterThanTheRim) {
    Light(1.0f);
    Frame();
    const int centre = Brightness(WorldPixel(0, 0));
    const int middle = Brightness(WorldPixel(15, 0));
    const int rim = Brightness(WorldPixel(28, 0));
    EXPECT_GT(centre, middle);
    EXPECT_GT(middle, rim);
    EXPECT_EQ(Brightness(WorldPixel(35, 0)), 0) << "nothing beyond the radius";
}

TEST_F(Light2DTest, ZeroIntensityDrawsNothing) {
    Light(0.0f);
    Frame();
    // Brightness alone could not tell an invisible light from one that is skipped; the triangle
    // count shows that nothing was submitted.
    EXPECT_EQ(render->lastStats().triangles, 0);
    EXPECT_EQ(Brightness(WorldPixel(0, 0)), 0);
}

TEST_F(Light2DTest, MoreIntensityIsBrighter) {
    auto& l = Light(0.5f);
    Frame();
    const int half = Brightness(WorldPixel(10, 0));
    l.intensity = 1.0f;
    Frame();
    const int full = Brightness(WorldPixel(10, 0));
    l.intensity = 2.5f;
    Frame();
    const int over = Brightness(WorldPixel(10, 0));
    EXPECT_LT(half, full);
    EXPECT_LT(full, over);
}

TEST_F(Light2DTest, ADimColourKeepsGrowingWithIntensityPastFour) {
    auto& l = Light(3.0f);
    // A colour this dim stays below full in each channel even at intensity 10 (0.6, 0.45, 0.15),
    // so growth is not hidden by clipping at white.
    l.lightColor = Color{0.06f, 0.045f, 0.015f};
    int shown[3] = {};
    const float intensities[3] = {3.0f, 6.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        l.intensity = intensities[i];
        Frame();
        shown[i] = Brightness(WorldPixel(0, 0));
    }
    EXPECT_LT(shown[0], shown[1]);
    EXPECT_LT(shown[1], shown[2]);
    // Ten times the colour: about 0.6 of full red at the centre, not white.
    const Rgba8 centre = WorldPixel(0, 0);
    // 0.06 * 10 * 255 = 153.
    EXPECT_NEAR(centre.r, 153, 20);
    EXPECT_LT(centre.b, centre.g);
}

TEST_F(Light2DTest, LightsAddToWhatIsBelow) {
    auto& ground = tw.Create("ground").AddComponent<ShapeRenderer>();
    ground.AddRect({-50, -50, 100, 100}, Color::Hex(0x202040));
    Frame();
    const int unlit = Brightness(WorldPixel(0, 0));
    Light(1.0f);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), unlit);
    // This point is on the ground, which reaches x 50, but outside the light's radius of 30.
    EXPECT_EQ(Brightness(WorldPixel(45, 0)), unlit);
}

}  // namespace
}  // namespace platform
