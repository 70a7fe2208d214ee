/*
 * Checks how PlayerAnimation turns the character's state and its own calls into animator
 * parameters and triggers. The fixture builds the whole player and settles it on the floor before
 * each test. Most tests then call the driver directly and read the animator without running a
 * frame, so neither physics nor a transition can change the values in between.
 */
#include "player/PlayerAnimation.h"

#include "player/PlayerFixture.h"

namespace player_test {
namespace {

class PlayerAnimationTest : public PlayerTest {
  protected:
    PlayerAnimation* anim = nullptr;
    void SetUp() override {
        // Build creates the player, so the driver can be looked up only afterwards.
        Build();
        anim = player->GetComponent<PlayerAnimation>();
    }
};

TEST_F(PlayerAnimationTest, VelocitiesAreCopiedRelativeToTheFacing) {
    // The two horizontal values are opposites: moving at 5 while facing right gives 5 and -5, and
    // facing left gives -5 and 5. The vertical one ignores the facing.
    for (const int face : {1, -1}) {
        character->faceDir = face;
        body->SetVelocity({5.0f, -3.0f});
        anim->SetAnimation();
        EXPECT_FLOAT_EQ(animator->GetFloat("FvelocityX"), 5.0f * static_cast<float>(face));
        EXPECT_FLOAT_EQ(animator->GetFloat("BvelocityX"), -5.0f * static_cast<float>(face));
        EXPECT_FLOAT_EQ(animator->GetFloat("velocityY"), -3.0f);
    }
}

TEST_F(PlayerAnimationTest, FlagsAreCopiedEveryFrame) {
    character->isDrinkEmpty = true;
    character->afterJab = true;
    Step();
    EXPECT_TRUE(animator->GetBool("drink_empty"));
    EXPECT_TRUE(animator->GetBool("afterJab"));
    // Not set by this test: it holds because the fixture waited for the landing.
    EXPECT_TRUE(animator->GetBool("isGround"));
}

TEST_F(PlayerAnimationTest, EvadeDirectionFollowsFacingInputAndRunning) {
    struct Case {
        int face;
        float input;
        bool running;
        const char* trigger;
    };
    const Case cases[] = {{1, 1, false, "evadeFront"},
                          {-1, -1, false, "evadeFront"},
                          {1, -1, false, "evadeBack"},
                          {1, -1, true, "evadeFront"}};
    for (const Case& c : cases) {
        // A trigger stays set until it is reset or consumed, so without this a row expecting
        // evadeFront could pass on the trigger left by an earlier row.
        animator->ResetTrigger("evadeFront");
        animator->ResetTrigger("evadeBack");
        anim->Evade(c.face, c.input, c.running);
        EXPECT_TRUE(animator->IsTriggerSet(c.trigger));
    }
}

TEST_F(PlayerAnimationTest, HurtReactionsAreHiddenDuringAHeavyTechnique) {
    character->isHeavyAttack = true;
    anim->PlayerHurt();
    anim->PlayerHeavyHurt();
    anim->PlayerBeKnockOut();
    EXPECT_FALSE(animator->IsTriggerSet("hurt"));
    EXPECT_FALSE(animator->IsTriggerSet("heavyHurt"));
    EXPECT_FALSE(animator->IsTriggerSet("knockOut"));
    // Death must get through even while the heavy technique hides the other reactions.
    anim->PlayerDie();
    EXPECT_TRUE(animator->IsTriggerSet("death"));
}

TEST_F(PlayerAnimationTest, IndicesOutsideTheTablesSetNothing) {
    anim->StandAttack(5);
    anim->JabAttack(0);
    anim->SlashAttack(6);
    // Each trigger is the neighbour of the index passed above (5 and stand4, 0 and jab1, 6 and
    // slash5), so an index pulled back into range would show here.
    for (const char* t : {"stand4", "jab1", "slash5"})
        EXPECT_FALSE(animator->IsTriggerSet(t));
}

TEST_F(PlayerAnimationTest, TheKickLandingStopsThePlayer) {
    body->SetVelocity({10.0f, -20.0f});
    anim->DownKick_2();
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_TRUE(animator->IsTriggerSet("downKick_2"));
}

}  // namespace
}  // namespace player_test
