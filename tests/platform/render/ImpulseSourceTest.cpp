/*
 * Checks the camera shake: GenerateImpulse sets an amplitude from force times strength, Advance
 * lets it decay, and Offset gives the displacement at that moment. Most tests drive a source by
 * hand with fixed time steps. The last one lets a CameraRig advance its own source, to show that
 * the shake runs on real time and is added on top of the wanted position.
 */
#include "platform/render/ImpulseSource.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/CameraRig.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

// Samples the largest offset over a stretch of time, because a shake swings and a single reading
// may fall near zero. It advances the source, so the time spent here counts towards the end of the
// shake.
float MaxOffset(ImpulseSource& source, float seconds, float step) {
    float peak = 0.0f;
    for (float t = 0.0f; t < seconds; t += step) {
        source.Advance(step);
        peak = std::max(peak, source.Offset().Length());
    }
    return peak;
}

TEST(ImpulseSource, KickShakesThenDiesToExactlyZero) {
    ImpulseSource s;
    s.settings = {2.0f, 0.4f, 16.0f, 1.0f};
    EXPECT_FALSE(s.IsShaking());
    s.GenerateImpulse(1.5f);
    // Force 1.5 times strength 2 gives 3.
    EXPECT_FLOAT_EQ(s.Amplitude(), 3.0f);
    EXPECT_GT(MaxOffset(s, 0.1f, 0.005f), 0.5f);
    const float early = s.Amplitude();
    s.Advance(0.1f);
    EXPECT_LT(s.Amplitude(), early);
    // About 0.1 + 0.1 + 0.25 = 0.45 seconds have now passed, beyond the 0.4 set above, so the
    // offset must be exactly zero and not merely small.
    s.Advance(0.25f);
    EXPECT_FALSE(s.IsShaking());
    EXPECT_EQ(s.Offset(), Vec2{});
}

TEST(ImpulseSource, AmplitudeOnlyFalls) {
    ImpulseSource s;
    s.GenerateImpulse(1.0f);
    float last = s.Amplitude();
    for (int i = 0; i < 100; ++i) {
        s.Advance(0.005f);
        EXPECT_LE(s.Amplitude(), last);
        last = s.Amplitude();
    }
    EXPECT_EQ(last, 0.0f);
}

struct KickCase {
    const char* name;
    float first, second, expected;
};

class KickTable : public ::testing::TestWithParam<KickCase> {};

// Kicks do not add up: the larger size is kept whatever the order, so 1 then 3 gives 3, not 4.
// Strength 1 makes the amplitude equal to the force, and a negative force counts by its size.
TEST_P(KickTable, TheStrongerKickWins) {
    const KickCase& c = GetParam();
    ImpulseSource s;
    s.settings.strength = 1.0f;
    s.GenerateImpulse(c.first);
    s.GenerateImpulse(c.second);
    EXPECT_FLOAT_EQ(s.Amplitude(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KickTable,
                         ::testing::Values(KickCase{"WeakThenStrong", 1.0f, 3.0f, 3.0f},
                                           KickCase{"StrongThenWeak", 3.0f, 1.0f, 3.0f},
                                           KickCase{"NoKick", 0.0f, 0.0f, 0.0f},
                                           KickCase{"BackwardsCountsItsSize", -2.0f, 0.0f, 2.0f}),
                         testing_support::CaseName());

TEST(ImpulseSource, DefaultForceIsAuthored) {
    ImpulseSource s;
    s.settings.strength = 0.5f;
    s.settings.defaultForce = 4.0f;
    // With no argument the force comes from the settings: 4 * 0.5 = 2.
    s.GenerateImpulse();
    EXPECT_FLOAT_EQ(s.Amplitude(), 2.0f);
}

class RigShakeTest : public testing::WorldTest {};

TEST_F(RigShakeTest, ShakesRunOnRealTimeThroughSlowMotion) {
    auto& rig = tw.Create("rig").AddComponent<CameraRig>();
    rig.strongImpulseSource.settings = {3.0f, 0.3f, 16.0f, 1.0f};
    Step();
    Time::timeScale = 0.1f;
    rig.strongImpulseSource.GenerateImpulse();
    float peak = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Step();
        // Subtracting the wanted position leaves only the shake.
        peak = std::max(peak, (rig.camera().position - rig.desiredPosition()).Length());
    }
    EXPECT_GT(peak, 0.5f) << "the shake moves the view";
    // On scaled time these 0.3 seconds would count as just 0.03, and the shake would still be
    // running.
    StepSeconds(0.3);
    EXPECT_FALSE(rig.strongImpulseSource.IsShaking()) << "0.3 real seconds end it even at time scale 0.1";
    EXPECT_EQ(rig.camera().position, rig.desiredPosition());
}

}  // namespace
}  // namespace platform
