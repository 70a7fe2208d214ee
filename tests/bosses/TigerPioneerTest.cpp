/*
 * Drives the boss in a stepped world and checks how he picks combos, which trigger each step
 * raises, how he changes state and where he teleports. MakeTiger places the player, loads the
 * animation controller and builds the boss with a stub voice and the fixture's difficulty table.
 * Some tests call one method, such as SkillRange or ProduceCombo, and read the result at once;
 * others let his routines run and wait for a state with StepUntil. A test that calls the combo
 * state without entering it through SwitchState sets currentBoss by hand first.
 */
#include "bosses/TigerPioneer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bosses/HXF_ToughLevel.h"
#include "bosses/ITigerPioneerVoice.h"
#include "bosses/hxf_comboState.h"
#include "bosses/hxf_hurtState.h"
#include "bosses/hxf_idleState.h"
#include "bosses/hxf_moveState.h"
#include "enemy/BossTestFixture.h"
#include "platform/core/Random.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

// Counts the mid-fight line the knock-out plays.
class StubTigerVoice : public platform::Component, public ITigerPioneerVoice {
  public:
    // A count rather than a flag, so a test can tell a second call from the first.
    int midHurt = 0;
    void PlayDialogueMidHurtAudio() override { ++midHurt; }
};

// The Tiger Vanguard built as his scene builds him, with the game's own animation file.
class TigerPioneerTest : public BossTest {
  protected:
    // These three pointers own nothing. MakeTiger sets them to the boss built last, and once his
    // object is destroyed they must not be used until MakeTiger has run again.
    TigerPioneer* tiger = nullptr;
    hxf_comboState* combo = nullptr;
    StubTigerVoice* voice = nullptr;
    // Shared by all the tigers a test builds, so a level selected for one still holds for the
    // next.
    HXF_ToughLevel table;

    void MakeTiger(float playerX, BossSettings s = {}) {
        PlacePlayer(playerX);
        auto loaded = platform::LoadAnimatorController(platform::testing::TestSourceDir("..") / "assets" /
                                                       "animation" / "tiger.json");
        EXPECT_TRUE(loaded.ok()) << (loaded.error ? loaded.error->ToString() : std::string());
        // The voice is added to the root while MakeBoss is putting the boss together, which is how
        // it comes to be there for tigerPioneerAudio to find.
        tiger = &MakeBoss<TigerPioneer>(loaded.controller, s, [this](platform::Object& root) {
            voice = &root.AddComponent<StubTigerVoice>();
        });
        // SkillRange reads the level through this pointer, so it has to be set before a test steps
        // the world or asks for a skill list.
        tiger->hXF_ToughLevel = &table;
        // An unchecked cast; it holds because comboState is an hxf_comboState, which the first
        // test confirms with a dynamic_cast.
        combo = static_cast<hxf_comboState*>(tiger->comboState.get());
    }
    float X() const { return tiger->transform().position().x; }
};

// No step is taken here: the states, the memory size and the voice have to be in place as soon as
// MakeTiger returns.
TEST_F(TigerPioneerTest, CreatesItsFourStatesAndFindsItsVoice) {
    MakeTiger(60.0f);
    EXPECT_NE(dynamic_cast<hxf_idleState*>(tiger->idleState.get()), nullptr);
    EXPECT_NE(dynamic_cast<hxf_moveState*>(tiger->moveState.get()), nullptr);
    EXPECT_NE(dynamic_cast<hxf_comboState*>(tiger->comboState.get()), nullptr);
    EXPECT_NE(dynamic_cast<hxf_hurtState*>(tiger->hurtState.get()), nullptr);
    EXPECT_EQ(combo->memorySize, 3);
    EXPECT_EQ(tiger->tigerPioneerAudio, voice);
}

// The three lists by distance, the same at every level; 80 is far, 30 is middle.
TEST_F(TigerPioneerTest, SkillListsByDistanceAtEveryLevel) {
    const std::vector<int> far = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::vector<int> middle = {3, 4, 5, 6, 7, 8, 9};
    const std::vector<int> near = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    // The pairs sit on both sides of each limit. 80 still gives the far list and 79.99 the middle
    // one, 30 the middle list and 29.99 the near one, so a limit belongs to the farther band.
    const std::pair<float, const std::vector<int>*> cases[] = {
        {300.0f, &far}, {80.0f, &far}, {79.99f, &middle}, {30.0f, &middle}, {29.99f, &near}, {0.0f, &near},
    };
    MakeTiger(60.0f);
    for (void (HXF_ToughLevel::*select)() :
         {&HXF_ToughLevel::SetToughLevel_xingzhe, &HXF_ToughLevel::SetToughLevel_rusheng,
          &HXF_ToughLevel::SetToughLevel_qitian}) {
        (table.*select)();
        for (const auto& [distance, list] : cases) {
            SCOPED_TRACE(distance);
            // Written directly and followed by SkillRange with no step between, so the player's
            // real place at 60 plays no part.
            tiger->distance = distance;
            tiger->SkillRange();
            EXPECT_EQ(tiger->skillArray, *list);
        }
    }
    // A level outside the three leaves the list as it was.
    tiger->distance = 50.0f;
    tiger->SkillRange();
    // The levels run from 0 to 2, so 3 matches none of them. The call at 50 has just filled in the
    // middle list; at 10 a known level would replace it with the near list, so finding the middle
    // one afterwards shows that nothing was written.
    table.currentToughLevel = static_cast<HXF_ToughLevel::ToughLevel>(3);
    tiger->distance = 10.0f;
    tiger->SkillRange();
    EXPECT_EQ(tiger->skillArray, middle);
}

TEST_F(TigerPioneerTest, ComboNumbersGiveTheirSteps) {
    MakeTiger(60.0f);
    const std::vector<std::vector<int>> combos = {{1},          {4, 5},
                                                  {2, 3},       {9},
                                                  {6, 7, 8, 5}, {1, 10},
                                                  {13, 14},     {1, 17, 18, 19, 5},
                                                  {7, 15, 20},  {25, 26, 27},
                                                  {11, 14},     {21, 22, 23, 24},
                                                  {12, 16},     {21, 22, 23, 25, 26, 27},
                                                  {28, 14}};
    for (int index = -2; index <= 16; ++index) {
        SCOPED_TRACE(index);
        // Entry 0 doubles as the answer for numbers out of range: -2, -1, 0, 15 and 16 all give
        // the single step 1. Numbers 1 to 14 pick their own entry, so 4 gives 6, 7, 8, 5.
        const std::size_t expected = index >= 1 && index <= 14 ? static_cast<std::size_t>(index) : 0;
        EXPECT_EQ(tiger->SkillIndex(index), combos[expected]);
    }
}

// The whole step table: every code raises the attack flag and exactly its own trigger.
TEST_F(TigerPioneerTest, StepTableSetsTheAttackFlagAndOneTrigger) {
    const std::pair<int, std::string_view> table28[] = {{1, "evadeFront"},
                                                        {2, "evadeBack"},
                                                        {3, "shuangquanxiaza"},
                                                        {4, "fushenchongci"},
                                                        {5, "zhongquanxiaza"},
                                                        {6, "xuanfengtui"},
                                                        {7, "yougouquan"},
                                                        {8, "zuogouquan"},
                                                        {9, "badaozhan"},
                                                        {10, "duanyezhan"},
                                                        {11, "solidStone"},
                                                        {12, "shanggouquan"},
                                                        {13, "huxiao"},
                                                        {14, "zhiquan"},
                                                        {15, "zhiquan2"},
                                                        {16, "liediquan"},
                                                        {17, "youxiagouzhua"},
                                                        {18, "zuoxiagouzhua"},
                                                        {19, "zhongcai"},
                                                        {20, "tieshankao"},
                                                        {21, "zhuanshenti"},
                                                        {22, "xiapizhan"},
                                                        {23, "shangliaozhan"},
                                                        {24, "hengsaozhan"},
                                                        {25, "zhuanshenshangliaozhan"},
                                                        {26, "shangliaozhan2"},
                                                        {27, "xiapizhan2"},
                                                        {28, "solidStone2"}};
    MakeTiger(60.0f);
    tiger->trainingMode = true;
    Step();
    combo->currentBoss = tiger;
    for (const auto& [code, trigger] : table28) {
        SCOPED_TRACE(code);
        // No step runs between two codes, so nothing uses up the trigger of the last one. Without
        // the Rebind the count below would grow with each code instead of staying at 1. The attack
        // flag is lowered for the same reason: it must be this call that raises it.
        anim->Rebind();
        tiger->isAttack = false;
        combo->ExecuteComboStep(code);
        EXPECT_TRUE(tiger->isAttack);
        EXPECT_TRUE(anim->IsTriggerSet(trigger));
        int set = 0;
        for (const auto& [other, name] : table28)
            set += anim->IsTriggerSet(name) ? 1 : 0;
        EXPECT_EQ(set, 1);
    }
}

// The codes lie on both sides of the valid range 1 to 28. The attack flag goes up even though no
// animation starts, so the flag alone does not tell a caller that a step is playing.
TEST_F(TigerPioneerTest, AnUnknownStepWarnsRaisesTheAttackFlagAndStartsNothing) {
    MakeTiger(60.0f);
    Step();
    combo->currentBoss = tiger;
    for (int code : {0, 29, 99, -1}) {
        SCOPED_TRACE(code);
        // Cleared for each code, so the warning found below was written by this call.
        log.Clear();
        anim->Rebind();
        tiger->isAttack = false;
        combo->ExecuteComboStep(code);
        EXPECT_TRUE(tiger->isAttack);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "未知的连招步骤: " + std::to_string(code)));
        // Blank entries in the trigger list name no trigger and are passed over.
        for (std::string_view t : hxf_comboState::kStepTriggers)
            if (!t.empty()) {
                EXPECT_FALSE(anim->IsTriggerSet(t)) << t;
            }
    }
}

// The first entry of a list is never drawn, so combo 1 (first of the far list, nowhere else) is
// never played; and a number comes back at the earliest after three others.
TEST_F(TigerPioneerTest, TheDrawSkipsTheFirstEntryAndRemembersThree) {
    MakeTiger(60.0f);
    combo->currentBoss = tiger;
    for (float distance : {200.0f, 50.0f, 10.0f}) {
        SCOPED_TRACE(distance);
        tiger->distance = distance;
        tiger->SkillRange();
        std::vector<int> drawn;
        for (int i = 0; i < 400; ++i) {
            // The memory of three is not cleared between distances, so the first draws from a new
            // list may still be held back by numbers from the one before. The comparisons
            // therefore stay within one list's draws and start at the fourth.
            combo->ProduceCombo(tiger->skillArray);
            drawn.push_back(combo->currentIndex);
        }
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), tiger->skillArray.front()), 0);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), 0) << "combo 1 is never played";
        for (std::size_t i = 3; i < drawn.size(); ++i) {
            EXPECT_NE(drawn[i], drawn[i - 1]);
            EXPECT_NE(drawn[i], drawn[i - 2]);
            EXPECT_NE(drawn[i], drawn[i - 3]);
        }
    }
    // A drawable part of four numbers: each draw is the one the last three left.
    const std::vector<int> four = {9, 1, 2, 3, 4};
    // Both containers belong to the memory and are emptied together, so that it starts blank as a
    // whole.
    combo->recentQueue.clear();
    combo->recentSet.clear();
    std::vector<int> drawn;
    for (int i = 0; i < 40; ++i) {
        combo->ProduceCombo(four);
        drawn.push_back(combo->currentIndex);
    }
    // The leading 9 is skipped, which leaves four numbers, and three of them are barred by the
    // memory. After 2, 4, 1, 3 only 2 can follow, so the order settled by the first four draws
    // repeats for good.
    for (std::size_t i = 4; i < drawn.size(); ++i)
        EXPECT_EQ(drawn[i], drawn[i - 4]);
}

// Combo 2 is missing from both the middle and the near list, so drawing it with the player at 10
// or 50 shows that the opening does not come from the lists by distance. A new tiger is built for
// each place because the rule is about his first combo.
TEST_F(TigerPioneerTest, TheFirstComboIsTheBackEvadeAndDoubleFistSmashWhateverTheDistance) {
    for (float playerX : {10.0f, 50.0f, 120.0f}) {
        SCOPED_TRACE(playerX);
        MakeTiger(playerX);
        Step();
        tiger->trainingMode = true;
        tiger->SwitchState(BossState::combo);
        EXPECT_EQ(combo->currentIndex, 2);
        EXPECT_EQ(*combo->combo, (std::vector<int>{2, 3}));
        EXPECT_EQ(combo->recentQueue.size(), 1u) << "the number drawn is remembered";
        // He leaves the combo state before his object is destroyed, and the step after that lets
        // the removal finish before the next pass builds another tiger.
        tiger->SwitchState(BossState::idle);
        tiger->object().Destroy();
        Step();
    }
}

// At exactly 130 he fights; beyond it he walks, and stands again once it is 130.
TEST_F(TigerPioneerTest, FightsFromExactly130AndWalksOnlyBeyond) {
    MakeTiger(130.0f);
    Step();
    // The step count is a ceiling: a boss who never leaves idle fails the ASSERT after 400 steps
    // instead of hanging the test.
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 400));
    EXPECT_TRUE(InState(BossState::combo));
    tiger->object().Destroy();
    Step();

    MakeTiger(131.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 400));
    EXPECT_TRUE(InState(BossState::move));
    EXPECT_TRUE(log.Contains("Boss进入moveState"));
    EXPECT_TRUE(tiger->walkFront && tiger->front);
    // He starts only one unit beyond the limit, so a short walk has to be enough to end this
    // state.
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::move); }, 400));
    EXPECT_LE(tiger->distance, 130.0f);
}

// The teleport: right of the middle to 140, at or left of it to -138; then he faces the player.
TEST_F(TigerPioneerTest, TheTeleportGoesToTheSideThePlayerStandsOn) {
    // 0.01 and 0 pin the dividing line: just right of the middle sends him to 140, exactly on it
    // to -138. The two landing places are not mirror images of each other.
    const std::pair<float, float> cases[] = {
        {30.0f, 140.0f}, {0.01f, 140.0f}, {0.0f, -138.0f}, {-90.0f, -138.0f}};
    for (const auto& [playerX, expected] : cases) {
        SCOPED_TRACE(playerX);
        MakeTiger(playerX, BossSettings{.x = 60.0f});
        Step();
        // He is set moving first; otherwise the check for zero velocity after the teleport would
        // pass without proving that the teleport stops him.
        tiger->GetComponent<platform::Body>()->SetVelocity({12.0f, 0.0f});
        std::vector<std::pair<platform::Vec2, platform::Vec2>> bursts;
        // The listener refers to this pass's vector. The tiger is destroyed within the same pass,
        // so the listener cannot be called after the vector has gone.
        tiger->onTransport.AddListener([&](platform::Vec2 from, platform::Vec2 to) {
            bursts.push_back({from, to});
        });
        tiger->SkillTransport();
        EXPECT_EQ(tiger->transform().position(), (platform::Vec2{expected, 0.0f}));
        EXPECT_EQ(tiger->GetComponent<platform::Body>()->velocity(), (platform::Vec2{0.0f, 0.0f}));
        // With the player at 30 he lands at 140 and looks left, -1; with the player at -90 he
        // lands at -138 and looks right, 1.
        EXPECT_EQ(tiger->faceDir, playerX > expected ? 1 : -1);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_EQ(bursts[0].second, (platform::Vec2{expected, 0.0f}));
        Step();
        EXPECT_NEAR(X(), expected, 0.01f) << "the physics keeps him where he landed";
        tiger->SpecialFunction(27, 0);
        EXPECT_EQ(bursts.size(), 1u) << "only code 28 teleports";
        tiger->object().Destroy();
        Step();
    }
}

// combo 14 through the routine: "solidStone2" where he stands, the teleport when it is over, and
// the straight punch from the far side.
TEST_F(TigerPioneerTest, TheRockStanceComboTeleportsBeforeTheStraightPunch) {
    MakeTiger(20.0f);
    Step();
    tiger->trainingMode = true;
    tiger->SwitchState(BossState::combo);  // binds the state (and starts the opening combo)
    // The opening combo is ended before comboRoutine is overwritten, since two routines would
    // otherwise play steps on the same boss.
    combo->OnExit();
    combo->combo = &tiger->comboSet.combo14;
    combo->comboRoutine = tiger->StartRoutine(combo->ExecuteCombo());
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "solidStone2"; }, 50));
    EXPECT_TRUE(tiger->isSpell);
    float xWhileStanding = X();
    // Besides waiting, the predicate notes his place on each step of the stance, so xWhileStanding
    // ends as the last one before it finished. Near 0 there and near 140 in the punch puts the
    // jump between the two animations. The player at 20 is right of the middle, hence 140.
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            if (AnimState() == "solidStone2") xWhileStanding = X();
            return AnimState() == "zhiquan";
        },
        400));
    EXPECT_NEAR(xWhileStanding, 0.0f, 0.5f);
    EXPECT_NEAR(X(), 140.0f, 0.5f);
    EXPECT_EQ(tiger->faceDir, -1) << "he turns to the player after landing";
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 600));
}

// Between steps he turns to the player.
TEST_F(TigerPioneerTest, TurnsToThePlayerBetweenSteps) {
    MakeTiger(20.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::combo); }, 400));
    ASSERT_EQ(*combo->combo, (std::vector<int>{2, 3}));
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "evadeBack"; }, 50));
    // The player changes sides while step 2 is still playing. The direction is read once step 3
    // has begun, so the turn must have happened by then.
    PlacePlayer(-40.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "shuangquanxiaza"; }, 400));
    EXPECT_EQ(tiger->faceDir, -1);
}

TEST_F(TigerPioneerTest, TheComboWaitsForSuperArmourToEnd) {
    MakeTiger(20.0f);
    Step();
    // AllBoolFalse is asked directly, with one flag changed between the calls and no step, so its
    // change of answer can come only from isHeavyAttack.
    combo->currentBoss = tiger;
    tiger->isHeavyAttack = true;
    EXPECT_FALSE(combo->AllBoolFalse());
    tiger->isHeavyAttack = false;
    EXPECT_TRUE(combo->AllBoolFalse());
}

// His heavy blows raise super armour from their wind-up; leaving the blow lowers it.
TEST_F(TigerPioneerTest, AHeavyBlowHasSuperArmourUntilItEnds) {
    MakeTiger(20.0f);
    Step();
    tiger->trainingMode = true;
    // The trigger is set without going through ExecuteComboStep, which would have raised this
    // flag. It is raised by hand so that the last check shows the end of the blow lowering it.
    tiger->isAttack = true;
    anim->SetTrigger("badaozhan");
    ASSERT_TRUE(tw.StepUntil([&] { return tiger->isHeavyAttack; }, 400));
    EXPECT_EQ(AnimState(), "badaozhan");
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "idle"; }, 400));
    EXPECT_FALSE(tiger->isHeavyAttack);
    EXPECT_FALSE(tiger->isAttack);
}

TEST_F(TigerPioneerTest, AKnockOutDuringAHeavyAttackPlaysTheLineButNoFall) {
    MakeTiger(20.0f);
    Step();
    tiger->isHeavyAttack = true;
    tiger->BeKnockOut();
    EXPECT_EQ(voice->midHurt, 1);
    EXPECT_FALSE(anim->IsTriggerSet("knockOut"));
    EXPECT_FALSE(tiger->isHurt);
    EXPECT_FALSE(InState(BossState::hurt));

    tiger->isHeavyAttack = false;
    tiger->BeKnockOut();
    EXPECT_EQ(voice->midHurt, 2);
    // Read before the world steps, because the animator uses the trigger up when it moves into the
    // knockOut state.
    EXPECT_TRUE(anim->IsTriggerSet("knockOut"));
    EXPECT_TRUE(InState(BossState::hurt));
    Step(2);
    EXPECT_EQ(AnimState(), "knockOut");
}

TEST_F(TigerPioneerTest, TheHurtStateDropsTheBlowsFlagsAndDeathTriggersDeath) {
    MakeTiger(40.0f);
    Step();
    // Both flags go up first, so that entering the hurt state has something to drop.
    tiger->isAttack = tiger->isHeavyAttack = true;
    tiger->HeavyHurt();
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_TRUE(log.Contains("Boss进入hurtState"));
    EXPECT_TRUE(tiger->isHurt);
    EXPECT_FALSE(tiger->isAttack || tiger->isHeavyAttack);
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));

    tiger->OnDie();
    EXPECT_TRUE(anim->IsTriggerSet("death"));
    Step(2);
    EXPECT_EQ(AnimState(), "death");
}

// Frozen, the hurt state does nothing on entry and leaves for idle on the next frame; dying while
// the frozen copy is still up gives no death trigger.
TEST_F(TigerPioneerTest, FrozenTheHurtStateDoesNothing) {
    MakeTiger(40.0f, BossSettings{.frozeDuration = 5.0f});
    Step();
    // He is frozen out of a running combo, so finding him in idle later is a real change and not
    // simply the state he began in.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::combo); }, 400));
    data->Frozen();
    Step();
    EXPECT_TRUE(tiger->isFrozen);
    log.Clear();
    Step();
    EXPECT_FALSE(log.Contains("Boss进入hurtState"));
    EXPECT_TRUE(InState(BossState::idle)) << "a freeze is no hurt: hurt hands over to idle at once";

    tiger->OnDie();
    EXPECT_TRUE(InState(BossState::hurt));
    EXPECT_FALSE(anim->IsTriggerSet("death"));
}

}  // namespace
}  // namespace boss_test
