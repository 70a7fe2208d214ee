// The techniques the queue's attack event plays, and the slot keys' refusals.

#include "player/PlayerFixture.h"

namespace player_test {
namespace {

class TechniqueTest : public PlayerTest {
  protected:
    void SetUp() override { Build(); }
    // The queue's N calls for a group of N balls.
    void Group(int index, int ballCount) {
        // The attack event is called once per ball with the whole group's size each time, so a
        // group of four makes four calls with ballCount 4. Tests that count calls rely on this.
        for (int i = 0; i < ballCount; ++i)
            character->AttackManager(index, ballCount);
    }
};

TEST_F(TechniqueTest, EachKindAndGroupSizePlaysItsTechnique) {
    // One group and the player's situation, followed by the trigger, the heavy flag and the
    // four-ball count it must lead to.
    struct Case {
        int index;
        int balls;
        bool perfectDodge;
        bool air;
        const char* trigger;
        bool heavyAfter;
        int fourBallCount;
    };
    // The same group may play different techniques: four balls of index 1 give slash5 on the
    // ground and slash4 in the air, and four of index 2 become instantStand after a perfect dodge.
    // The count is 4 where one group of four is played, one for each call, and 0 for smaller
    // groups.
    const Case cases[] = {
        {1, 1, false, false, "slash1", false, 0},     {1, 3, false, false, "slash3", false, 0},
        {1, 4, false, false, "slash5", true, 4},      {1, 4, false, true, "slash4", true, 4},
        {1, 2, false, true, "downATK_1", false, 0},   {2, 2, false, false, "stand2", false, 0},
        {2, 4, false, false, "stand4", false, 4},     {2, 4, true, false, "instantStand", true, 4},
        {2, 4, false, true, "slash4", true, 4},       {3, 3, false, false, "jab3", false, 0},
        {3, 4, false, false, "jab4", true, 4},        {3, 4, true, false, "instantJab", true, 4},
        {3, 1, false, true, "downATK_1", false, 0},   {4, 1, false, false, "ding", false, 0},
        {5, 2, false, false, "solidStone", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.trigger) + " from " + std::to_string(c.index) + "x" +
                     std::to_string(c.balls));
        // All cases share one player, so triggers, counters and recorded calls are cleared first;
        // a trigger left from an earlier row would let a wrong technique pass.
        animator->Rebind();
        counts->fourBallHeavyATKCount = 0;
        readings.clear();
        cues->attacks.clear();
        character->isHeavyAttack = false;
        character->isPerfectDodge = c.perfectDodge;
        character->onAir = c.air;
        Group(c.index, c.balls);
        EXPECT_TRUE(animator->IsTriggerSet(c.trigger));
        EXPECT_EQ(character->isHeavyAttack, c.heavyAfter);
        EXPECT_EQ(counts->fourBallHeavyATKCount, c.fourBallCount);
        // Each call is announced, not each group: three balls of index 1 must give the pair (1, 3)
        // three times.
        const std::vector<std::pair<int, int>> announced(c.balls, {c.index, c.balls});
        EXPECT_EQ(readings, announced);
        EXPECT_EQ(cues->attacks.size(), static_cast<std::size_t>(c.balls));
    }
}

TEST_F(TechniqueTest, TheRockSolidDropsTheBodyColliderAndMakesThePlayerInvulnerable) {
    Group(5, 1);
    EXPECT_FALSE(character->boxColl->enabled());
    EXPECT_TRUE(character->isSpell);
    EXPECT_TRUE(data->invulnerable);
    // A counter equal to the full duration shows that the protection was freshly started by the
    // spell.
    EXPECT_FLOAT_EQ(data->invulnerableCounter, data->invulnerableDuration);
    // Its state script switches the collider back on when the spell ends.
    ASSERT_TRUE(StepUntil([&] { return In("solidStone"); }, 50));
    ASSERT_TRUE(StepUntil([&] { return !In("solidStone"); }));
    EXPECT_TRUE(character->boxColl->enabled());
    EXPECT_FALSE(character->isSpell);
}

TEST_F(TechniqueTest, AGuardTechniqueOfMoreThanOneBallPlaysNothingButIsStillAnnounced) {
    data->isParry = true;
    // Index 6 has a technique for a single ball only. With two, nothing plays and the parry is not
    // used up, but listeners still receive the pair.
    character->AttackManager(6, 2);
    EXPECT_FALSE(animator->IsTriggerSet("slashGuard1"));
    EXPECT_FALSE(character->isAttack);
    EXPECT_TRUE(data->isParry);
    EXPECT_EQ(readings, (std::vector<std::pair<int, int>>{{6, 2}}));
}

TEST_F(TechniqueTest, AnUnknownIndexIsAnnouncedAndPlaysNothing) {
    // An index without a technique must fall through quietly, while the reading and the attack cue
    // are raised all the same.
    character->AttackManager(42, 1);
    EXPECT_FALSE(character->isAttack);
    EXPECT_EQ(readings, (std::vector<std::pair<int, int>>{{42, 1}}));
    EXPECT_EQ(cues->attacks, (std::vector<std::pair<int, int>>{{42, 1}}));
}

TEST_F(TechniqueTest, TheJabGuardPassesThroughWithASidewaysPush) {
    Group(10, 1);
    // The body collider is off during the push, so the player can move through the opponent.
    EXPECT_FALSE(character->boxColl->enabled());
    EXPECT_FLOAT_EQ(body->velocity().x, -45.0f);  // no input: backwards from the facing
    EXPECT_FALSE(data->isParry);
}

TEST_F(TechniqueTest, ConfirmationsLastFiftyMilliseconds) {
    character->BeginFirstCombo(2);
    // Both confirmations are started together and have to keep their types apart: 2 for the first,
    // 3 for the second.
    character->ComfirmCombo(3);
    EXPECT_TRUE(character->comfirmFirstCombo);
    EXPECT_TRUE(character->comfirmNextCombo);
    EXPECT_EQ(character->firstComboType, 2);
    EXPECT_EQ(character->secondComboType, 3);
    // 60 milliseconds, just over the 50 that both flags last.
    StepSeconds(0.06);
    EXPECT_FALSE(character->comfirmFirstCombo);
    EXPECT_FALSE(character->comfirmNextCombo);
}

TEST_F(TechniqueTest, NextComboLapsesAfterAThirdOfASecondUnlessAGuardTechniqueEnded) {
    // NextCombo opens the combo in both rounds. With canNextCombo false it has closed again after
    // 0.31 seconds; with it true, as after a finished guard technique, it stays open.
    for (const bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        character->canNextCombo = ended;
        character->NextCombo();
        EXPECT_TRUE(character->canCombo);
        StepSeconds(0.31);
        EXPECT_EQ(character->canCombo, ended);
    }
}

TEST_F(TechniqueTest, SlotKeysRefuseByTheFlags) {
    struct Case {
        const char* name;
        bool parry, canCombo, attack, allowPress;
        // The presses the queue must receive, each as slot and parry flag; empty means that the
        // key is refused.
        std::vector<std::pair<int, bool>> expected;
    };
    const Case cases[] = {
        {"free", false, false, false, true, {{3, false}}},
        {"locked keys", false, false, false, false, {}},
        {"attacking", false, false, true, true, {}},
        {"parry window without canCombo", true, false, false, true, {}},
        {"parry window with canCombo", true, true, false, true, {{3, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses.clear();
        data->isParry = c.parry;
        // Keeps the parry window from running out by itself while the key is tapped, so that only
        // the flags of the case decide.
        data->globelParryCounter = 10.0f;
        character->canCombo = c.canCombo;
        character->isAttack = c.attack;
        character->allowPress = c.allowPress;
        Tap("3");
        EXPECT_EQ(presses, c.expected);
        // An accepted press closes the keys and a refused one leaves the flag as it was: "free"
        // goes from true to false, "attacking" stays true, "locked keys" stays false.
        EXPECT_EQ(character->allowPress, c.allowPress && c.expected.empty());
    }
}

TEST_F(TechniqueTest, TouchSlotsLeaveTheKeysOpenAndRefuseDuringAMovingFlourish) {
    character->Four_Mobile();
    EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{4, false}}));
    // Unlike the keyboard slots, a touch slot does not close allowPress after an accepted press.
    EXPECT_TRUE(character->allowPress);
    character->isFlourishFront = true;
    character->Five_Mobile();
    // Still the single press of slot 4, so slot 5 was refused during the moving flourish.
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(TechniqueTest, ANormalAttackBeyondTheFifthPlaysNothing) {
    // 6 is the value the counter has after the fifth blow, so this is a sixth attack before the
    // chain was reset. It sets isAttack but no trigger.
    character->normalAttackCombo = 6;
    character->NormalAttack();
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(animator->IsTriggerSet("normalAttack" + std::to_string(i)));
    EXPECT_TRUE(character->isAttack);
}

TEST_F(TechniqueTest, SpellKeysCountCoolDownAndCancelTheRunningAttack) {
    // A light attack in the middle of its chain, so the spell has both a flag to clear and a
    // counter to put back to 1.
    character->isAttack = character->isLightAttack = true;
    character->normalAttackCombo = 4;
    Tap("u");
    EXPECT_TRUE(character->isSpell);
    EXPECT_FALSE(character->isAttack);
    EXPECT_EQ(character->normalAttackCombo, 1);
    EXPECT_EQ(counts->fashu1_Count, 1);
    EXPECT_TRUE(fashu->isCoolDownMask1);
    // Cleared by hand so that the running spell cannot be what refuses the second press; only the
    // cool-down is left to keep the count at 1.
    character->isSpell = false;
    Tap("u");  // cooling down
    EXPECT_EQ(counts->fashu1_Count, 1);
}

}  // namespace
}  // namespace player_test
