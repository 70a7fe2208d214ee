/*
 * Checks that a controller can attach the HurtAnimation state script by its name. The test
 * registers the script, parses a small controller that lists it on the "hurt" state, and triggers
 * that state on an Animator to find the behaviour there.
 */
#include "player/HurtAnimation.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/animation/StateScriptRegistry.h"
#include "support/TestWorld.h"

namespace combat_test {
namespace {

class HurtAnimationTest : public platform::testing::WorldTest {
  protected:
    // The registry is reached through static calls and outlives the fixture, so the name is
    // removed again; a repeated run would otherwise fail its opening check that it is absent.
    void TearDown() override { platform::StateScriptRegistry::Unregister(HurtAnimation::kScriptName); }
};

TEST_F(HurtAnimationTest, ControllersAttachItByName) {
    EXPECT_FALSE(platform::StateScriptRegistry::Contains("HurtAnimation"));
    RegisterHurtAnimation();
    ASSERT_TRUE(platform::StateScriptRegistry::Contains("HurtAnimation"));

    constexpr const char* kController = R"({
      "parameters": [{"name": "hurt", "type": "trigger"}],
      "clips": [{"name": "idle", "length": 1.0, "loop": true}, {"name": "hurt", "length": 0.3}],
      "layers": [{"name": "Base", "default": "idle", "states": [
        {"name": "idle", "clip": "idle", "transitions": [{"to": "hurt", "conditions": [{"trigger": "hurt"}]}]},
        {"name": "hurt", "clip": "hurt", "scripts": ["HurtAnimation"], "transitions": [{"to": "idle", "exitTime": 1.0}]}
      ]}]
    })";
    auto loaded = platform::ParseAnimatorController("fighter.json", kController);
    ASSERT_TRUE(loaded.ok()) << loaded.error->ToString();
    world.EmplaceSystem<platform::AnimationSystem>();
    auto& animator = world.CreateObject("fighter").AddComponent<platform::Animator>(loaded.controller);
    // The check must come before the 0.3-second clip reaches its exit time and returns to idle.
    animator.SetTrigger("hurt");
    Step(3);
    EXPECT_NE(animator.GetBehaviour<HurtAnimation>(), nullptr);
    EXPECT_EQ(animator.GetCurrentState().name, "hurt");
}

}  // namespace
}  // namespace combat_test
