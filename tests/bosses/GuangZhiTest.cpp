/*
 * Drives the boss at two depths. Some tests call its skill selection and the combo state's draw
 * and step functions directly, handing over the boss themselves; others step the world and watch
 * the state machine move between idle, move, combo, hurt and death. The chain under test runs from
 * distance and health to a list of combo numbers, from a drawn number to its step code, and from
 * the code to an animator trigger. The fixture's builder has to run first in each test, since it
 * fills the boss and combo pointers.
 */
#include "bosses/GuangZhi.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Random.h"

#include "bosses/GuangZhiFixture.h"
#include "bosses/GuangZhi_HurtState.h"
#include "bosses/GuangZhi_IdleState.h"
#include "bosses/GuangZhi_MoveState.h"

namespace boss_test {
namespace {

// The fixture casts comboState statically, so the checked cast here is what backs that up. A
// memory of 2 is what the draw tests below count on.
TEST_F(GuangZhiTest, CreatesItsFourStates) {
    MakeGuangZhi(60.0f);
    EXPECT_NE(dynamic_cast<GuangZhi_IdleState*>(guangZhi->idleState.get()), nullptr);
    EXPECT_NE(dynamic_cast<GuangZhi_MoveState*>(guangZhi->moveState.get()), nullptr);
    EXPECT_NE(dynamic_cast<GuangZhi_ComboState*>(guangZhi->comboState.get()), nullptr);
    EXPECT_NE(dynamic_cast<GuangZhi_HurtState*>(guangZhi->hurtState.get()), nullptr);
    EXPECT_EQ(combo->memorySize, 2);
}

TEST_F(GuangZhiTest, SkillListsByDistanceAndHealth) {
    struct Case {
        float distance;
        float health;  // of 1000
        std::vector<int> list;
    };
    // The rows sit on both sides of each limit. Below 80 the list stays at five even with health
    // at 100; from 80 on, 6 joins; 7 also needs health under half, so 500 of 1000 leaves it out
    // and 499 lets it in.
    const Case cases[] = {
        {79.9f, 1000.0f, {1, 2, 3, 4, 5}},       {10.0f, 100.0f, {1, 2, 3, 4, 5}},
        {80.0f, 1000.0f, {1, 2, 3, 4, 5, 6}},    {80.0f, 500.0f, {1, 2, 3, 4, 5, 6}},
        {200.0f, 499.0f, {1, 2, 3, 4, 5, 6, 7}}, {80.0f, 1.0f, {1, 2, 3, 4, 5, 6, 7}},
    };
    MakeGuangZhi(60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Distance is written straight into the boss and no frame runs before SkillRange, so the
        // list depends on just these two values.
        guangZhi->distance = c.distance;
        data->currentHealth = c.health;
        guangZhi->SkillRange();
        EXPECT_EQ(guangZhi->skillArray, c.list);
    }
}

// Combo number 3 gives step 9, for example, while -1, 0, 8 and 9 fall outside 1 to 7 and give 18.
// Number 6 also maps to 18, so its result looks the same as the fallback.
TEST_F(GuangZhiTest, ComboNumbersGiveTheirSingleStep) {
    MakeGuangZhi(60.0f);
    const std::vector<int> steps = {18, 1, 4, 9, 13, 16, 18, 19};
    for (int index = -1; index <= 9; ++index) {
        SCOPED_TRACE(index);
        // The range test comes before the cast, as -1 turned into an unsigned index would read far
        // outside the list.
        const int expected = (index >= 1 && index <= 7) ? steps[static_cast<std::size_t>(index)] : 18;
        EXPECT_EQ(guangZhi->SkillIndex(index), std::vector<int>{expected});
    }
}

TEST_F(GuangZhiTest, StepTableSetsTheAttackFlagAndOneTrigger) {
    MakeGuangZhi(60.0f);
    guangZhi->trainingMode = true;
    Step();
    // The combo state is not entered through SwitchState here, so it is given its boss by hand
    // before a step is executed.
    combo->currentBoss = guangZhi;
    for (int code = 1; code <= 19; ++code) {
        SCOPED_TRACE(code);
        // Clears the trigger left by the previous code; without this the count below would reach 2
        // on the second pass.
        anim->Rebind();
        guangZhi->isAttack = false;
        combo->ExecuteComboStep(code);
        EXPECT_TRUE(guangZhi->isAttack);
        const std::string_view trigger = GuangZhi_ComboState::kStepTriggers[static_cast<std::size_t>(code)];
        EXPECT_TRUE(anim->IsTriggerSet(trigger));
        int set = 0;
        for (std::string_view t : GuangZhi_ComboState::kStepTriggers)
            set += (!t.empty() && anim->IsTriggerSet(t)) ? 1 : 0;
        EXPECT_EQ(set, 1);
    }
    // The loop above compares the table with itself, so a wrong name in it would pass. These
    // literals pin some entries to the controller's trigger names.
    const std::pair<int, std::string_view> someCodes[] = {{1, "lightAtk1-1"}, {9, "heavyAtk1-1"},
                                                          {13, "dashAtk1-1"}, {16, "distanceAtk1-1"},
                                                          {18, "walk"},       {19, "downAtk1-1"}};
    for (const auto& [code, trigger] : someCodes)
        EXPECT_EQ(GuangZhi_ComboState::kStepTriggers[static_cast<std::size_t>(code)], trigger);
}

TEST_F(GuangZhiTest, AnUnknownStepWarnsAndStartsNothing) {
    MakeGuangZhi(60.0f);
    Step();
    combo->currentBoss = guangZhi;
    // 0 and 20 lie directly outside the valid codes 1 to 19; 99 and -3 lie further out. The attack
    // flag is still raised for them, so only the warning and the absent triggers tell an unknown
    // step apart.
    for (int code : {0, 20, 99, -3}) {
        SCOPED_TRACE(code);
        log.Clear();
        anim->Rebind();
        guangZhi->isAttack = false;
        combo->ExecuteComboStep(code);
        EXPECT_TRUE(guangZhi->isAttack);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "未知的连招步骤: " + std::to_string(code)));
        for (std::string_view t : GuangZhi_ComboState::kStepTriggers)
            if (!t.empty()) {
                EXPECT_FALSE(anim->IsTriggerSet(t)) << t;
            }
    }
}

TEST_F(GuangZhiTest, TheDrawNeverRepeatsTheLastTwo) {
    MakeGuangZhi(60.0f);
    combo->currentBoss = guangZhi;
    const std::vector<int> list = {1, 2, 3, 4, 5};
    std::vector<int> drawn;
    for (int i = 0; i < 300; ++i) {
        combo->ProduceCombo(list);
        drawn.push_back(combo->currentIndex);
        // currentNum is the position in the list and currentIndex the combo number found there;
        // the two must stay in step.
        EXPECT_EQ(list[static_cast<std::size_t>(combo->currentNum)], combo->currentIndex);
    }
    for (std::size_t i = 2; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i], drawn[i - 1]);
        EXPECT_NE(drawn[i], drawn[i - 2]);
    }
    EXPECT_EQ(combo->recentQueue.size(), 2u);
    EXPECT_EQ(combo->recentQueue.back(), drawn.back());
}

TEST_F(GuangZhiTest, AfterThreeAndFiveTheNextDrawOffersNeitherButTheOneAfterMayGiveThree) {
    MakeGuangZhi(60.0f);
    combo->currentBoss = guangZhi;
    const std::vector<int> list = {1, 2, 3, 4, 5};
    bool threeCameBack = false;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        platform::Random::Seed(seed);
        // The queue runs from oldest to newest, and the set holds the same numbers, so both are
        // filled together. The first draw, say 1, pushes out 3 and leaves 5 and 1, which is why
        // the second draw may give 3 but not 5.
        combo->recentQueue = {3, 5};
        combo->recentSet = {3, 5};
        combo->ProduceCombo(list);
        EXPECT_NE(combo->currentIndex, 3);
        EXPECT_NE(combo->currentIndex, 5);
        combo->ProduceCombo(list);
        EXPECT_NE(combo->currentIndex, 5);
        threeCameBack = threeCameBack || combo->currentIndex == 3;
    }
    EXPECT_TRUE(threeCameBack);
}

TEST_F(GuangZhiTest, AListWithNothingOutsideTheMemoryIsDrawnWithoutIt) {
    MakeGuangZhi(60.0f);
    combo->currentBoss = guangZhi;
    combo->recentQueue = {3, 5};
    combo->recentSet = {3, 5};
    // Both entries are remembered, so excluding them would leave nothing to draw; the draw must
    // then fall back to the whole list.
    const std::vector<int> list = {3, 5};
    combo->ProduceCombo(list);
    EXPECT_TRUE(combo->currentIndex == 3 || combo->currentIndex == 5);
}

// The first combo of a battle is a walk, the second light attack 1, whatever the distance and
// health; the drawn numbers are still remembered.
TEST_F(GuangZhiTest, FirstTwoEntriesAreFixed) {
    struct Case {
        float playerX;
        float health;
    };
    for (const Case c : {Case{40.0f, 1000.0f}, Case{100.0f, 200.0f}}) {
        SCOPED_TRACE(c.playerX);
        MakeGuangZhi(c.playerX);
        data->currentHealth = c.health;
        Step();
        guangZhi->trainingMode = true;
        guangZhi->SwitchState(BossState::combo);
        EXPECT_EQ(combo->currentIndex, 6);
        EXPECT_EQ(*combo->combo, std::vector<int>{18});
        EXPECT_EQ(combo->recentQueue.size(), 1u);
        // Puts the boss where a finished combo leaves it, in idle with the attack flag down,
        // without playing the animation.
        guangZhi->SwitchState(BossState::idle);
        guangZhi->isAttack = false;
        guangZhi->SwitchState(BossState::combo);
        EXPECT_EQ(combo->currentIndex, 1);
        EXPECT_EQ(*combo->combo, std::vector<int>{1});
        EXPECT_EQ(combo->alreadyOnTheMove, 2);
        EXPECT_EQ(combo->recentQueue.size(), 2u);
        guangZhi->SwitchState(BossState::idle);
        guangZhi->isAttack = false;
        guangZhi->SwitchState(BossState::combo);
        // From the third entry on nothing is overridden, so the number in use is the one just
        // remembered.
        EXPECT_EQ(combo->currentIndex, combo->recentQueue.back());
        guangZhi->object().Destroy();
        Step();
    }
}

TEST_F(GuangZhiTest, AComboRunsItsStepToTheEndAndReturnsToIdle) {
    MakeGuangZhi(40.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::combo); }, 400));
    EXPECT_TRUE(log.Contains("Boss进入comboState"));
    EXPECT_TRUE(guangZhi->isAttack);
    Step(2);
    EXPECT_EQ(AnimState(), "walk");
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
    // Logged when the combo's single step, counted from zero, has finished. The hurt test below
    // relies on its absence to show that a combo was cut short.
    EXPECT_TRUE(log.Contains("当前step：0"));
    EXPECT_FALSE(guangZhi->isAttack);
}

TEST_F(GuangZhiTest, AHitDuringAComboEndsItInTheHurtState) {
    MakeGuangZhi(40.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::combo); }, 400));
    guangZhi->HeavyHurt();
    EXPECT_TRUE(InState(BossState::hurt));
    // No frame runs between the hit and this check, so leaving the combo state has to drop the
    // routine at once.
    EXPECT_FALSE(static_cast<bool>(combo->comboRoutine));
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
    EXPECT_FALSE(log.Contains("当前step：0"));
}

TEST_F(GuangZhiTest, AFreezeDuringAComboGoesToHurtAndWaitsThereForTheBreak) {
    MakeGuangZhi(40.0f, BossSettings{.frozeDuration = 1.0f});
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::combo); }, 400));
    data->Frozen();
    Step(2);
    EXPECT_TRUE(InState(BossState::hurt));
    // Half of the one-second freeze: the boss must still be in hurt, and may reach idle only after
    // the record is no longer frozen.
    StepSeconds(0.5);
    EXPECT_TRUE(InState(BossState::hurt));
    ASSERT_TRUE(tw.StepUntil([&] { return !data->isFrozen; }, 400));
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
}

TEST_F(GuangZhiTest, DeathTriggersDead) {
    MakeGuangZhi(40.0f);
    Step();
    guangZhi->OnDie();
    // Read before a frame runs, while the trigger is still pending; two steps later the animator
    // itself must be in death.
    EXPECT_TRUE(anim->IsTriggerSet("dead"));
    Step(2);
    EXPECT_EQ(AnimState(), "death");
}

TEST_F(GuangZhiTest, WalksFromExactly130) {
    // 130 is the edge itself: from here idle leads to move, while the tests that place the player
    // at 40 see it lead to combo.
    MakeGuangZhi(130.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 400));
    EXPECT_TRUE(InState(BossState::move));
}

}  // namespace
}  // namespace boss_test
