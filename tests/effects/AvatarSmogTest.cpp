/*
 * Plays a cast clip on a fighter and checks that the event inside it sets off a particle burst on
 * the fighter's child object. The controller is parsed from inline JSON, the animation system
 * advances the clip, and the smog component turns the event into particles.
 */
#include "effects/AvatarSmog.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Object.h"
#include "platform/render/ParticleSystem.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* kCastFile = R"({
  "parameters": [],
  "layers": [{"name": "Base", "default": "idle", "states": [
    {"name": "idle", "clip": "idle"}, {"name": "cast", "clip": "cast"}]}],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true},
    {"name": "cast", "length": 0.8, "loop": false, "events": [[0.3, "SetUpAvatarSmog"]]}]
})";

class AvatarSmogTest : public platform::testing::WorldTest {};

TEST_F(AvatarSmogTest, TheCastClipPuffsTheSmogFromItsStart) {
    const platform::ControllerLoadResult loaded = platform::ParseAnimatorController("cast.json", kCastFile);
    ASSERT_TRUE(loaded) << loaded.error->ToString();
    world.EmplaceSystem<platform::AnimationSystem>();
    platform::Object& fighter = world.CreateObject("fighter");
    auto& animator = fighter.AddComponent<platform::Animator>(loaded.controller);
    platform::Object& puff = fighter.CreateChild("smog");
    auto& particles = puff.AddComponent<platform::ParticleSystem>();
    // One burst of 12 at time zero and no steady emission: the count stays at zero until the
    // system is played and then jumps to exactly 12.
    particles.settings.bursts = {{0.0f, 12}};
    particles.settings.rateOverTime = 0.0f;
    particles.settings.seed = 7;
    auto& smog = puff.AddComponent<AvatarSmog>();
    Step();
    ASSERT_EQ(smog.particleSystem.Get(), &particles);
    StepSeconds(0.5);
    EXPECT_TRUE(particles.particles().empty()) << "nothing before the cast";

    animator.Play("cast");
    // The event sits at 0.3 seconds. This stops at 0.25, just before it, and the next step of 0.1
    // passes it.
    StepSeconds(0.25);
    EXPECT_TRUE(particles.particles().empty());
    StepSeconds(0.1);
    EXPECT_EQ(particles.particles().size(), 12u);
    EXPECT_TRUE(particles.isPlaying());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0) << "the event has its handler";
}

}  // namespace
