/*
 * Checks the particle system from emission to drawing. Tests change settings, start it with Emit
 * or Play, move it on with Simulate or with world steps, and read the particle list. Where exact
 * numbers matter, minimum and maximum are set equal so that chance plays no part. The seed decides
 * more than the random numbers: a system on its own seed stands still in a world that draws
 * nothing, so tests that rely on world steps set the seed to 0.
 */
#include "platform/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class ParticleSystemTest : public testing::WorldTest {
  protected:
    // Makes a new object on each call, with a fixed seed of its own. Such a system does not move
    // with Step in this headless world, so tests call Simulate or switch the seed to 0.
    ParticleSystem& System(Vec2 at = {}) {
        Object& o = tw.Create("puff");
        o.transform.localPosition = at;
        auto& p = o.AddComponent<ParticleSystem>();
        p.settings.seed = 42;
        return p;
    }
};

TEST_F(ParticleSystemTest, EmitSpawnsAtTheObjectAndCapsAtMax) {
    auto& p = System({10, 20});
    p.settings.maxParticles = 5;
    p.Emit(3);
    ASSERT_EQ(p.particles().size(), 3u);
    EXPECT_EQ(p.particles()[0].position, (Vec2{10, 20}));
    // Three are alive and the cap is 5, so only two of these ten are added.
    p.Emit(10);
    EXPECT_EQ(p.particles().size(), 5u);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetime) {
    auto& p = System();
    p.settings.lifetimeMin = p.settings.lifetimeMax = 0.5f;
    p.Emit(8);
    p.Simulate(0.45f);
    EXPECT_EQ(p.particles().size(), 8u);
    // The age is now 0.45 + 0.1 = 0.55, past the lifetime of 0.5.
    p.Simulate(0.1f);
    EXPECT_TRUE(p.particles().empty());
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(ParticleSystemTest, GravityBendsTheFlight) {
    auto& p = System();
    p.settings.speedMin = p.settings.speedMax = 10.0f;
    p.settings.directionDegrees = 0.0f;
    p.settings.spreadDegrees = 0.0f;
    p.settings.gravity = {0, -100};
    p.settings.lifetimeMin = p.settings.lifetimeMax = 5.0f;
    p.Emit(1);
    // Half a second in all: x travels about 10 * 0.5 = 5, the fall speed reaches about 100 * 0.5 =
    // 50 and y drops by roughly 12. The bounds are looser because the exact path depends on the
    // step size.
    for (int i = 0; i < 10; ++i)
        p.Simulate(0.05f);
    const Particle& q = p.particles()[0];
    EXPECT_GT(q.position.x, 4.0f);
    EXPECT_LT(q.position.y, -5.0f);
    EXPECT_LT(q.velocity.y, -40.0f);
}

// Equal seeds and equal calls must give equal particles, in the same order; a new seed on one of
// them then makes the next particle differ.
TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    auto& a = System();
    auto& b = System();
    a.Emit(20);
    b.Emit(20);
    a.Simulate(0.1f);
    b.Simulate(0.1f);
    ASSERT_EQ(a.particles().size(), b.particles().size());
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
        EXPECT_EQ(a.particles()[i].lifetime, b.particles()[i].lifetime);
    }
    b.SetSeed(7);
    a.Emit(1);
    b.Emit(1);
    EXPECT_NE(a.particles().back().velocity, b.particles().back().velocity);
}

TEST_F(ParticleSystemTest, UnseededSystemsFollowTheGameSeed) {
    auto make = [&] {
        auto& p = System();
        // Seed 0 means the numbers come from the game's Random, so setting that to 99 before each
        // make gives the same velocity twice. Without the second Seed call the stream would simply
        // run on.
        p.settings.seed = 0;
        p.Emit(1);
        return p.particles()[0].velocity;
    };
    Random::Seed(99);
    const Vec2 first = make();
    Random::Seed(99);
    EXPECT_EQ(make(), first);
}

TEST_F(ParticleSystemTest, RateAndBurstsEmitOverACycle) {
    auto& p = System();
    p.settings.lifetimeMin = p.settings.lifetimeMax = 10.0f;
    p.settings.duration = 1.0f;
    p.settings.rateOverTime = 20.0f;
    p.settings.bursts = {{0.0f, 5}, {0.5f, 7}};
    // The cap is far above the expected total and the lifetime outlasts the test, so the count is
    // simply the number emitted.
    p.settings.maxParticles = 1000;
    p.Play();
    EXPECT_EQ(p.particles().size(), 5u) << "the burst at time 0 fires on Play";
    for (int i = 0; i < 4; ++i)
        p.Simulate(0.25f);
    // Four steps of 0.25 fill the one-second cycle: 5 from the burst at time 0, 7 from the one at
    // 0.5 and 20 * 1 from the rate, 32 in all.
    EXPECT_EQ(p.particles().size(), 5u + 7u + 20u);
    EXPECT_FALSE(p.isPlaying()) << "a cycle that does not loop ends";
    p.Simulate(1.0f);
    EXPECT_EQ(p.particles().size(), 32u);
}

TEST_F(ParticleSystemTest, LoopingRestartsBursts) {
    auto& p = System();
    p.settings.lifetimeMin = p.settings.lifetimeMax = 10.0f;
    p.settings.looping = true;
    p.settings.duration = 0.5f;
    p.settings.bursts = {{0.0f, 3}};
    p.Play();
    p.Simulate(0.3f);
    p.Simulate(0.3f);
    // Time runs 0.3, 0.6, 1.1 and so passes the cycle ends at 0.5 and 1.0. With the burst on Play
    // that makes three bursts of 3, though no step lands exactly on a cycle end.
    p.Simulate(0.5f);
    EXPECT_EQ(p.particles().size(), 9u);
    EXPECT_TRUE(p.isPlaying());
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndCanClear) {
    auto& p = System();
    p.settings.rateOverTime = 100.0f;
    p.settings.looping = true;
    p.Play();
    p.Simulate(0.1f);
    const auto alive = p.particles().size();
    EXPECT_GT(alive, 0u);
    // A plain Stop ends emission but leaves living particles to finish; passing true removes them
    // at once.
    p.Stop();
    p.Simulate(0.05f);
    EXPECT_LE(p.particles().size(), alive);
    p.Stop(true);
    EXPECT_TRUE(p.particles().empty());
}

TEST_F(ParticleSystemTest, FrameTickAdvancesOnScaledTimeUnlessToldOtherwise) {
    auto& scaled = System();
    auto& real = System();
    real.settings.useUnscaledTime = true;
    for (auto* p : {&scaled, &real}) {
        p->settings.seed = 0;  // on the game's seed, so that its frames run in a world that draws nothing
        p->settings.lifetimeMin = p->settings.lifetimeMax = 0.5f;
        p->Emit(1);
    }
    Step();
    Time::timeScale = 0.0f;
    // 0.6 real seconds outlast the 0.5 lifetime. The system on scaled time gets none of them and
    // keeps its particle.
    StepSeconds(0.6);
    EXPECT_EQ(scaled.particles().size(), 1u);
    EXPECT_TRUE(real.particles().empty());
}

// Nothing draws a headless world: a system on its own seed does not spend its frames there, while
// one on the game's seed keeps them (its first emission takes a number from the game's stream).
TEST_F(ParticleSystemTest, OnItsOwnSeedInAWorldThatDrawsNothingItStandsStill) {
    auto& own = System();
    auto& game = System();
    game.settings.seed = 0;
    for (auto* p : {&own, &game}) {
        p->settings.rateOverTime = 60.0f;
        p->settings.lifetimeMin = p->settings.lifetimeMax = 5.0f;
        p->Play();
    }
    StepSeconds(0.5);
    EXPECT_TRUE(own.particles().empty());
    // 60 per second for half a second is 30 particles; asking for 25 leaves room for whole frames.
    EXPECT_GE(game.particles().size(), 25u);
    own.Simulate(0.5f);  // asked directly, it still moves
    EXPECT_GE(own.particles().size(), 25u);
}

class ParticleRenderTest : public RenderTest {};

TEST_F(ParticleRenderTest, ParticlesDrawWhereTheyAre) {
    auto& p = tw.Create("sparks").AddComponent<ParticleSystem>();
    // With no speed and no gravity the particle stays at the origin. Its size of 10 covers -5..5,
    // so a point at x 8 must be black, and switching soft off avoids a faded edge.
    p.settings.speedMin = p.settings.speedMax = 0.0f;
    p.settings.gravity = {};
    p.settings.startSize = p.settings.endSize = 10.0f;
    p.settings.startColor = p.settings.endColor = Color::White();
    p.settings.soft = false;
    p.Emit(1);
    Frame();
    EXPECT_GT(Brightness(WorldPixel(0, 0)), 700);
    EXPECT_EQ(Brightness(WorldPixel(8, 0)), 0);
}

}  // namespace
}  // namespace platform
