/*
 * Checks that ReadWorldPose splits a child's world transform into a position, a rotation and a
 * scale that rebuild it. Each chain sets up a parent and a child, copies the child's pose to an
 * object with no parent, and compares the two matrices.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "support/TestWorld.h"

namespace {

struct Chain {
    const char* name;
    // Both parts have the same size in each chain. A turned child under an uneven scale would be
    // sheared, and no position, rotation and scale can express that.
    platform::Vec2 parentScale;
    float parentTurn, childTurn;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from WorldTest.
class WorldPoseTest : public platform::testing::WorldTest, public ::testing::WithParamInterface<Chain> {};

// An object given the pose at the top level is drawn exactly where the original is.
TEST_P(WorldPoseTest, APoseCopiedToTheTopLevelLandsOnTheOriginal) {
    const Chain& c = GetParam();
    platform::Object& parent = world.CreateObject("parent");
    parent.transform.localPosition = {40.0f, 5.0f};
    parent.transform.localScale = c.parentScale;
    parent.transform.localRotation = c.parentTurn;
    platform::Object& child = parent.CreateChild("child");
    child.transform.localPosition = {3.0f, 12.0f};
    child.transform.localRotation = c.childTurn;

    const platform::WorldPose pose = child.transform.ReadWorldPose();
    platform::Object& copy = world.CreateObject("copy");
    copy.transform.localPosition = pose.position;
    copy.transform.localRotation = pose.rotation;
    copy.transform.localScale = pose.scale;
    const platform::Matrix2D want = child.transform.LocalToWorld();
    const platform::Matrix2D got = copy.transform.LocalToWorld();
    EXPECT_NEAR(got.a, want.a, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.c, want.c, 1e-4f);
    EXPECT_NEAR(got.d, want.d, 1e-4f);
    EXPECT_NEAR(got.tx, want.tx, 1e-3f);
    EXPECT_NEAR(got.ty, want.ty, 1e-3f);
    // The matrices cannot tell this: flipping x equals flipping y and turning by 180 degrees. The
    // check pins the flip to x.
    EXPECT_EQ(pose.scale.x < 0.0f, c.parentScale.x < 0.0f) << "a mirror stays a mirror";
}

INSTANTIATE_TEST_SUITE_P(Chains, WorldPoseTest,
                         ::testing::Values(Chain{"plain", {1.0f, 1.0f}, 0.0f, 30.0f},
                                           Chain{"mirrored", {-1.5f, 1.5f}, 0.0f, 30.0f},
                                           Chain{"mirroredAndTurned", {-1.0f, 1.0f}, 20.0f, -70.0f},
                                           Chain{"scaledAndTurned", {2.0f, 2.0f}, -45.0f, 100.0f}),
                         [](const ::testing::TestParamInfo<Chain>& info) {
                             // GoogleTest builds test names from this, so the chains are named
                             // without spaces or signs.
                             return std::string(info.param.name);
                         });

}  // namespace
