// The attack glows: how bright each announced technique makes them, how long they hold (in real
// seconds), and how the end of an attack, a spell or a plain single ball puts them out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/MultiAttack.h"
#include "effects/MultiAttack2.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/render/Light2D.h"
#include "support/CaseName.h"
#include "support/TestWorld.h"

namespace {

using platform::Light2D;

// Both components share one light here. Tests that need one glow alone switch faint off or give
// the second glow a light of its own.
class MultiAttackGlowTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::Object& o = tw.Create("glow");
        light = &o.AddComponent<Light2D>();
        light->intensity = 1.0f;  // as authored; the first frame puts it out
        broad = &o.AddComponent<MultiAttack>();
        faint = &o.AddComponent<MultiAttack2>();
        Step();
    }
    // Restores the static time scale that the slow motion test lowers.
    void TearDown() override { platform::Time::timeScale = 1.0f; }

    Light2D* light = nullptr;
    MultiAttack* broad = nullptr;
    MultiAttack2* faint = nullptr;
};

TEST_F(MultiAttackGlowTest, TheFirstFrameDarkensTheLight) {
    EXPECT_EQ(light->intensity, 0.0f);
    EXPECT_EQ(broad->intensity, 0.0f);
    EXPECT_EQ(broad->light2D.Get(), light);
}

// The index and ball count are the arguments of SetupLight; the two targets and the hold are what
// MultiAttack and MultiAttack2 must set in answer.
struct GlowCase {
    const char* name;
    int index;
    int ballCount;
    float broadTarget;
    float faintTarget;
    float hold;
};

// Index and count decide together: index 6 gives the broad glow 3.0 for 2.4 seconds with two
// balls, but 2.0 for 1.0 second with one. Pairs without a glow have a target of zero and still set
// the 2.4 hold.
const GlowCase kGlowCases[] = {
    {"FourSlashBalls", 1, 4, 10.0f, 0.5f, 2.4f},  {"ThreeStandBalls", 2, 3, 6.0f, 0.3f, 2.4f},
    {"TwoJabBalls", 3, 2, 3.0f, 0.2f, 2.4f},      {"TwoBallGuardTechnique", 6, 2, 3.0f, 0.2f, 2.4f},
    {"SlashGuard2", 7, 1, 2.0f, 0.2f, 1.0f},      {"JabGuard2", 10, 1, 2.0f, 0.2f, 1.0f},
    {"OneSlashBall", 1, 1, 0.0f, 0.0f, 2.4f},     {"CountNoTechniqueHas", 3, 7, 0.0f, 0.0f, 2.4f},
    {"EnemyGuardStarts", 6, 1, 2.0f, 0.2f, 1.0f},
};

class GlowTableTest : public MultiAttackGlowTest, public ::testing::WithParamInterface<GlowCase> {};

TEST_P(GlowTableTest, RampsToItsTargetWithinASecondHoldsThenGoesDark) {
    const GlowCase& c = GetParam();
    // Each glow on a light of its own, so that both are seen alone.
    platform::Object& second = tw.Create("faint");
    Light2D& faintLight = second.AddComponent<Light2D>();
    MultiAttack2& lone = second.AddComponent<MultiAttack2>();
    faint->SetEnabled(false);
    // Lets the new component's first frame pass before SetupLight is called.
    Step();

    broad->SetupLight(c.index, c.ballCount);
    lone.SetupLight(c.index, c.ballCount);
    // The component's intensity is the target and is set within the call, while the light's own
    // intensity climbs to it over the following frames.
    EXPECT_FLOAT_EQ(broad->intensity, c.broadTarget);
    EXPECT_FLOAT_EQ(lone.intensity, c.faintTarget);
    EXPECT_FLOAT_EQ(broad->duration, c.hold);
    EXPECT_FLOAT_EQ(lone.duration, c.hold);

    StepSeconds(1.02);
    EXPECT_FLOAT_EQ(light->intensity, c.broadTarget);
    EXPECT_FLOAT_EQ(faintLight.intensity, c.faintTarget);
    // The ramp takes one second, so a 2.4 hold ends at 3.4. This stops at 1.02 + 2.34 = 3.36,
    // still lit, and the next 0.1 reaches 3.46, when it must be dark.
    StepSeconds(c.hold - 0.06);
    EXPECT_FLOAT_EQ(light->intensity, c.broadTarget) << "still holding";
    StepSeconds(0.1);
    EXPECT_EQ(light->intensity, 0.0f);
    EXPECT_EQ(faintLight.intensity, 0.0f);
    EXPECT_EQ(broad->intensity, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Table, GlowTableTest, ::testing::ValuesIn(kGlowCases), testing_support::CaseName());

struct DarkCase {
    const char* name;
    int index;
    int ballCount;
};

// Index 4 and index 99 appear with two ball counts each, to show that the count does not matter
// for them.
const DarkCase kDarkCases[] = {
    {"Ding", 4, 1},        {"DingOfFour", 4, 4},        {"SolidStone", 5, 2},
    {"StandGuard1", 8, 1}, {"PlayerAttackEnds", 99, 4}, {"EnemyStaggered", 99, 5},
};

class DarkTableTest : public MultiAttackGlowTest, public ::testing::WithParamInterface<DarkCase> {};

TEST_P(DarkTableTest, PutsTheGlowOutAtOnceAndNeverLightsIt) {
    const DarkCase& c = GetParam();
    // Starts a bright glow first, so that there is something to put out and a pending ramp and
    // hold that could come back.
    broad->SetupLight(1, 4);
    StepSeconds(0.5);
    ASSERT_GT(light->intensity, 1.0f);

    broad->SetupLight(c.index, c.ballCount);
    // Checked without a step in between: the light goes dark within the call, not on the next
    // frame.
    EXPECT_EQ(light->intensity, 0.0f);
    EXPECT_EQ(broad->intensity, 0.0f);
    float brightest = 0.0f;
    // Keeps the maximum over all the frames, so even a flash of one frame would be caught.
    for (int frame = 0; frame < 700; ++frame) {
        Step();
        brightest = std::max(brightest, light->intensity);
    }
    EXPECT_EQ(brightest, 0.0f) << "the earlier glow is cancelled, not resumed";
}

INSTANTIATE_TEST_SUITE_P(Table, DarkTableTest, ::testing::ValuesIn(kDarkCases), testing_support::CaseName());

TEST_F(MultiAttackGlowTest, AFourBallSlashHoldsTwoPointFourRealSecondsUnderSlowMotion) {
    faint->SetEnabled(false);
    broad->SetupLight(1, 4);
    StepSeconds(1.02);
    ASSERT_FLOAT_EQ(light->intensity, 10.0f);
    // A parry's slow motion does not stretch the hold.
    platform::Time::timeScale = 0.3f;
    // 2.3 real seconds are only 0.69 game seconds at this scale. A hold counted in game time would
    // last 2.4 / 0.3 = 8 real seconds and would still be lit at the last check.
    StepSeconds(2.3);
    EXPECT_FLOAT_EQ(light->intensity, 10.0f);
    StepSeconds(0.15);
    EXPECT_EQ(light->intensity, 0.0f);
}

TEST_F(MultiAttackGlowTest, EachBallOfAGroupRestartsTheRampFromWhereTheLightIs) {
    broad->SetupLight(1, 4);
    StepSeconds(0.3);
    const float partway = light->intensity;
    ASSERT_GT(partway, 0.0f);
    ASSERT_LT(partway, 10.0f);
    broad->SetupLight(1, 4);  // the next ball of the same press
    // The second call leaves the light at its present level; a ramp that began again from zero
    // would make it flicker with each ball.
    EXPECT_FLOAT_EQ(light->intensity, partway);
    StepSeconds(1.02);
    EXPECT_FLOAT_EQ(light->intensity, 10.0f);
}

TEST_F(MultiAttackGlowTest, ASingleSlashBallFadesALitGlowToDark) {
    broad->SetupLight(1, 4);
    StepSeconds(1.02);
    // This pair has a target of zero, so the light ramps down from 10 over the next frames instead
    // of being cut off at once.
    broad->SetupLight(1, 1);
    float previous = light->intensity;
    bool falling = true;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        // Once false, the flag stays false, so a single rise anywhere on the way fails the test.
        falling = falling && light->intensity <= previous;
        previous = light->intensity;
    }
    EXPECT_TRUE(falling);
    EXPECT_EQ(light->intensity, 0.0f);
}

TEST_F(MultiAttackGlowTest, EndMultiAttackDarkensNowAndARunningRampHeadsForDark) {
    broad->SetupLight(2, 3);
    StepSeconds(0.4);
    broad->EndMultiAttack();
    EXPECT_EQ(light->intensity, 0.0f);
    EXPECT_EQ(broad->intensity, 0.0f);
    // Gives a ramp still aimed at 6 the time to light up again; with the target now zero the light
    // stays dark.
    StepSeconds(0.3);
    EXPECT_EQ(light->intensity, 0.0f);
}

}  // namespace
