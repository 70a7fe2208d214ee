/*
 * Checks that one bone's parts can be drawn into a sprite of their own, and that an object can be
 * kept on a bone of a figure that another object draws. Both halves use the same three-bone
 * fighter: the sprite tests read size, pivot and pixels, and the follower test compares the
 * object's world matrix with the bone's after a step.
 */
#include "platform/animation/BoneSprite.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/BoneFollower.h"
#include "platform/animation/FigureDef.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace {

using platform::Color;

// A hip with an arm, and a staff in the arm's hand: a bar from 2 units behind the grip to 8 ahead,
// with a red tip painted over its end.
std::shared_ptr<platform::FigureDef> Fighter() {
    auto def = std::make_shared<platform::FigureDef>();
    // Each bone names its parent by index, -1 for none, and the parts use the same indices, so
    // reordering this list means renumbering both. The staff's offset of 3 equals the arm's
    // length, which puts the grip at the arm's tip.
    def->bones = {{"hip", -1, 4.0f, 90.0f, {0.0f, 10.0f}},
                  {"arm", 0, 3.0f, -60.0f, {}},
                  {"staff", 1, 0.0f, 20.0f, {3.0f, 0.0f}}};
    def->parts = {{1, {{0, -1}, {3, -1}, {3, 1}, {0, 1}}, Color::Hex(0x202020), 0},
                  {2, {{-2, -0.5f}, {8, -0.5f}, {8, 0.5f}, {-2, 0.5f}}, Color::Hex(0xE3B341), 2},
                  {2, {{6, -0.5f}, {8, -0.5f}, {8, 0.5f}, {6, 0.5f}}, Color::Hex(0xFF0000), 3}};
    return def;
}

TEST(BoneSpriteTest, ThePictureIsTheBonesPartsWithItsJointAsThePivot) {
    const auto def = Fighter();
    const auto sprite = platform::MakeBoneSprite(*def, "staff", 4.0f);
    ASSERT_NE(sprite, nullptr);
    const platform::Texture& t = *sprite->texture;
    EXPECT_NEAR(sprite->WorldSize().x, 10.0f, 0.6f);
    EXPECT_NEAR(sprite->WorldSize().y, 1.0f, 0.6f);
    // The joint (2 units from the back end) is the pivot.
    EXPECT_NEAR(sprite->pivot.x * sprite->WorldSize().x, 2.0f + 0.25f, 0.3f);
    const int mid = t.height() / 2;
    // 30% of about 10 units is 3 from the back end, so 1 ahead of the grip and well short of the
    // red tip at 6.
    const Color grip = t.GetPixel(static_cast<int>(t.width() * 0.3f), mid);
    EXPECT_NEAR(grip.r, 0xE3 / 255.0f, 0.02f);
    EXPECT_NEAR(grip.a, 1.0f, 0.02f);
    const Color tip = t.GetPixel(t.width() - 3, mid);
    EXPECT_NEAR(tip.r, 1.0f, 0.02f) << "later parts paint over earlier ones";
    EXPECT_NEAR(tip.g, 0.0f, 0.02f);
    EXPECT_EQ(t.GetPixel(0, 0).a, 0.0f) << "outside the parts stays clear";
}

TEST(BoneSpriteTest, NoSuchBoneOrAnEmptyOneGivesNoPicture) {
    const auto def = Fighter();
    EXPECT_EQ(platform::MakeBoneSprite(*def, "glaive", 4.0f), nullptr);
    // No part is attached to bone 0, so the hip exists but has nothing to draw.
    EXPECT_EQ(platform::MakeBoneSprite(*def, "hip", 4.0f), nullptr);
}

class BoneFollowerTest : public platform::testing::WorldTest {};

TEST_F(BoneFollowerTest, TheObjectSitsOnTheBoneAsTheFigureDrawsIt) {
    platform::Object& fighter = world.CreateObject("fighter");
    fighter.transform.localPosition = {20.0f, 0.0f};
    // The negative x mirrors the fighter, so the match must hold for a flipped matrix and not only
    // for a plain turn.
    fighter.transform.localScale = {-1.5f, 1.5f};
    auto& figure = fighter.AddComponent<platform::FigureRenderer>(Fighter());
    platform::Object& weapon = fighter.CreateChild("weapon");
    auto& follower = weapon.AddComponent<platform::BoneFollower>();
    ASSERT_TRUE(follower.Follow(figure, "staff"));
    figure.figure.pose().SetAngle(1, 35.0f);
    Step();

    figure.figure.ComputeBones(fighter.transform.LocalToWorld());
    const platform::Matrix2D want = figure.figure.BoneWorld(2);
    const platform::Matrix2D got = weapon.transform.LocalToWorld();
    EXPECT_NEAR(got.tx, want.tx, 1e-3f);
    EXPECT_NEAR(got.ty, want.ty, 1e-3f);
    EXPECT_NEAR(got.a, want.a, 1e-4f);
    EXPECT_NEAR(got.b, want.b, 1e-4f);
    EXPECT_NEAR(got.c, want.c, 1e-4f);
    EXPECT_NEAR(got.d, want.d, 1e-4f);

    EXPECT_FALSE(follower.Follow(figure, "tail"));
    // A failed call leaves -1 rather than the bone followed before.
    EXPECT_EQ(follower.bone, -1);
}

}  // namespace
