#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "support/CaseName.h"

namespace platform {
namespace {

struct MappingCase {
    const char* name;
    Vec2 cameraPosition;
    float size;
    Vec2 frame;
    Vec2 world;
    Vec2 screen;
};

class CameraMapping : public ::testing::TestWithParam<MappingCase> {};

TEST_P(CameraMapping, WorldToScreenAndBack) {
    const MappingCase& c = GetParam();
    Camera cam{c.cameraPosition, c.size};
    const Vec2 s = cam.WorldToScreen(c.world, c.frame);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    const Vec2 w = cam.ScreenToWorld(c.screen, c.frame);
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Table, CameraMapping,
                         ::testing::Values(
                             // The centre of the view is the centre of the frame.
                             MappingCase{"Centre", {0, 0}, 55, {1280, 720}, {0, 0}, {640, 360}},
                             // The top edge is orthographicSize above the camera; y grows down on screen.
                             MappingCase{"TopEdge", {0, 0}, 55, {1280, 720}, {0, 55}, {640, 0}},
                             MappingCase{"BottomEdge", {0, 0}, 55, {1280, 720}, {0, -55}, {640, 720}},
                             // Width follows the aspect: 55 * 16/9 units to each side.
                             MappingCase{
                                 "LeftEdge", {0, 0}, 55, {1280, 720}, {-55.0f * 16.0f / 9.0f, 0}, {0, 360}},
                             // A moved camera shifts everything the other way.
                             MappingCase{"MovedCameraCentre", {10, 5}, 50, {200, 100}, {10, 5}, {100, 50}},
                             MappingCase{"MovedCameraOrigin", {10, 5}, 50, {200, 100}, {0, 0}, {90, 55}},
                             // Zooming in (smaller size) spreads the same world distance over more pixels.
                             MappingCase{"ZoomedIn", {0, 0}, 25, {200, 100}, {10, 10}, {120, 30}}),
                         testing_support::CaseName());

TEST(Camera, ViewRectMatchesSizeAndAspect) {
    Camera cam{{4, 2}, 10};
    const Rect r = cam.ViewRect(2.0f);
    EXPECT_FLOAT_EQ(r.x, -16.0f);
    EXPECT_FLOAT_EQ(r.y, -8.0f);
    EXPECT_FLOAT_EQ(r.width, 40.0f);
    EXPECT_FLOAT_EQ(r.height, 20.0f);
}

TEST(Camera, DegenerateSizeStaysFinite) {
    Camera cam{{0, 0}, 0.0f};
    const Vec2 s = cam.WorldToScreen({1, 1}, {100, 100});
    EXPECT_TRUE(std::isfinite(s.x));
    EXPECT_TRUE(std::isfinite(s.y));
}

}  // namespace
}  // namespace platform
