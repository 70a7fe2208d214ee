// The state scripts' registration, the drink's target states and the thresholds of the attack,
// hurt and landing states on whole animations.

#include "platform/animation/StateScriptRegistry.h"
#include "player/PlayerFixture.h"
#include "player/states/DrinkFinished.h"

namespace player_test {
namespace {

TEST(PlayerStateScriptsTest, EveryScriptIsKnownByName) {
    RegisterPlayerStateScripts();
    for (const char* name : {"downKick", "EndAnimationFinished", "AttackFinish", "DamageFinish",
                             "DodgeFinish", "DrinkFinished", "EvadeFinish", "FlourishFrontFinished",
                             "LandFinish", "LightAttackFinished", "ParryFinish", "SpellFinish"}) {
        EXPECT_NE(platform::StateScriptRegistry::Create(name), nullptr) << name;
    }
}

class StateTimingTest : public PlayerTest {
  protected:
    void SetUp() override { Build(); }
};

TEST_F(StateTimingTest, DrinkStatesFollowTheInputRelativeToTheFacing) {
    DrinkFinished script;
    script._character = character;
    struct Case {
        int face;
        float x;
        const char* full;
        const char* empty;
    };
    const Case cases[] = {{1, 1, "walk-front-drink", "walk_front_drink_empty"},
                          {1, -1, "walk-back-drink", "walk_back_drink_empty"},
                          {-1, 1, "walk-back-drink", "walk_back_drink_empty"},
                          {-1, -1, "walk-front-drink", "walk_front_drink_empty"},
                          {1, 0, "drink", "drink"}};
    for (const Case& c : cases) {
        character->faceDir = c.face;
        EXPECT_EQ(script.GetTargetState(c.x), c.full);
        EXPECT_EQ(script.GetTargetStateDrinkEmpty(c.x), c.empty);
    }
    script._lastInputX = 1.0f;
    EXPECT_TRUE(script.ShouldChangeDirection(0.0f));
    EXPECT_FALSE(script.ShouldChangeDirection(1.0f));
}

TEST_F(StateTimingTest, AOneBallSlashResetsTheChainAtHalfAndEndsAt95Percent) {
    Balls({"slash"});
    character->normalAttackCombo = 3;
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    EXPECT_FALSE(character->allowPress);
    ASSERT_TRUE(StepUntil([&] { return character->normalAttackCombo == 1; }));
    EXPECT_NEAR(Progress(), 0.5f, 0.03f);
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    EXPECT_GE(Progress(), 0.95f);
    EXPECT_TRUE(character->allowPress);
    EXPECT_TRUE(Read(99, 4));
}

TEST_F(StateTimingTest, WithTheStickHeldASlashEndsAt60Percent) {
    Balls({"slash"});
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    input->Press("<Keyboard>/d");
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    EXPECT_NEAR(Progress(), 0.6f, 0.03f);
}

TEST_F(StateTimingTest, TheLandingHoldsThePlayerStill) {
    Tap("w");
    ASSERT_TRUE(StepUntil([&] { return In("land"); }, 400));
    Press("d");
    Step(2);
    EXPECT_TRUE(In("land"));
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
}

TEST_F(StateTimingTest, AnEvadeLeftEarlyByAHitClearsTheInvulnerability) {
    Tap("space");
    ASSERT_TRUE(StepUntil([&] { return In("evadeBack"); }, 20));
    EXPECT_GT(data->invulnerableCounter, 0.0f);
    character->BeKnockOut();
    ASSERT_TRUE(StepUntil([&] { return In("knockOut"); }, 20));
    EXPECT_FALSE(data->invulnerable);
}

}  // namespace
}  // namespace player_test
