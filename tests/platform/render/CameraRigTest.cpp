/*
 * Checks how a CameraRig places the camera: target plus offset, then damping, then the confiner
 * box. World tests set up a rig, step the world and read camera() for the final view or
 * desiredPosition() for the place before confinement. ConfineView is also tested alone through a
 * table, and a render test follows the result through to pixels.
 */
#include "platform/render/CameraRig.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/ShapeRenderer.h"
#include "support/CaseName.h"

namespace platform {
namespace {

using testing::RenderTest;
using testing::WorldTest;

class CameraRigTest : public WorldTest {};

TEST_F(CameraRigTest, FollowsTargetPlusOffset) {
    Object& target = tw.Create("player");
    target.transform.localPosition = {30, 4};
    auto& rig = tw.Create("rig").AddComponent<CameraRig>();
    rig.followTarget = &target;
    rig.followOffset = {-5, 12};
    Step();
    EXPECT_FLOAT_EQ(rig.camera().position.x, 25.0f);
    EXPECT_FLOAT_EQ(rig.camera().position.y, 16.0f);
}

TEST_F(CameraRigTest, DampingGlidesTowardsTheTargetOnScaledTime) {
    Object& target = tw.Create("player");
    auto& rig = tw.Create("rig").AddComponent<CameraRig>();
    rig.followTarget = &target;
    rig.damping = {0.2f, 0.2f};
    // Without this step the jump below would itself be the first update, and the camera would land
    // on the target with no glide to measure.
    Step();  // the first update snaps
    target.transform.localPosition = {100, 0};
    // One time constant covers 1 - e^-1 of the 100 units, about 63; the wide bounds leave room for
    // stepping in whole frames.
    StepSeconds(0.2);
    const float afterOneTimeConstant = rig.camera().position.x;
    EXPECT_GT(afterOneTimeConstant, 55.0f);
    EXPECT_LT(afterOneTimeConstant, 70.0f);  // 1 - e^-1 = 63%
    Time::timeScale = 0.0f;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(rig.camera().position.x, afterOneTimeConstant) << "a paused game holds the camera";
    Time::timeScale = 1.0f;
    // Fifteen time constants leave 37 * e^-15 of the distance, far below the 0.01 tolerance.
    StepSeconds(3.0);
    EXPECT_NEAR(rig.camera().position.x, 100.0f, 0.01f);
}

TEST_F(CameraRigTest, WithoutTargetFollowsItsOwnObject) {
    Object& o = tw.Create("rig");
    o.transform.localPosition = {7, -3};
    auto& rig = o.AddComponent<CameraRig>();
    Step();
    EXPECT_FLOAT_EQ(rig.camera().position.x, 7.0f);
    EXPECT_FLOAT_EQ(rig.camera().position.y, -3.0f);
}

struct ConfineCase {
    const char* name;
    Vec2 desired;
    float size;
    float aspect;
    Rect bounds;
    Vec2 expected;
};

// Each row gives a wanted centre, the view's half height and aspect, and the box; expected is the
// centre after confinement.
class ConfinerTable : public ::testing::TestWithParam<ConfineCase> {};

TEST_P(ConfinerTable, KeepsTheViewInsideTheBox) {
    const ConfineCase& c = GetParam();
    const Vec2 p = ConfineView(c.desired, c.size, c.aspect, c.bounds);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
}

// The arena box: x -160..160, y -10..110; a view of size 50 at aspect 2 is 200 x 100.
constexpr Rect kArena{-160, -10, 320, 120};
// The centre must stay half a view away from each wall: x within -160 + 100 to 160 - 100, so
// -60..60, and y within -10 + 50 to 110 - 50, so 40..60. An axis on which the view is larger than
// the box has no such range and takes the box's middle instead. Size 70 makes a 280 x 140 view: y
// goes to 50, while x still fits and is clamped to 160 - 140 = 20.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfinerTable,
    ::testing::Values(ConfineCase{"Inside", {0, 50}, 50, 2, kArena, {0, 50}},
                      ConfineCase{"LeftWall", {-150, 50}, 50, 2, kArena, {-60, 50}},
                      ConfineCase{"RightWall", {150, 50}, 50, 2, kArena, {60, 50}},
                      ConfineCase{"Floor", {0, -30}, 50, 2, kArena, {0, 40}},
                      ConfineCase{"Ceiling", {0, 90}, 50, 2, kArena, {0, 60}},
                      ConfineCase{"TooTallIsCentredInY", {100, 0}, 70, 2, kArena, {20, 50}},
                      ConfineCase{"TooWideIsCentredInX", {100, 50}, 50, 4, kArena, {0, 50}}),
    testing_support::CaseName());

TEST_F(CameraRigTest, ConfinerAppliesToTheRigsView) {
    auto& rig = tw.Create("rig").AddComponent<CameraRig>();
    // No target is set, so the offset is added to the rig's own position, and the wanted x of -150
    // lies beyond the -60 limit.
    rig.followOffset = {-150, 50};
    rig.orthographicSize = 50;
    rig.aspect = 2.0f;
    rig.SetConfiner(kArena);
    Step();
    EXPECT_FLOAT_EQ(rig.camera().position.x, -60.0f);
    EXPECT_FLOAT_EQ(rig.desiredPosition().x, -150.0f);
    // No Step follows: lifting the confiner must show in camera() at once.
    rig.ClearConfiner();
    EXPECT_FLOAT_EQ(rig.camera().position.x, -150.0f);
}

TEST_F(CameraRigTest, ActiveRigIsTheLatestEnabled) {
    auto& first = tw.Create("a").AddComponent<CameraRig>();
    auto& second = tw.Create("b").AddComponent<CameraRig>();
    EXPECT_EQ(CameraRig::Active(world), &second);
    second.SetEnabled(false);
    EXPECT_EQ(CameraRig::Active(world), &first);
    // The second rig is still disabled, so once the first is gone no rig is left to be active. The
    // Step comes before the check so that the destruction has been carried out.
    first.object().Destroy();
    Step();
    EXPECT_EQ(CameraRig::Active(world), nullptr);
}

class CameraRigRenderTest : public RenderTest {};

TEST_F(CameraRigRenderTest, TheFrameIsSeenThroughTheRig) {
    auto& rig = tw.Create("rig").AddComponent<CameraRig>();
    rig.followOffset = {40, 0};
    rig.orthographicSize = 50;
    auto& box = tw.Create("box").AddComponent<ShapeRenderer>();
    box.AddRect({35, -5, 10, 10}, Color::White());
    Frame();
    EXPECT_FLOAT_EQ(render->lastCamera().position.x, 40.0f);
    EXPECT_FLOAT_EQ(rig.aspect, 2.0f) << "the render system tells the rig the frame's shape";
    // At size 50 the 100 pixel high frame shows one unit per pixel. The rig looks at x 40, the
    // middle of the box's 35..45, so the box lands on pixel 100; pixel 60 is world x 0 and stays
    // background.
    EXPECT_EQ(render->ReadPixel(100, 50), (Rgba8{255, 255, 255, 255})) << "the box is at the centre";
    EXPECT_EQ(render->ReadPixel(60, 50), (Rgba8{0, 0, 0, 255}));
}

}  // namespace
}  // namespace platform
