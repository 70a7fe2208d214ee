/*
 * Poses a two-bone skeleton, computes its bones under a world matrix and checks joints, tips and
 * the triangles drawn from them. Bone positions come from ComputeBones, so the tests call it after
 * choosing a pose and before reading joints or drawing. The expected numbers follow from one
 * skeleton shared by the tests.
 */
#include "platform/animation/Figure.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

// A hip standing 10 up and pointing up, an arm on its tip pointing right.
std::shared_ptr<FigureDef> Skeleton() {
    // Bone angles are relative to the parent: the hip's 90 and the arm's -90 add up to 0, so the
    // arm points right. Its joint lies 10 along the hip, which is the hip's tip at (0, 20).
    auto def = std::make_shared<FigureDef>();
    def->bones.push_back({"hip", -1, 10.0f, 90.0f, {0.0f, 10.0f}});
    def->bones.push_back({"arm", 0, 5.0f, -90.0f, {10.0f, 0.0f}});
    def->parts.push_back({1, {{0, -1}, {5, -1}, {5, 1}, {0, 1}}, Color(0.5f, 0.5f, 0.5f, 1.0f), 0});
    def->parts.push_back({0, {{0, 0}, {1, 0}, {0, 1}}, Color::White(), 3});
    FigurePose raise = def->MakePose();
    // Pose angles add to the rest angles: -90 + 90 leaves the arm in line with the hip.
    raise.SetAngle(1, 90.0f);
    raise.SetRoot({0.0f, -2.0f});
    def->poseNames.push_back("raise");
    def->poses.push_back(raise);
    return def;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(FigureTest, RestPoseChainsTheBones) {
    Figure figure(Skeleton());
    figure.ComputeBones(Matrix2D{});
    ExpectNear(figure.BoneJoint(0), {0, 10});
    ExpectNear(figure.BoneTip(0), {0, 20});
    ExpectNear(figure.BoneJoint(1), {0, 20});
    ExpectNear(figure.BoneTip(1), {5, 20});
}

TEST(FigureTest, APoseTurnsBonesAndMovesTheRoot) {
    Figure figure(Skeleton());
    ASSERT_TRUE(figure.SetNamedPose("raise"));
    // A name that is not found is refused, and the pose set before it stays, as the positions
    // below show.
    EXPECT_FALSE(figure.SetNamedPose("missing"));
    figure.ComputeBones(Matrix2D{});
    ExpectNear(figure.BoneJoint(0), {0, 8});
    // The root drops by 2, so the hip runs from 8 to 18 and the arm adds 5.
    ExpectNear(figure.BoneTip(1), {0, 23});  // the arm now points up along the hip
}

TEST(FigureTest, NegativeHorizontalScaleMirrors) {
    Figure figure(Skeleton());
    figure.ComputeBones(Matrix2D::TRS({100, 0}, 0.0f, {-1, 1}));
    ExpectNear(figure.BoneJoint(0), {100, 10});
    ExpectNear(figure.BoneTip(1), {95, 20});
    // Size and mirroring combine: x is 100 - 2 × 5 and y is 2 × 20.
    figure.ComputeBones(Matrix2D::TRS({100, 0}, 0.0f, {-2, 2}));
    ExpectNear(figure.BoneTip(1), {90, 40});
}

TEST(FigureTest, BlendingTwoPosesIsLinearPerChannel) {
    auto def = Skeleton();
    FigurePose a = def->MakePose();
    a.SetAngle(0, 10.0f);
    FigurePose b = def->MakePose();
    b.SetAngle(1, 40.0f);
    b.SetRoot({4.0f, 0.0f});
    FigurePose out = def->MakePose();
    // At 0.25 the result is three quarters a and one quarter b: 10 × 0.75 = 7.5 for the hip, 40 ×
    // 0.25 = 10 for the arm.
    BlendPoses(a, b, 0.25f, out);
    EXPECT_FLOAT_EQ(out.angle(0), 7.5f);
    EXPECT_FLOAT_EQ(out.angle(1), 10.0f);
    EXPECT_FLOAT_EQ(out.root().x, 1.0f);
    // A channel set in just one of the two poses still counts as posed in the blend.
    EXPECT_EQ(out.posed, (std::vector<std::uint8_t>{1, 1, 1, 1}));
}

TEST(FigureTest, DrawsFansInSortingGroupsWithTheTint) {
    Figure figure(Skeleton());
    figure.ComputeBones(Matrix2D{});
    DrawList list;
    DrawPass pass;
    pass.tint = Color(1.0f, 0.5f, 1.0f, 0.5f);
    pass.offset = {1.0f, 0.0f};
    figure.Draw(list, 10, pass);
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].sortingOrder, 10);
    EXPECT_EQ(list.batches()[0].vertexCount, 6u);  // the arm's quad
    EXPECT_EQ(list.batches()[1].sortingOrder, 13);
    EXPECT_EQ(list.batches()[1].vertexCount, 3u);
    const Vertex& first = list.vertices()[0];
    ExpectNear(first.position, {1, 19});  // arm point (0, -1) → (0, 19), then the pass offset
    // Part colour times tint: 0.5 × 0.5 for green, while alpha is 1 × 0.5.
    EXPECT_FLOAT_EQ(first.color.g, 0.25f);
    EXPECT_FLOAT_EQ(first.color.a, 0.5f);
}

TEST(FigureTest, DrawingAgainDoesNotGrowBeyondTheFirstFrame) {
    Figure figure(Skeleton());
    DrawList list;
    figure.ComputeBones(Matrix2D{});
    figure.Draw(list, 0, DrawPass{});
    // Taken after one full frame, so later growth would mean an allocation per frame.
    const std::size_t capacity = list.vertices().capacity();
    for (int i = 0; i < 10; ++i) {
        list.Clear();
        figure.ComputeBones(Matrix2D::TRS({static_cast<float>(i), 0}, 0.0f, {1, 1}));
        figure.Draw(list, 0, DrawPass{});
    }
    EXPECT_EQ(list.vertices().capacity(), capacity);
    // Six vertices for the quad and three for the triangle; more would mean Clear had left old
    // ones behind.
    EXPECT_EQ(list.vertices().size(), 9u);
}

}  // namespace
}  // namespace platform
