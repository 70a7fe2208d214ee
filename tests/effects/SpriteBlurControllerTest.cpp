/*
 * Follows a blur pulse that rises to its strength and falls back to zero within 0.2 seconds on all
 * of a fighter's sprites. The fixture puts one sprite on the fighter and one on an inactive child,
 * and the tests trigger the pulse and read the blur amounts as frames pass. Further tests disturb
 * a running pulse with a second trigger, with StopBlur and by switching the fighter off.
 */
#include "effects/SpriteBlurController.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

namespace mat = platform::material;
using platform::Object;
using platform::SpriteRenderer;

// The warning logged for a trigger during a pulse. The test searches the log for this text, so it
// must match the controller's wording.
constexpr const char* kBusy = "SpriteBlurController：已经在执行模糊中，本次调用忽略";

class SpriteBlurControllerTest : public platform::testing::WorldTest {
  protected:
    SpriteRenderer* body = nullptr;
    SpriteRenderer* sleeve = nullptr;  // on an inactive child
    SpriteBlurController* blur = nullptr;

    void SetUp() override {
        Object& fighter = world.CreateObject("fighter");
        body = &fighter.AddComponent<SpriteRenderer>();
        Object& child = fighter.CreateChild("sleeve");
        sleeve = &child.AddComponent<SpriteRenderer>();
        // Shares the child with a sprite, to show that the search takes sprite renderers only.
        child.AddComponent<platform::ParticleSystem>();
        child.SetActive(false);
        // An override set elsewhere that the pulse must keep.
        platform::MaterialPropertyBlock tint;
        tint.SetColor(mat::kColor, platform::Color(1.0f, 0.5f, 0.5f, 1.0f));
        body->SetPropertyBlock(tint);
        blur = &fighter.AddComponent<SpriteBlurController>();
        blur->blurStrength = 2.0f;
        Step();
    }
};

TEST_F(SpriteBlurControllerTest, ItTakesTheCharactersSpritesInactiveOnesIncluded) {
    ASSERT_EQ(blur->childSprites.size(), 2u) << "the particles are not the character's sprites";
    EXPECT_EQ(blur->childSprites[0].Get(), body);
    EXPECT_EQ(blur->childSprites[1].Get(), sleeve);
    EXPECT_EQ(blur->propertyBlocks.size(), 2u);
}

TEST_F(SpriteBlurControllerTest, APulseRisesToTheStrengthAndFallsToZeroInTwoTenths) {
    blur->TriggerBlur();
    EXPECT_TRUE(blur->isBlurring);
    // The blur climbs by 2.0 in 0.1 seconds, so it is about 1.0 here and 1.9 at 0.095. On the way
    // down it is about 1.1 at 0.145, and the pulse is over at 0.205.
    StepSeconds(0.05);
    EXPECT_NEAR(body->blurAmount(), 1.0f, 0.1f);
    StepSeconds(0.045);
    EXPECT_NEAR(body->blurAmount(), 2.0f, 0.12f) << "the peak";
    EXPECT_NEAR(sleeve->blurAmount(), body->blurAmount(), 1e-6f);
    StepSeconds(0.05);
    EXPECT_NEAR(body->blurAmount(), 1.0f, 0.15f);
    StepSeconds(0.06);
    EXPECT_EQ(body->blurAmount(), 0.0f);
    EXPECT_FALSE(blur->isBlurring);
    EXPECT_EQ(body->overrideColor().g, 0.5f) << "other overrides stay";
}

TEST_F(SpriteBlurControllerTest, ASecondCallDuringAPulseIsIgnoredWithOneWarning) {
    blur->TriggerBlur();
    StepSeconds(0.1);
    blur->TriggerBlur();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, kBusy));
    // Ends 0.21 seconds after the first trigger. Had the second call restarted the pulse, it would
    // run until 0.3 and still be blurring here.
    StepSeconds(0.11);
    EXPECT_FALSE(blur->isBlurring) << "the pulse was not stretched";
    EXPECT_EQ(body->blurAmount(), 0.0f);
    blur->TriggerBlur();
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1) << "a new pulse after the end is welcome";
}

TEST_F(SpriteBlurControllerTest, StopBlurClearsAtOnceWhileARunningPulseGoesOn) {
    blur->TriggerBlur();
    StepSeconds(0.05);
    blur->StopBlur();
    EXPECT_EQ(body->blurAmount(), 0.0f);
    EXPECT_FALSE(blur->isBlurring);
    // The pulse itself was not cancelled, so its next frame writes its own level over the zero.
    Step();
    EXPECT_GT(body->blurAmount(), 0.0f);
}

TEST_F(SpriteBlurControllerTest, AFighterSwitchedOffMidPulseIsLeftSharp) {
    blur->TriggerBlur();
    StepSeconds(0.1);
    // Near the peak, and checked without a step: the sprites must be cleared within the switching
    // off itself.
    blur->object().SetActive(false);
    EXPECT_EQ(body->blurAmount(), 0.0f);
    EXPECT_FALSE(blur->isBlurring);
}

}  // namespace
