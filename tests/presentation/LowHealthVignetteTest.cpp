/*
 * Checks a screen vignette driven by two things: the player's health record arriving on a channel,
 * and a timed flash for a won battle. The effect keeps its own intensity and rounded values, and a
 * frame has to run before the scene's Vignette is compared with them. SetUp therefore connects the
 * channel, makes a player and a boss record and steps once, which also clears the authored
 * intensity.
 */
#include "presentation/LowHealthVignette.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Vignette.h"
#include "player/Data.h"
#include "shell/Channels.h"
#include "support/TestWorld.h"

namespace {

class LowHealthVignetteTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        volume = &world.CreateObject("postProcess").AddComponent<platform::Vignette>();
        volume->intensity = 0.7f;  // whatever the profile was authored with
        effect = &world.CreateObject("vignetteControl").AddComponent<LowHealthVignette>();
        effect->dataEvent = &channels::health.Get();
        // DataEvent listens while enabled: re-enable now that the channel is set.
        effect->SetEnabled(false);
        effect->SetEnabled(true);
        platform::Object& p = world.CreateObject("player");
        p.tag = "Player";
        player = &p.AddComponent<Data>();
        platform::Object& b = world.CreateObject("boss");
        b.tag = "Enemy";
        boss = &b.AddComponent<Data>();
        Step();
    }
    // Both fields are written before the channel is raised, because listeners are handed the
    // record itself and read its current state.
    void Health(Data& d, float current, float max) {
        d.maxHealth = max;
        d.currentHealth = current;
        channels::health.Get().OnHealthChange(d);
    }
    platform::Vignette* volume = nullptr;
    LowHealthVignette* effect = nullptr;
    Data* player = nullptr;
    Data* boss = nullptr;
};

TEST_F(LowHealthVignetteTest, FirstFrameTakesTheScenesVignetteAndClearsIt) {
    EXPECT_EQ(effect->_vignette.Get(), volume);
    EXPECT_FLOAT_EQ(volume->intensity, 0.0f);
    EXPECT_FALSE(volume->rounded);
}

TEST_F(LowHealthVignetteTest, ShowsBelowAFifthOfThePlayersHealth) {
    struct Case {
        float current, max, expect;
    };
    // The limit is a share of the maximum and is strict: 60 of 300 is exactly a fifth and shows
    // nothing, while 59 of 300 shows 0.3. The strength does not grow as health falls further, as 1
    // of 100 gives 0.3 too.
    const Case cases[] = {
        {20.0f, 100.0f, 0.0f},  // exactly a fifth: nothing
        {19.9f, 100.0f, 0.3f},  // just below
        {1.0f, 100.0f, 0.3f},  {80.0f, 100.0f, 0.0f}, {59.0f, 300.0f, 0.3f}, {60.0f, 300.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max);
        Health(*player, c.current, c.max);
        Step();
        EXPECT_FLOAT_EQ(volume->intensity, c.expect);
        EXPECT_FALSE(volume->rounded);
    }
}

TEST_F(LowHealthVignetteTest, OtherFightersRecordsAreIgnored) {
    // The boss's record comes last in both halves, so it would overwrite the player's result if it
    // were not ignored: full health must not clear the vignette, and 1 of 100 must not raise it.
    Health(*player, 10.0f, 100.0f);
    Health(*boss, 100.0f, 100.0f);
    Step();
    EXPECT_FLOAT_EQ(volume->intensity, 0.3f);
    Health(*player, 90.0f, 100.0f);
    Health(*boss, 1.0f, 100.0f);
    Step();
    EXPECT_FLOAT_EQ(volume->intensity, 0.0f);
}

TEST_F(LowHealthVignetteTest, DisabledItStopsListening) {
    effect->SetEnabled(false);
    EXPECT_TRUE(channels::health.Get().onEventRaised.empty());
    Health(*player, 1.0f, 100.0f);
    // Read from the effect without a frame, as nothing may have been received at all.
    EXPECT_FLOAT_EQ(effect->intensity, 0.0f);
}

TEST_F(LowHealthVignetteTest, WinFlashHoldsFiveRealSecondsThenFadesInHalfAGameSecond) {
    effect->BattleWinEffect();
    Step();
    EXPECT_FLOAT_EQ(volume->intensity, 0.35f);
    EXPECT_TRUE(volume->rounded);
    platform::Time::timeScale = 0.1f;  // the victory slow motion does not stretch the hold
    // At a time scale of 0.1 these 4.8 s are only 0.48 game seconds. Normal speed returns before
    // the fade begins, since the fade does count game time.
    StepSeconds(4.8);
    EXPECT_FLOAT_EQ(volume->intensity, 0.35f);
    platform::Time::timeScale = 1.0f;
    StepSeconds(0.45);  // 5.25 s: half-way through the fade
    EXPECT_NEAR(effect->intensity, 0.175f, 0.02f);
    EXPECT_TRUE(effect->rounded);
    StepSeconds(0.4);
    Step();
    EXPECT_FLOAT_EQ(volume->intensity, 0.0f);
    EXPECT_FALSE(volume->rounded);
}

TEST_F(LowHealthVignetteTest, ASecondWinStopsTheFirstFade) {
    effect->BattleWinEffect();
    StepSeconds(1.0);
    effect->BattleWinEffect();
    // The first call's fade would have run from 5 to 5.5 s, so an untouched 0.35 here shows that
    // it was stopped. The second call's fade ends 5.5 s after that call, before the last check at
    // 5.7 s.
    StepSeconds(4.5);  // 5.5 s after the first call, 4.5 s after the second
    EXPECT_FLOAT_EQ(effect->intensity, 0.35f);
    EXPECT_TRUE(effect->rounded);
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(effect->intensity, 0.0f);
}

// The effect has neither a Vignette to find nor a channel set, yet its own intensity must still
// follow the win flash.
TEST(LowHealthVignetteAlone, WithoutAVignetteInTheSceneNothingBreaks) {
    platform::testing::TestWorld tw;
    auto& effect = tw.Create("vignetteControl").AddComponent<LowHealthVignette>();
    tw.Step();
    EXPECT_FALSE(effect._vignette);
    effect.BattleWinEffect();
    tw.Step();
    EXPECT_FLOAT_EQ(effect.intensity, 0.35f);
}

}  // namespace
