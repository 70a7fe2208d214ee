/*
 * Checks that the controller gives its sprite a material of its own and runs a glow on it over
 * time. SetUp starts two renderers on one shared material and hands the first to the controller
 * before a frame runs, so the swap is done when a test begins. Tests then call QuickCharge or
 * EndCharge, step the clock and read the progress value and the effect keyword back from
 * weaponMat.
 */
#include "player/WeaponEffectController.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRenderer.h"
#include "support/TestWorld.h"

namespace {

namespace mat = platform::material;

class WeaponEffectControllerTest : public platform::testing::WorldTest {
  protected:
    platform::ShapeRenderer* staff = nullptr;
    platform::ShapeRenderer* other = nullptr;
    WeaponEffectController* glow = nullptr;

    void SetUp() override {
        auto shared = std::make_shared<platform::Material>();
        platform::Object& o = world.CreateObject("staff");
        staff = &o.AddComponent<platform::ShapeRenderer>();
        staff->SetSharedMaterial(shared);
        // This second renderer stays on the shared material, so a glow that leaked out of the
        // staff's own copy would show here.
        other = &world.CreateObject("other").AddComponent<platform::ShapeRenderer>();
        other->SetSharedMaterial(shared);
        glow = &o.AddComponent<WeaponEffectController>();
        glow->weaponSprite = staff;
        Step();
    }
    float ProgressValue() const { return glow->weaponMat->GetFloat(mat::kChargeProgress); }
    bool On() const { return glow->weaponMat->IsKeywordEnabled(mat::kEnableEffect); }
};

TEST_F(WeaponEffectControllerTest, TheStaffGetsItsOwnMaterialWithTheEffectOff) {
    ASSERT_NE(glow->weaponMat, nullptr);
    EXPECT_EQ(staff->sharedMaterial(), glow->weaponMat);
    EXPECT_NE(other->sharedMaterial(), glow->weaponMat);
    EXPECT_FALSE(On());
    EXPECT_EQ(ProgressValue(), 0.0f);
}

TEST_F(WeaponEffectControllerTest, ColourModesAreClamped) {
    // Modes are held to 0 through 3: 7 becomes 3, -1 becomes 0, and 2 passes unchanged.
    const std::pair<int, float> cases[] = {{7, 3.0f}, {-1, 0.0f}, {2, 2.0f}};
    for (const auto& [asked, mode] : cases) {
        glow->QuickCharge(asked);
        EXPECT_EQ(glow->weaponMat->GetFloat(mat::kColorMode), mode);
    }
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "启动shader特效"));
}

TEST_F(WeaponEffectControllerTest, AChargeReachesFullGlowAfterTwoTenthsAndStays) {
    glow->QuickCharge(1);
    EXPECT_TRUE(On());
    StepSeconds(0.1);
    // Half of the 0.2 s rise has passed; the tolerance absorbs the rounding to whole frames.
    EXPECT_NEAR(ProgressValue(), 0.5f, 0.03f);
    StepSeconds(0.15);
    EXPECT_EQ(ProgressValue(), 1.0f);
    StepSeconds(1.0);
    EXPECT_TRUE(On());
    EXPECT_FALSE(other->sharedMaterial()->IsKeywordEnabled(mat::kEnableEffect));
}

TEST_F(WeaponEffectControllerTest, AFadeMidChargeStartsFromTheProgressReached) {
    glow->QuickCharge(0);
    StepSeconds(0.1);
    const float reached = ProgressValue();
    glow->EndCharge();
    StepSeconds(0.15);
    // The fade lasts 0.3 s, so 0.15 s leaves half of the reached value: about 0.25 when the charge
    // got to 0.5.
    EXPECT_NEAR(ProgressValue(), reached * 0.5f, 0.03f);
    EXPECT_TRUE(On());
    StepSeconds(0.2);
    EXPECT_EQ(ProgressValue(), 0.0f);
    EXPECT_FALSE(On());
}

TEST_F(WeaponEffectControllerTest, AFadeWithoutAChargeStillSwitchesTheEffectOff) {
    // The keyword is set by hand while progress is still 0, so the last check proves that the fade
    // itself clears it.
    glow->weaponMat->EnableKeyword(mat::kEnableEffect);
    glow->EndCharge();
    StepSeconds(0.35);
    EXPECT_EQ(ProgressValue(), 0.0f);
    EXPECT_FALSE(On());
}

}  // namespace
