/*
 * Checks that a disabled component is switched back on when its object becomes inactive, directly
 * or through a parent, by a companion that is given the component when it is added.
 */
#include "player/ReenableOnDeactivate.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace combat_test {
namespace {

class Switchable : public platform::Component {
  public:
    int enables = 0;

  protected:
    void OnEnable() override { ++enables; }
};

class ReenableOnDeactivateTest : public platform::testing::WorldTest {
  protected:
    platform::Object* area = nullptr;
    Switchable* target = nullptr;

    void SetUp() override {
        area = &world.CreateObject("area");
        target = &area->AddComponent<Switchable>();
        area->AddComponent<ReenableOnDeactivate>(*target);
    }
};

TEST_F(ReenableOnDeactivateTest, DeactivationSwitchesTheTargetBackOnWithoutWakingIt) {
    target->SetEnabled(false);
    area->SetActive(false);
    EXPECT_TRUE(target->enabled());
    // The 1 dates from SetUp. The target is marked enabled, but OnEnable waits until its object is
    // active again, which brings the count to 2.
    EXPECT_EQ(target->enables, 1);
    area->SetActive(true);
    EXPECT_EQ(target->enables, 2);
}

TEST_F(ReenableOnDeactivateTest, SwitchingTheCompanionOffIsNoDeactivation) {
    target->SetEnabled(false);
    // The object stays active here, so the companion must tell its own switching off from a
    // deactivation.
    area->GetComponent<ReenableOnDeactivate>()->SetEnabled(false);
    EXPECT_FALSE(target->enabled());
}

TEST_F(ReenableOnDeactivateTest, ParentDeactivationCountsToo) {
    platform::Object& parent = world.CreateObject("fighter");
    area->SetParent(&parent);
    target->SetEnabled(false);
    // The area's own active flag is not touched; it goes inactive only through its parent.
    parent.SetActive(false);
    EXPECT_TRUE(target->enabled());
}

}  // namespace
}  // namespace combat_test
