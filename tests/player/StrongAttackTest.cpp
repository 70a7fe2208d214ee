/*
 * Checks that switching on a StrongAttack area raises the heavy side of the camera shake event,
 * and that a frozen owner suppresses it. SetUp hangs the area, switched off, under a boss and
 * counts both sides of the event, so a test can tell a heavy shake from a light one.
 */
#include "player/StrongAttack.h"

#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "shell/Channels.h"

namespace combat_test {
namespace {

class StrongAttackTest : public CombatTest {
  protected:
    int shakes = 0;
    int lightShakes = 0;
    platform::Object* boss = nullptr;
    platform::Object* area = nullptr;

    // Static because the listener receives the fixture as the pointer given to AddListener.
    static void OnShake(StrongAttackTest* self) { ++self->shakes; }
    static void OnLightShake(StrongAttackTest* self) { ++self->lightShakes; }

    void SetUp() override {
        CombatTest::SetUp();
        VoidEvent& shake = channels::cameraShake.Get();
        shake.OnHeavyAttackEventRaised.AddListener(this, &StrongAttackTest::OnShake);
        shake.OnEventRaised.AddListener(this, &StrongAttackTest::OnLightShake);
        boss = &MakeFighter("boss", "Enemy", 0.0f);
        area =
            &MakeArea(*boss, "heavy", "heavyAttack", {4.5f, 0.0f}, {3.0f, 2.0f}, false,
                      [&](platform::Object& o) { o.AddComponent<StrongAttack>().cameraShakeEvent = &shake; });
    }
};

TEST_F(StrongAttackTest, EveryActivationShakesTheCameraHard) {
    EXPECT_EQ(shakes, 0);
    area->SetActive(true);
    EXPECT_EQ(shakes, 1);
    Step(3);
    // An active area has to go off before it can be activated again, and the second activation
    // raises a second shake.
    area->SetActive(false);
    area->SetActive(true);
    EXPECT_EQ(shakes, 2);
    EXPECT_EQ(lightShakes, 0);
    EXPECT_EQ(area->GetComponent<StrongAttack>()->myData.Get(), boss->GetComponent<Data>());
}

TEST_F(StrongAttackTest, FrozenOwnerNeitherShakesNorStaysSwitchedOn) {
    boss->GetComponent<Data>()->Frozen();
    area->SetActive(true);
    StrongAttack* strong = area->GetComponent<StrongAttack>();
    EXPECT_EQ(shakes, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "boss取消攻击镜头震动"));
    // The refused activation disables the component, and switching the area off enables it again.
    // Without that the area would stay dead after the thaw.
    EXPECT_FALSE(strong->enabled());

    area->SetActive(false);
    EXPECT_TRUE(strong->enabled());
    boss->GetComponent<Data>()->isFrozen = false;
    area->SetActive(true);
    EXPECT_EQ(shakes, 1);
}

}  // namespace
}  // namespace combat_test
