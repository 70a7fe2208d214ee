/*
 * Checks that SolidStone turns a fighter's sprites black while it is on and fades them back to
 * normal over a tenth of a scaled second. SetUp builds a fighter with two visible sprites, a light
 * and an inactive sprite, then runs a frame so that the component collects its renderers. The
 * tests switch the effect on and off, step time and read the colour override of each renderer.
 */
#include "player/SolidStone.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace combat_test {
namespace {

class SolidStoneTest : public platform::testing::WorldTest {
  protected:
    platform::SpriteRenderer* body = nullptr;
    platform::SpriteRenderer* arm = nullptr;
    platform::SpriteRenderer* hidden = nullptr;
    platform::Light2D* glow = nullptr;
    SolidStone* stone = nullptr;

    void SetUp() override {
        platform::Object& fighter = world.Instantiate(
            [&](platform::Object& o) {
                body = &o.AddComponent<platform::SpriteRenderer>();
                arm = &o.CreateChild("arm").AddComponent<platform::SpriteRenderer>();
                glow = &o.CreateChild("glow").AddComponent<platform::Light2D>();
                platform::Object& off = o.CreateChild("off");
                hidden = &off.AddComponent<platform::SpriteRenderer>();
                // An inactive child must be left out of the collected renderers and keep its
                // colour.
                off.SetActive(false);
                platform::MaterialPropertyBlock blur;
                blur.SetFloat(platform::material::kBlurAmount, 0.4f);
                // Set before the component is added, so that its stored block for the arm starts
                // with the blur and writing the colour does not wipe it.
                arm->SetPropertyBlock(blur);
                stone = &o.AddComponent<SolidStone>();
            },
            nullptr, "fighter");
        (void)fighter;
        Step();
    }

    // One channel is enough to read, as the tests expect shades of gray.
    static float Gray(const platform::Renderer* r) { return r->overrideColor().r; }
};

TEST_F(SolidStoneTest, FindsTheSpritesOfTheActiveFighter) {
    ASSERT_EQ(stone->characterRenderers.size(), 2u);
    EXPECT_EQ(stone->characterRenderers[0].Get(), body);
    EXPECT_EQ(stone->characterRenderers[1].Get(), arm);
    EXPECT_EQ(stone->propBlocks.size(), 2u);
    EXPECT_EQ(stone->currentGrayValues.size(), 2u);
    EXPECT_FLOAT_EQ(stone->propBlocks[1].GetFloat(platform::material::kBlurAmount), 0.4f);
}

TEST_F(SolidStoneTest, DarkensEveryFrameWhileOn) {
    stone->StartChange();
    Step();
    EXPECT_FLOAT_EQ(Gray(body), 0.0f);
    EXPECT_FLOAT_EQ(Gray(arm), 0.0f);
    EXPECT_FLOAT_EQ(arm->overrideColor().a, 1.0f);
    EXPECT_FLOAT_EQ(arm->blurAmount(), 0.4f);  // other overrides stay
    EXPECT_FLOAT_EQ(Gray(glow), 1.0f);
    EXPECT_FLOAT_EQ(Gray(hidden), 1.0f);

    // An empty block removes the black override, so the next frame has to write it again;
    // darkening once in StartChange would fail here.
    platform::MaterialPropertyBlock white;
    body->SetPropertyBlock(white);  // something else paints over it
    Step();
    EXPECT_FLOAT_EQ(Gray(body), 0.0f);
}

TEST_F(SolidStoneTest, FadesBackOverATenthOfAScaledSecond) {
    stone->StartChange();
    Step(3);
    stone->EndChange();
    EXPECT_FALSE(stone->changeColor);
    StepSeconds(0.05);
    // Half of the fade has passed, and the wide bounds leave room for whole-frame steps.
    EXPECT_GT(Gray(body), 0.3f);
    EXPECT_LT(Gray(body), 0.8f);
    EXPECT_FLOAT_EQ(Gray(body), Gray(arm));
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(Gray(body), 1.0f);
    EXPECT_FLOAT_EQ(Gray(arm), 1.0f);
    EXPECT_FLOAT_EQ(arm->blurAmount(), 0.4f);
}

TEST_F(SolidStoneTest, FadeIsStretchedBySlowMotion) {
    stone->StartChange();
    Step();
    platform::Time::timeScale = 0.5f;
    stone->EndChange();
    // At half speed 0.15 seconds is 0.075 scaled, short of the 0.1 needed; 0.06 more makes 0.105
    // and ends the fade.
    StepSeconds(0.15);
    EXPECT_LT(Gray(body), 1.0f);
    StepSeconds(0.06);
    EXPECT_FLOAT_EQ(Gray(body), 1.0f);
}

TEST_F(SolidStoneTest, FadeStartsFromTheColourReached) {
    platform::MaterialPropertyBlock half;
    half.SetColor(platform::material::kColor, platform::Color(0.6f, 0.6f, 0.6f, 1.0f));
    body->SetPropertyBlock(half);
    stone->EndChange();
    // The fade must pick up the 0.6 already on the sprite; starting from black would show a lower
    // value here.
    EXPECT_GE(Gray(body), 0.6f);
    StepSeconds(0.04);
    EXPECT_GT(Gray(body), 0.6f);
    EXPECT_LT(Gray(body), 1.0f);
}

TEST_F(SolidStoneTest, ClearingTheFlagDirectlyStillFadesBack) {
    stone->StartChange();
    Step(2);
    // Bypasses EndChange, so the component has to notice the cleared flag by itself in a later
    // frame.
    stone->changeColor = false;
    StepSeconds(0.12);
    EXPECT_FLOAT_EQ(Gray(body), 1.0f);
}

TEST_F(SolidStoneTest, RepeatedEndChangeStillEndsNormal) {
    stone->StartChange();
    Step(2);
    for (int i = 0; i < 10; ++i) {
        stone->EndChange();
        Step();
    }
    // Counted from the last call, this outlasts a full fade even if every EndChange starts it
    // afresh.
    StepSeconds(0.11);
    EXPECT_FLOAT_EQ(Gray(body), 1.0f);
    EXPECT_FLOAT_EQ(Gray(arm), 1.0f);
}

}  // namespace
}  // namespace combat_test
