/*
 * Tests the DaSheng boss in a headless world with its real animation controller: which skill list
 * it picks for a level and distance, which steps each combo number gives, and which flags and
 * trigger each step raises. Some tests call the combo state's methods by hand; others let its
 * routine run. In a running combo a step raises flags and a trigger, the animation plays and its
 * end lowers the flags, and the routine, which waits for that, turns to the player and goes on to
 * the next step.
 */
#include "bosses/DaShengCanQu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bosses/DaShengEvadeEnd.h"
#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/dasheng_comboState.h"
#include "bosses/dasheng_hurtState.h"
#include "bosses/dasheng_idleState.h"
#include "bosses/dasheng_moveState.h"
#include "enemy/BossTestFixture.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

// DaSheng built as its scene builds it, with the game's own animation file.
class DaShengCanQuTest : public BossTest {
  protected:
    // This and `combo` point into the boss made last and are of no use once it is destroyed, so
    // tests that go on call MakeDaSheng again.
    DaShengCanQu* dasheng = nullptr;
    dasheng_comboState* combo = nullptr;
    DaSheng_ToughLevel table;

    // Registers the state scripts before loading the controller, then wires the boss by hand.
    // appelForce is set to 30 here, the figure the evade test builds its expected speeds on.
    void MakeDaSheng(float playerX, BossSettings s = {}) {
        RegisterDaShengStateScripts();
        PlacePlayer(playerX);
        auto loaded = platform::LoadAnimatorController(platform::testing::TestSourceDir("..") / "assets" /
                                                       "animation" / "dasheng.json");
        ASSERT_TRUE(loaded.ok()) << (loaded.error ? loaded.error->ToString() : std::string());
        dasheng = &MakeBoss<DaShengCanQu>(loaded.controller, s);
        dasheng->daSheng_ToughLevel = &table;
        dasheng->appelForce = 30.0f;
        // An unchecked cast; the test of the four states is what proves that comboState has this
        // type.
        combo = static_cast<dasheng_comboState*>(dasheng->comboState.get());
    }
    float VelocityX() const { return dasheng->GetComponent<platform::Body>()->velocity().x; }
    // Plays one combo through the combo routine, from the stance: the state is entered (which
    // binds it and starts the opening slash), the opening is called off and the animator reset.
    void PlayCombo(const std::vector<int>& steps) {
        dasheng->trainingMode = true;
        dasheng->SwitchState(BossState::combo);
        combo->OnExit();
        anim->Rebind();
        // Flags raised by the cancelled opening have no animation left to lower them, and the
        // routine would wait on them.
        dasheng->isAttack = dasheng->isHeavyAttack = dasheng->isSpell = false;
        // Only the address is kept, so the steps must outlive the routine; callers pass members of
        // the boss's comboSet.
        combo->combo = &steps;
        combo->comboRoutine = dasheng->StartRoutine(combo->ExecuteCombo());
    }
};

// The expected lists, entry by entry: order and repeats count, since the tests compare whole
// vectors. A repeated number such as 13 fills two places, and the first entry is one that draws
// leave out.
const std::vector<int> kA = {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 13, 36, 40, 46, 49, 53};
const std::vector<int> kB = {3,  4,  5,  8,  9,  10, 11, 15, 16, 20, 22,
                             23, 25, 26, 28, 30, 32, 36, 37, 42, 45, 49};
const std::vector<int> kC = {3,  4,  5,  8,  9,  10, 11, 15, 16, 20, 22, 23,
                             25, 28, 30, 32, 34, 36, 37, 38, 47, 48, 52};
const std::vector<int> kD = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                             13, 14, 31, 36, 39, 40, 40, 43, 46, 46, 53};
const std::vector<int> kE = {3,  4,  5,  6,  7,  8,  9,  15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                             30, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46, 48, 49, 50, 53};
const std::vector<int> kF = {3,  4,  5,  6,  7,  8,  9,  15, 16, 17, 18, 19, 20, 21, 22,
                             23, 24, 25, 26, 27, 28, 29, 30, 30, 31, 32, 33, 34, 35, 36,
                             37, 38, 39, 40, 41, 42, 44, 45, 47, 48, 49, 50, 51, 52};

TEST_F(DaShengCanQuTest, CreatesItsFourStatesWithAMemoryOfSeven) {
    MakeDaSheng(60.0f);
    EXPECT_NE(dynamic_cast<dasheng_idleState*>(dasheng->idleState.get()), nullptr);
    EXPECT_NE(dynamic_cast<dasheng_moveState*>(dasheng->moveState.get()), nullptr);
    EXPECT_NE(dynamic_cast<dasheng_comboState*>(dasheng->comboState.get()), nullptr);
    EXPECT_NE(dynamic_cast<dasheng_hurtState*>(dasheng->hurtState.get()), nullptr);
    EXPECT_EQ(combo->memorySize, 7);
}

// The six lists by level and distance, repeated entries and all: 80 is far and 30 middle.
TEST_F(DaShengCanQuTest, SkillListsByLevelAndDistance) {
    struct Case {
        void (DaSheng_ToughLevel::*select)();
        float distance;
        const std::vector<int>* list;
        char name;
    };
    using L = DaSheng_ToughLevel;
    // For the first level each boundary is tried from both sides: 80 still takes the far list and
    // 79.9 the middle one, 30 the middle one and 29.9 the near one. The other two levels share D,
    // E and F.
    const Case cases[] = {
        {&L::SetToughLevel_xingzhe, 300.0f, &kA, 'A'}, {&L::SetToughLevel_xingzhe, 80.0f, &kA, 'A'},
        {&L::SetToughLevel_xingzhe, 79.9f, &kB, 'B'},  {&L::SetToughLevel_xingzhe, 30.0f, &kB, 'B'},
        {&L::SetToughLevel_xingzhe, 29.9f, &kC, 'C'},  {&L::SetToughLevel_xingzhe, 0.0f, &kC, 'C'},
        {&L::SetToughLevel_rusheng, 80.0f, &kD, 'D'},  {&L::SetToughLevel_rusheng, 30.0f, &kE, 'E'},
        {&L::SetToughLevel_rusheng, 10.0f, &kF, 'F'},  {&L::SetToughLevel_qitian, 150.0f, &kD, 'D'},
        {&L::SetToughLevel_qitian, 79.9f, &kE, 'E'},   {&L::SetToughLevel_qitian, 29.9f, &kF, 'F'},
    };
    MakeDaSheng(60.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.name) + " at " + std::to_string(c.distance));
        (table.*c.select)();
        dasheng->distance = c.distance;
        dasheng->SkillRange();
        EXPECT_EQ(dasheng->skillArray, *c.list);
        EXPECT_EQ(dasheng->skillList, c.name);
    }
    // A level outside the three leaves the list as it was.
    table.currentToughLevel = static_cast<DaSheng_ToughLevel::ToughLevel>(5);
    dasheng->distance = 200.0f;
    dasheng->SkillRange();
    // F is left from the last case of the table; at 200 a known level would have given A or D.
    EXPECT_EQ(dasheng->skillArray, kF);
}

TEST_F(DaShengCanQuTest, TheListsHoldTheirCountsAndEnoughDistinctCombosForTheMemory) {
    const std::pair<const std::vector<int>*, std::size_t> counts[] = {{&kA, 17}, {&kB, 22}, {&kC, 23},
                                                                      {&kD, 23}, {&kE, 40}, {&kF, 44}};
    for (const auto& [list, size] : counts) {
        EXPECT_EQ(list->size(), size);
        // Without the first entry, which is never drawn. More than seven distinct numbers must
        // remain, or a memory of seven could bar them all; A leaves 15.
        const std::set<int> drawable(list->begin() + 1, list->end());
        EXPECT_GT(drawable.size(), 7u);
        EXPECT_TRUE(std::all_of(list->begin(), list->end(), [](int n) { return n >= 1 && n <= 53; }));
    }
    EXPECT_EQ(std::count(kA.begin(), kA.end(), 13), 2);
    EXPECT_EQ(std::count(kD.begin(), kD.end(), 40), 2);
    EXPECT_EQ(std::count(kD.begin(), kD.end(), 46), 2);
    EXPECT_EQ(std::count(kE.begin(), kE.end(), 30), 2);
    EXPECT_EQ(std::count(kF.begin(), kF.end(), 30), 2);
}

// Every combo number gives its own steps; 17 and 42 are the same; anything else is combo0.
TEST_F(DaShengCanQuTest, ComboNumbersGiveTheirSteps) {
    // The position is the combo number, and position 0 holds the fallback, so the 53 combos need
    // 54 rows.
    const std::vector<std::vector<int>> combos = {
        {7},
        {1},
        {40},
        {34, 35, 33},
        {34, 35, 8, 17},
        {34, 35, 21},
        {34, 35, 48, 3, 30},
        {34, 35, 25},
        {34, 35, 51},
        {13, 44, 14},
        {36},
        {36, 23, 37, 37, 30},
        {49, 50, 31, 32, 30},
        {49, 50, 13, 44, 14},
        {49, 50, 38},
        {8, 18, 19, 14, 8},
        {8, 18, 19, 23, 12},
        {14, 22, 12},
        {8, 18, 19, 14, 23, 37, 37, 30},
        {8, 18, 19, 14, 8, 21},
        {8, 18, 19, 38},
        {4, 7, 21},
        {4, 14, 17},
        {4, 17},
        {4, 8, 51},
        {52, 21},
        {52, 39},
        {52, 47, 31, 32, 33},
        {12, 52, 37, 37, 21},
        {52, 37, 37, 37, 21},
        {52, 37, 37, 37, 51},
        {7, 26, 41, 33, 14, 17},
        {26, 42, 13, 8, 33},
        {26, 41, 15, 33},
        {11, 18, 19, 14, 17},
        {11, 18, 19, 12, 17},
        {4, 35, 21},
        {8, 17},
        {47, 31, 32, 20},
        {47, 31, 32, 48, 3, 30},
        {28, 43, 2, 30},
        {19, 14, 27, 41, 33, 14},
        {14, 22, 12},
        {28, 43, 33},
        {26, 41, 33, 14, 17},
        {19, 14, 8, 36, 16},
        {46, 24, 8},
        {9, 11, 33},
        {8, 11},
        {28, 43, 15, 16},
        {7, 45, 27, 41, 33, 14},
        {9, 8, 51},
        {9, 2, 30},
        {28, 43, 24},
    };
    ASSERT_EQ(combos.size(), 54u);
    MakeDaSheng(60.0f);
    // Runs past both ends of the valid range: -3 to 0 and 54 to 56 must all give row 0, which is
    // {7}.
    for (int index = -3; index <= 56; ++index) {
        SCOPED_TRACE(index);
        const std::size_t expected = index >= 1 && index <= 53 ? static_cast<std::size_t>(index) : 0;
        EXPECT_EQ(dasheng->SkillIndex(index), combos[expected]);
    }
    EXPECT_EQ(dasheng->SkillIndex(17), dasheng->SkillIndex(42));
    // 53, drawn from lists A, D and E, is the upward strike 3, the down kick 3 and slash 4.
    EXPECT_EQ(dasheng->SkillIndex(53), (std::vector<int>{28, 43, 24}));
    for (const std::vector<int>* list : {&kA, &kD, &kE})
        EXPECT_EQ(list->back(), 53);
}

// The whole step table: each code's own flags, its trigger and nothing else.
TEST_F(DaShengCanQuTest, StepTableRaisesEachCodesFlagsAndOneTrigger) {
    // One step code with what it should raise. The trigger is a view, so its text must live as
    // long as the row.
    struct Row {
        int code;
        std::string_view trigger;
        bool attack, heavy, spell, evade;
    };
    std::vector<Row> rows = {
        {1, "slash", true, true, false, false},
        {2, "heavyAttack2", true, true, false, false},
        {3, "heavyAttack3", true, true, false, false},
        {4, "standGuard1", true, false, false, false},
        {5, "slashGuard1", true, false, false, false},
        {6, "appel", true, false, false, true},
        {7, "evadeFront", true, false, false, true},
        {8, "evadeBack", true, false, false, true},
        {9, "solidStone", false, false, true, false},
        {10, "tr2_provoke_1", true, false, false, false},
        {20, "tr2_backtoidle_1", true, false, false, false},
        {30, "tr2_backtoidle_2", true, false, false, false},
        {40, "tr2_distanceatk_1", true, false, false, false},
        {51, "standGuard2", true, false, false, false},
        {52, "flower", true, false, false, false},
    };
    // First code and trigger prefix of each numbered run, with its length at the same position in
    // `lengths`: 21 and 5 give codes 21 to 25, tr2_slash_1 to tr2_slash_5.
    const std::pair<int, std::string_view> ranges[] = {
        {11, "tr2_sweep_"},     {21, "tr2_slash_"},      {26, "tr2_upatk_"},
        {31, "tr2_jab_"},       {36, "tr2_floursh_"},    {41, "tr2_downkick_"},
        {44, "tr2_frontkick_"}, {47, "tr2_frontpunch_"}, {49, "tr2_stand_"}};
    const int lengths[] = {9, 5, 4, 5, 4, 3, 3, 2, 2};
    std::vector<std::string> names;  // the range triggers, which the rows view
    // The reserve is needed for correctness: a vector that grew would move its strings and leave
    // the views in the earlier rows dangling. The runs add 37 names, well within 64.
    names.reserve(64);
    for (std::size_t r = 0; r < std::size(ranges); ++r) {
        for (int k = 1; k <= lengths[r]; ++k) {
            names.push_back(std::string(ranges[r].second) + std::to_string(k));
            rows.push_back({ranges[r].first + k - 1, names.back(), true, false, false, false});
        }
    }
    ASSERT_EQ(rows.size(), 52u);
    // Sorted so that code c sits at c - 1; the loop then proves that 1 to 52 each occur once, with
    // no gap.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.code < b.code; });
    for (int code = 1; code <= 52; ++code)
        ASSERT_EQ(rows[static_cast<std::size_t>(code - 1)].code, code);

    MakeDaSheng(60.0f);
    dasheng->trainingMode = true;
    Step();
    // The combo state is not entered here, so the boss it acts on is set by hand.
    combo->currentBoss = dasheng;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Without this reset the trigger and flags of the row before would still be set and spoil
        // the checks below.
        anim->Rebind();
        dasheng->isAttack = dasheng->isHeavyAttack = dasheng->isSpell = false;
        combo->ExecuteComboStep(row.code);
        EXPECT_EQ(dasheng->isAttack, row.attack);
        EXPECT_EQ(dasheng->isHeavyAttack, row.heavy);
        EXPECT_EQ(dasheng->isSpell, row.spell);
        EXPECT_EQ(anim->GetBool("isEvade"), row.evade);
        EXPECT_TRUE(anim->IsTriggerSet(row.trigger));
        // Counts over the triggers of all 52 rows, so a step that also set another step's trigger
        // would give 2.
        int set = 0;
        for (const Row& other : rows)
            set += anim->IsTriggerSet(other.trigger) ? 1 : 0;
        EXPECT_EQ(set, 1);
    }
}

TEST_F(DaShengCanQuTest, AnUnknownStepWarnsAndRaisesNothing) {
    MakeDaSheng(60.0f);
    Step();
    combo->currentBoss = dasheng;
    // 0 and 53 lie directly outside the valid codes 1 to 52; 53 is a valid combo number but not a
    // step.
    for (int code : {0, 53, 99, -1}) {
        SCOPED_TRACE(code);
        log.Clear();
        anim->Rebind();
        dasheng->isAttack = false;
        combo->ExecuteComboStep(code);
        EXPECT_FALSE(dasheng->isAttack || dasheng->isHeavyAttack || dasheng->isSpell);
        EXPECT_TRUE(combo->AllBoolFalse()) << "the routine goes straight on";
        EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "未知的连招步骤: " + std::to_string(code)));
        for (const auto& step : dasheng_comboState::kSteps)
            if (!step.trigger.empty()) {
                EXPECT_FALSE(anim->IsTriggerSet(step.trigger)) << step.trigger;
            }
    }
}

// The leap back and the back evade push away from the way DaSheng faces, the front evade towards
// it; the push scales with faceDir: ±1 right after a turn, the truncated scale after a frame.
TEST_F(DaShengCanQuTest, TheEvadeStepsPushAlongFaceDir) {
    struct Case {
        float playerX;
        float bossScale;
        bool afterFrame;
        int code;
        float expectedX;  // the change of speed, in units of appelForce / mass
    };
    // The row {60, 2, true, 7, 2} reads: the player is to the right, the scale is 2, and after a
    // frame faceDir is 2, so the front evade pushes at 2 * 30 / mass. Without the frame faceDir is
    // still 1. Code 5 is no evade and pushes nothing.
    const Case cases[] = {
        {60.0f, 1.0f, false, 6, -1.0f}, {60.0f, 1.0f, false, 7, 1.0f},   {60.0f, 1.0f, false, 8, -1.0f},
        {-60.0f, 1.0f, false, 6, 1.0f}, {-60.0f, 1.0f, false, 7, -1.0f}, {-60.0f, 1.0f, false, 8, 1.0f},
        {60.0f, 2.0f, false, 7, 1.0f},  {60.0f, 2.0f, true, 7, 2.0f},    {-60.0f, 2.0f, true, 8, 2.0f},
        {60.0f, 1.0f, false, 5, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " bossScale " + std::to_string(c.bossScale) + " player " +
                     std::to_string(c.playerX));
        MakeDaSheng(c.playerX, BossSettings{.bossScale = c.bossScale});
        dasheng->trainingMode = true;
        Step();
        combo->currentBoss = dasheng;
        platform::Body& body = *dasheng->GetComponent<platform::Body>();
        dasheng->FilpTo(player);
        if (c.afterFrame) Step();
        // Zeroed last, so that neither the turn nor the frame adds to the speed measured below.
        body.SetVelocity({0.0f, 0.0f});
        combo->ExecuteComboStep(c.code);
        // The push is an impulse: the speed it gives is force over mass, whatever the frame
        // length.
        const float unit = 30.0f / body.mass();
        EXPECT_NEAR(VelocityX(), c.expectedX * unit, 0.01f * unit);
        dasheng->object().Destroy();
        Step();
    }
}

// Rock solid raises only isSpell; the routine waits for the spell's state script to clear it and
// then plays the sweep.
TEST_F(DaShengCanQuTest, TheRockSolidStepWaitsOnTheSpell) {
    MakeDaSheng(20.0f);
    Step();
    // Combo 47 is {9, 11, 33}: solidStone, then tr2_sweep_1, then tr2_jab_3.
    PlayCombo(dasheng->comboSet.combo47);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "solidStone"; }, 50));
    EXPECT_TRUE(dasheng->isSpell);
    EXPECT_FALSE(dasheng->isAttack);
    int framesInSpell = 0;
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            // Runs on every polled frame, so a sweep that began while the spell flag was still up
            // would be caught.
            if (dasheng->isSpell) {
                ++framesInSpell;
                EXPECT_NE(AnimState(), "tr2_sweep_1");
            }
            return AnimState() == "tr2_sweep_1";
        },
        1000));
    EXPECT_GT(framesInSpell, 100) << "the stance holds most of its clip";
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "tr2_jab_3"; }, 600));
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 600));
}

// The battle opens with combo 1 whatever the distance; the draw is remembered; the first entry of
// a list is never drawn (so combo 1 never is) and a combo returns only after seven others.
TEST_F(DaShengCanQuTest, OpensWithTheSlashAndRemembersSeven) {
    for (float playerX : {10.0f, 50.0f, 120.0f}) {
        SCOPED_TRACE(playerX);
        MakeDaSheng(playerX);
        Step();
        dasheng->trainingMode = true;
        dasheng->SwitchState(BossState::combo);
        EXPECT_EQ(combo->currentIndex, 1);
        EXPECT_EQ(*combo->combo, (std::vector<int>{1}));
        // The fixed opening also takes a place in the memory, as a drawn combo does.
        EXPECT_EQ(combo->recentQueue.size(), 1u);
        dasheng->SwitchState(BossState::idle);
        dasheng->object().Destroy();
        Step();
    }
    MakeDaSheng(60.0f);
    // Draws are made straight through ProduceCombo, without entering the state, so the fixed
    // opening combo does not come in.
    combo->currentBoss = dasheng;
    for (const std::vector<int>* list : {&kA, &kB, &kC, &kD, &kE, &kF}) {
        std::vector<int> drawn;
        for (int i = 0; i < 300; ++i) {
            combo->ProduceCombo(*list);
            drawn.push_back(combo->currentIndex);
        }
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 1), 0);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), list->front()), 0);
        // Starts at 7, where seven earlier draws exist. `drawn` is new for each list, so draws are
        // compared only within one list.
        for (std::size_t i = 7; i < drawn.size(); ++i) {
            for (std::size_t back = 1; back <= 7; ++back)
                EXPECT_NE(drawn[i], drawn[i - back]);
        }
    }
}

// Between steps it logs the finished step and turns to the player.
TEST_F(DaShengCanQuTest, LogsEachStepAndTurnsToThePlayerBetweenSteps) {
    MakeDaSheng(20.0f);
    Step();
    PlayCombo(dasheng->comboSet.combo37);  // evadeBack, tr2_sweep_7
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "evadeBack"; }, 50));
    EXPECT_TRUE(anim->GetBool("isEvade"));
    // Moves the player to the boss's left while the evade is still playing, so the turn to faceDir
    // -1 has to happen between the two steps.
    PlacePlayer(dasheng->transform().position().x - 40.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "tr2_sweep_7"; }, 400));
    // Steps are numbered from 0 and logged when they finish, so step 0 appears once the sweep is
    // running.
    EXPECT_TRUE(log.Contains("当前step：0"));
    EXPECT_EQ(dasheng->faceDir, -1);
    EXPECT_FALSE(anim->GetBool("isEvade")) << "leaving the evade lowers the bool";
    ASSERT_TRUE(tw.StepUntil([&] { return InState(BossState::idle); }, 400));
    EXPECT_TRUE(log.Contains("当前step：1"));
}

// A hit that cuts an evade short still lowers isEvade.
TEST_F(DaShengCanQuTest, AHitDuringAnEvadeLowersTheEvadeBool) {
    MakeDaSheng(20.0f);
    Step();
    dasheng->trainingMode = true;
    combo->currentBoss = dasheng;
    combo->ExecuteComboStep(7);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "evadeFront"; }, 50));
    dasheng->HeavyHurt();
    // Waits until the hurt animation has taken over, so evadeFront was left before its own end.
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "heavyHurt"; }, 50));
    EXPECT_FALSE(anim->GetBool("isEvade"));
}

// At 130 and beyond it walks, logging its move; nearer it fights.
TEST_F(DaShengCanQuTest, WalksFrom130AndFightsNearer) {
    MakeDaSheng(130.0f);
    Step();
    // Either outcome ends the wait, so the state checked next is the boss's own first choice.
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 400));
    EXPECT_TRUE(InState(BossState::move));
    EXPECT_TRUE(log.Contains("Boss进入moveState"));
    // The first boss is removed, and a frame run, before the second is built at 129, just inside
    // fighting range.
    dasheng->object().Destroy();
    Step();

    MakeDaSheng(129.0f);
    Step();
    ASSERT_TRUE(tw.StepUntil([&] { return !InState(BossState::idle); }, 400));
    EXPECT_TRUE(InState(BossState::combo));
    EXPECT_TRUE(log.Contains("大圣出招：combo1"));
}

// Every step trigger starts its animation state, which ends on its own and lowers the step's
// flags, so that no combo can hang.
TEST_F(DaShengCanQuTest, EveryStepPlaysItsStateAndEnds) {
    MakeDaSheng(200.0f);
    Step();
    dasheng->trainingMode = true;
    combo->currentBoss = dasheng;
    for (int code = 1; code <= 52; ++code) {
        SCOPED_TRACE(code);
        const std::string_view trigger = dasheng_comboState::kSteps[static_cast<std::size_t>(code)].trigger;
        // The one trigger whose animation state has a different name.
        const std::string state = trigger == "slashGuard1" ? "slash-guard-1" : std::string(trigger);
        combo->ExecuteComboStep(code);
        ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == state; }, 20));
        ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "idle"; }, 800));
        Step();
        EXPECT_TRUE(combo->AllBoolFalse());
        EXPECT_FALSE(anim->GetBool("isEvade"));
    }
}

TEST_F(DaShengCanQuTest, DeathPlaysDeath) {
    MakeDaSheng(40.0f);
    Step();
    dasheng->OnDie();
    EXPECT_TRUE(log.Contains("Boss进入hurtState"));
    // Read before any frame runs, while the trigger is still set; the two steps below let the
    // animator take it and enter the state.
    EXPECT_TRUE(anim->IsTriggerSet("death"));
    Step(2);
    EXPECT_EQ(AnimState(), "death");
}

}  // namespace
}  // namespace boss_test
