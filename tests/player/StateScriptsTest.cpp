// The state scripts' registration, the drink's target states and the thresholds of the attack,
// hurt and landing states on whole animations, read from the controller file they are authored in.

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/animation/StateScriptRegistry.h"
#include "player/PlayerFixture.h"
#include "player/states/DrinkFinished.h"

namespace player_test {
namespace {

// The registry finds scripts by these exact strings, so renaming a registration without changing
// its users makes Create return null.
TEST(PlayerStateScriptsTest, EveryScriptIsKnownByName) {
    // Both registry tests call this, so it must tolerate being run twice in one process.
    RegisterPlayerStateScripts();
    for (const char* name : {"downKick", "EndAnimationFinished", "AttackFinish", "DamageFinish",
                             "DodgeFinish", "DrinkFinished", "EvadeFinish", "FlourishFrontFinished",
                             "LandFinish", "LightAttackFinished", "ParryFinish", "SpellFinish"}) {
        EXPECT_NE(platform::StateScriptRegistry::Create(name), nullptr) << name;
    }
}

class StateTimingTest : public PlayerTest {
  protected:
    // Building without a path plays the controller with its authored timings, unlike the retuned
    // fixture further down.
    void SetUp() override { Build(); }
};

TEST_F(StateTimingTest, DrinkStatesFollowTheInputRelativeToTheFacing) {
    // The script is used directly, outside the state machine, so the character it reads must be
    // set by hand.
    DrinkFinished script;
    script._character = character;
    struct Case {
        int face;
        float x;
        const char* full;
        const char* empty;
    };
    // The product of facing and input picks the state: same signs walk forward, opposite signs
    // walk back, zero stands still. Facing -1 with input 1 gives -1, hence "walk-back-drink".
    // Standing still uses "drink" for the full and the empty gourd alike.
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
    // The direction counts as changed when the new input differs from the last one: from 1 to 0 it
    // does, from 1 to 1 it does not.
    script._lastInputX = 1.0f;
    EXPECT_TRUE(script.ShouldChangeDirection(0.0f));
    EXPECT_FALSE(script.ShouldChangeDirection(1.0f));
}

TEST_F(StateTimingTest, AOneBallSlashResetsTheChainAtItsComboResetAndEndsAtItsEnd) {
    Balls({"slash"});
    // Starting the chain at 3 makes the reset to 1 visible. From 1 the wait below would succeed at
    // once.
    character->normalAttackCombo = 3;
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    EXPECT_FALSE(character->allowPress);
    // The two waits follow the order of the clip: the chain resets first, while the attack is
    // still running, and the attack ends later.
    ASSERT_TRUE(StepUntil([&] { return character->normalAttackCombo == 1; }));
    // Progress is sampled once per step, so it lands slightly after the authored fraction and
    // needs a tolerance.
    EXPECT_NEAR(Progress(), Timing("slash1", "comboReset"), 0.03f);
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    EXPECT_GE(Progress(), Timing("slash1", "end"));
    EXPECT_TRUE(character->allowPress);
    EXPECT_TRUE(Read(99, 4));
}

TEST_F(StateTimingTest, WithTheStickHeldASlashEndsAtItsEarliestEnd) {
    Balls({"slash"});
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    // The key is pressed once the slash is playing and stays down. Held movement lets the attack
    // finish at "earliestEnd" instead of waiting for "end".
    input->Press("<Keyboard>/d");
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    EXPECT_NEAR(Progress(), Timing("slash1", "earliestEnd"), 0.03f);
}

TEST_F(StateTimingTest, TheLandingHoldsThePlayerStill) {
    Tap("w");
    // The wait is long because the whole jump, up and down, comes before the landing.
    ASSERT_TRUE(StepUntil([&] { return In("land"); }, 400));
    // Movement is pressed only after the landing has begun, so zero speed two steps later means
    // the state is holding the player, not that input was absent.
    Press("d");
    Step(2);
    EXPECT_TRUE(In("land"));
    EXPECT_FLOAT_EQ(body->velocity().x, 0.0f);
}

TEST_F(StateTimingTest, AnEvadeLeftEarlyByAHitClearsTheInvulnerability) {
    Tap("space");
    ASSERT_TRUE(StepUntil([&] { return In("evadeBack"); }, 20));
    EXPECT_GT(data->invulnerableCounter, 0.0f);
    // The knockout cuts the evade short, so the script may never reach its own end fraction. The
    // invulnerability therefore has to be cleared when the state is left.
    character->BeKnockOut();
    ASSERT_TRUE(StepUntil([&] { return In("knockOut"); }, 20));
    EXPECT_FALSE(data->invulnerable);
}

TEST(PlayerStateScriptsTest, EveryScriptDeclaresTheFractionsItActsAt) {
    RegisterPlayerStateScripts();
    struct Case {
        const char* script;
        // Compared as a whole vector, so the order of the names matters as well as the names
        // themselves.
        std::vector<std::string> timings;
    };
    const Case cases[] = {
        {"AttackFinish", {"comboReset", "earliestEnd", "end"}},
        {"LightAttackFinished", {"comboWindowEnd", "end"}},
        {"ParryFinish", {"comboWindowEnd", "end"}},
        {"downKick", {"airEarliestEnd", "airEnd"}},
        {"DamageFinish", {"heavyEarliestEnd", "lightEnd", "heavyEnd", "knockOutEnd"}},
        {"EvadeFinish", {"evadeEnd"}},
        {"DodgeFinish", {"perfectDodgeEnd"}},
        {"DrinkFinished", {"drinkEnd"}},
        {"SpellFinish", {"rockSolidEnd"}},
        {"EndAnimationFinished", {"earliestReturn", "return"}},
        {"FlourishFrontFinished", {}},
        {"LandFinish", {}},
    };
    // An empty list is a real expectation: those scripts declare no fractions, so adding one to
    // them has to be matched here.
    for (const Case& c : cases)
        EXPECT_EQ(platform::StateScriptRegistry::Timings(c.script), c.timings) << c.script;
}

// The test's controller with some fractions moved away from their authored values: the scripts
// must follow the file, not numbers of their own.
class RetunedTimingTest : public PlayerTest {
  protected:
    // The fractions keep the order reset, earliest end, end, so the slash still passes through its
    // phases in sequence.
    static constexpr float kComboReset = 0.3f, kEarliestEnd = 0.45f, kEnd = 0.75f;
    static constexpr float kLightHurtEnd = 0.6f, kEvadeEnd = 0.55f;
    // How far past its fraction a script may act: within a frame of the shortest of these states.
    static constexpr float kWithinAFrame = 0.05f;

    // The process id and the test name keep runs in parallel from overwriting each other's file.
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                 ("qitian-retuned-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");

    // Loads the test controller, changes a few fractions, writes the result to a temporary file
    // and builds the player from that.
    void SetUp() override {
        nlohmann::json controller = nlohmann::json::parse(std::ifstream(TestController()));
        for (auto& state : controller["layers"][0]["states"]) {
            // Indexing a state without "timings" inserts a null entry, which is why the end of the
            // loop erases it again.
            nlohmann::json& timings = state["timings"];
            if (state["name"] == "slash1") {
                timings["comboReset"] = kComboReset;
                timings["earliestEnd"] = kEarliestEnd;
                timings["end"] = kEnd;
            } else if (state["name"] == "hurt") {
                timings["lightEnd"] = kLightHurtEnd;
            } else if (state["name"] == "evadeBack") {
                timings["evadeEnd"] = kEvadeEnd;
            }
            // Removes the null left by the lookup above, so states without timings are written out
            // as they were read.
            if (timings.is_null()) state.erase("timings");
        }
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Build reads it.
        std::ofstream(file) << controller.dump();
        Build(file);
        ASSERT_FLOAT_EQ(Timing("slash1", "end"), kEnd) << "the retuned file is the one played";
    }
    void TearDown() override {
        // The base fixture is torn down before the file it was built from is deleted.
        PlayerTest::TearDown();
        std::error_code ec;
        // The error code overload reports a failed removal without throwing, so cleanup cannot
        // fail the test.
        std::filesystem::remove(file, ec);
    }
    // The progress has just passed `fraction`.
    void ExpectJustPast(float fraction) {
        // Both bounds matter: acting early fails the first, acting late fails the second. For 0.3
        // the accepted range is 0.3 up to, but not including, 0.35.
        EXPECT_GE(Progress(), fraction);
        EXPECT_LT(Progress(), fraction + kWithinAFrame);
    }
};

TEST_F(RetunedTimingTest, ASlashResetsTheChainAndEndsWhereTheFileSays) {
    Balls({"slash"});
    character->normalAttackCombo = 3;
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    ASSERT_TRUE(StepUntil([&] { return character->normalAttackCombo == 1; }));
    ExpectJustPast(kComboReset);
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    ExpectJustPast(kEnd);
    // The attack flag falls at 0.75 while the clip is still playing, so the end of an attack is
    // not the same as leaving its state.
    EXPECT_TRUE(In("slash1"));
}

TEST_F(RetunedTimingTest, WithTheStickHeldASlashEndsAtTheFilesEarliestEnd) {
    Balls({"slash"});
    Tap("1");
    ASSERT_TRUE(StepUntil([&] { return In("slash1"); }, 20));
    input->Press("<Keyboard>/d");
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    // With movement held the slash must stop at 0.45. Stopping at the plain end of 0.75 would miss
    // the window.
    ExpectJustPast(kEarliestEnd);
}

TEST_F(RetunedTimingTest, ALightHurtEndsWhereTheFileSays) {
    // A hit of 45 leads to the "hurt" state, whose light ending was moved to 0.6.
    HitPlayer(45);
    ASSERT_TRUE(StepUntil([&] { return In("hurt"); }, 20));
    ASSERT_TRUE(StepUntil([&] { return !character->isHurt; }));
    ExpectJustPast(kLightHurtEnd);
}

TEST_F(RetunedTimingTest, AnEvadeFlagFallsWhereTheFileSays) {
    Tap("space");
    ASSERT_TRUE(StepUntil([&] { return In("evadeBack"); }, 20));
    // Waits for the flag and not for a change of state, since the fraction governs the flag.
    ASSERT_TRUE(StepUntil([&] { return !character->isEvade; }));
    ExpectJustPast(kEvadeEnd);
}

}  // namespace
}  // namespace player_test
