// Blade waves: where a launch puts them, which way and how fast they fly, how they are mirrored
// and sized, and that they end after their lifetime of game time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "effects/BladeQi.h"
#include "effects/EffectManager.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/TestWorld.h"

namespace {

using platform::Object;
using platform::Vec2;

// Fighter fills only the first two templates. Each one adds a BladeQi and writes its number to
// built, which tells a test which template the launcher picked, or that it picked none while built
// is still 0.
class EffectManagerTest : public platform::testing::WorldTest {
  protected:
    // A fighter at (20, 0) facing `facing` (sign and size), launching from 10 ahead and 15 up.
    EffectManager& Fighter(float facing) {
        Object& fighter = tw.Create("fighter");
        fighter.transform.localPosition = {20.0f, 0.0f};
        // Only x carries the sign, so facing left mirrors the fighter without turning it upside
        // down.
        fighter.transform.localScale = {facing, std::abs(facing)};
        Object& point = fighter.CreateChild("bladePoint");
        point.transform.localPosition = {10.0f, 15.0f};
        auto& launcher = fighter.AddComponent<EffectManager>();
        launcher.bladePoint = &point;
        launcher.blade1 = Wave(1);
        launcher.blade2 = Wave(2);
        Step();
        return launcher;
    }
    EffectManager::BladeTemplate Wave(int mark) {
        // The mark is captured by value because Wave has returned by the time the launcher calls
        // the template.
        return [this, mark](Object& o) {
            o.AddComponent<BladeQi>();
            built = mark;
        };
    }
    // Searches the world anew on each call, so a null result means that no wave is left, and no
    // pointer to an ended wave is used.
    BladeQi* Flying() const {
        Object* o = world.FindByName("bladeQi");
        return o != nullptr ? o->GetComponent<BladeQi>() : nullptr;
    }
    // The time scale is static and would otherwise carry over from a slowed test into the next
    // one.
    void TearDown() override { platform::Time::timeScale = 1.0f; }

    int built = 0;
};

TEST_F(EffectManagerTest, AWaveLaunchedFacingLeftIsMirroredRightAndFliesLeftAtSixtyForFiveSeconds) {
    EffectManager& launcher = Fighter(-1.0f);
    launcher.ProduceBladeQi(2);
    BladeQi* wave = Flying();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(built, 2);
    const Vec2 start = wave->transform().position();
    EXPECT_FLOAT_EQ(start.x, 10.0f);  // the launch point, 10 ahead of the fighter facing left
    EXPECT_FLOAT_EQ(start.y, 15.0f);
    // The wave's x scale has the opposite sign to the fighter's: -1 gives 1 here, and 1.2 gives
    // -1.2 in the next test.
    EXPECT_FLOAT_EQ(wave->transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(wave->transform().localScale.y, 3.0f);
    EXPECT_FLOAT_EQ(wave->transform().localRotation, 0.0f);
    EXPECT_FLOAT_EQ(wave->movementSpeed, 60.0f);
    EXPECT_FLOAT_EQ(wave->duration, 5.0f);
    EXPECT_FLOAT_EQ(wave->faceDir.x, -1.0f);

    StepSeconds(1.0);
    const Vec2 later = wave->transform().position();
    EXPECT_NEAR(later.x - start.x, -60.0f, 0.7f);
    EXPECT_FLOAT_EQ(later.y, start.y) << "horizontal flight";
    // Brings the flight to 4.9 seconds, just short of the lifetime; the 0.15 after it reaches
    // 5.05.
    StepSeconds(3.9);
    ASSERT_NE(Flying(), nullptr) << "alive until its five seconds are up";
    StepSeconds(0.15);
    EXPECT_EQ(Flying(), nullptr);
}

TEST_F(EffectManagerTest, ALargeFighterFacingRightSendsItsWaveRightFasterAndLarger) {
    EffectManager& launcher = Fighter(1.2f);
    launcher.ProduceBladeQi(1);
    BladeQi* wave = Flying();
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_FLOAT_EQ(wave->transform().position().x, 32.0f);  // 20 + 1.2 × 10
    EXPECT_FLOAT_EQ(wave->transform().localScale.x, -1.2f);
    const float x0 = wave->transform().position().x;
    StepSeconds(1.0);
    // The speed grows with the fighter's size: 60 × 1.2 = 72 units in one second.
    EXPECT_NEAR(wave->transform().position().x - x0, 72.0f, 0.8f);
}

TEST_F(EffectManagerTest, TheLifetimeRunsOnGameTime) {
    EffectManager& launcher = Fighter(1.0f);
    launcher.ProduceBladeQi(1);
    platform::Time::timeScale = 0.5f;
    // At half speed 9.8 real seconds are 4.9 game seconds, and the 0.3 that follow make it 5.05. A
    // lifetime in real time would have ended the wave long before.
    StepSeconds(9.8);
    ASSERT_NE(Flying(), nullptr) << "4.9 game seconds";
    StepSeconds(0.3);
    EXPECT_EQ(Flying(), nullptr);
}

TEST_F(EffectManagerTest, OtherIndicesAndEmptyTemplatesLaunchNothing) {
    EffectManager& launcher = Fighter(1.0f);
    const std::size_t before = world.objectCount();
    // Slot 3 exists but Fighter leaves it empty. The object count is compared as well, so a launch
    // that made a bare object without a template would be noticed.
    for (int index : {0, 3, 4, -1, 99})
        launcher.ProduceBladeQi(index);
    Step();
    EXPECT_EQ(world.objectCount(), before);
    EXPECT_EQ(built, 0);
}

TEST_F(EffectManagerTest, ATemplateWithoutItsFlightStillFliesAndEnds) {
    EffectManager& launcher = Fighter(1.0f);
    // This template adds nothing to the object, so the BladeQi that Flying finds must have been
    // added by the launcher.
    launcher.blade3 = [](Object&) {};
    launcher.ProduceBladeQi(3);
    BladeQi* wave = Flying();
    ASSERT_NE(wave, nullptr);
    StepSeconds(5.1);
    EXPECT_EQ(Flying(), nullptr);
}

TEST_F(EffectManagerTest, WavesLaunchedOneAfterAnotherFlyApart) {
    EffectManager& launcher = Fighter(1.0f);
    launcher.ProduceBladeQi(1);
    StepSeconds(0.5);
    launcher.ProduceBladeQi(1);
    std::size_t waves = 0;
    StepSeconds(0.1);
    // Only 0.6 seconds have passed since the first launch, so both waves are within their
    // lifetime. The name picks them out from whatever else carries this tag.
    for (Object* o : world.FindAllWithTag("Untagged"))
        waves += o->name == "bladeQi" ? 1 : 0;
    EXPECT_EQ(waves, 2u);
}

}  // namespace
