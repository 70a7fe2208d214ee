/*
 * Puts a boss close to the player, where it would normally attack, and checks that training mode
 * keeps it idle until a technique is asked for. The fixture hands the mode a hidden button and
 * runs one frame before each test body. Techniques are then started by key presses, which need a
 * frame to be read, or by calling the button handlers directly, and the results are read from the
 * boss's flags and its animator.
 */
#include "enemy/TrainingMode.h"

#include <gtest/gtest.h>

#include "enemy/BossTestFixture.h"
#include "enemy/TestBoss.h"
#include "platform/input/InputSystem.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

class TrainingModeTest : public BossTest {
  protected:
    platform::InputSystem& input = world.EmplaceSystem<platform::InputSystem>();
    TrainingMode* training = nullptr;
    platform::Object* button = nullptr;

    void SetUp() override {
        BossTest::SetUp();
        PlacePlayer(40.0f);  // near: a deciding boss would start a combo
        MakeBoss<TestBoss>(LoadTestController(platform::testing::TestSourceDir("enemy"), "boss.json"));
        button = &world.CreateObject("trainingButton");
        // Hidden first, so that finding it active later shows that training mode switched it on.
        button->SetActive(false);
        training = &boss->object().AddComponent<TrainingMode>();
        training->TrainingBtn = button;
        Step();
    }
    // Holds the key for exactly one frame. The release comes after that frame, so a test sees it
    // only in its next step.
    void Press(const char* path) {
        input.Press(path);
        Step();
        input.Release(path);
    }
};

TEST_F(TrainingModeTest, ShowsItsButtonAndStopsTheBossDeciding) {
    EXPECT_TRUE(button->activeSelf());
    StepSeconds(2.0);
    EXPECT_TRUE(boss->trainingMode);
    EXPECT_EQ(static_cast<TestBoss*>(boss)->combo->entries, 0);
    EXPECT_TRUE(InState(BossState::idle));
}

TEST_F(TrainingModeTest, KeysPlayTechniques) {
    struct Case {
        const char* key;
        const char* state;
        bool heavy;
    };
    const Case cases[] = {{"<Keyboard>/b", "slash", true}, {"<Keyboard>/n", "slash-guard-1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Clears what the previous case left, so that the state and flags checked below come from
        // this key.
        anim->Play("idle");
        boss->isHeavyAttack = false;
        anim->SetBool("isAttack", false);
        Press(c.key);
        EXPECT_EQ(AnimState(), c.state);
        EXPECT_EQ(boss->isHeavyAttack, c.heavy);
        EXPECT_TRUE(anim->GetBool("isAttack"));
        Step(2);
    }
}

TEST_F(TrainingModeTest, MCastsRockSolid) {
    // Starts in motion, so that the zeros below show that the cast stopped the boss.
    boss->currentSpeed = 20.0f;
    boss->rb->SetVelocity({15.0f, 0.0f});
    Press("<Keyboard>/m");
    EXPECT_EQ(boss->currentSpeed, 0.0f);
    EXPECT_EQ(boss->rb->velocity().x, 0.0f);
    EXPECT_TRUE(anim->GetBool("isSpell"));
    Step();
    EXPECT_EQ(AnimState(), "spell");
    EXPECT_TRUE(boss->isSpell);
}

TEST_F(TrainingModeTest, ButtonsPlayTechniques) {
    struct Case {
        void (*handler)(TrainingMode&);
        const char* state;
        bool heavy;
    };
    const Case cases[] = {{[](TrainingMode& t) { t.SlashTrain(); }, "slash", true},
                          {[](TrainingMode& t) { t.StandTrain(); }, "stand", false},
                          {[](TrainingMode& t) { t.JabTrain(); }, "jab", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        anim->Play("idle");
        boss->isAttack = boss->isHeavyAttack = false;
        c.handler(*training);
        EXPECT_TRUE(boss->isAttack);
        EXPECT_EQ(boss->isHeavyAttack, c.heavy);
        // No frame runs between the handler and this check, so the handler itself must switch the
        // animator.
        EXPECT_EQ(AnimState(), c.state);
        Step(2);
    }
}

TEST_F(TrainingModeTest, TheBossStillReactsToHits) {
    boss->HeavyHurt();
    EXPECT_TRUE(InState(BossState::hurt));
}

}  // namespace
}  // namespace boss_test
