// The sparring adept's combos: the set, the draw by distance, and the routine that plays them.
#include <gtest/gtest.h>

#include <vector>

#include "enemy/AdeptFixture.h"
#include "enemy/EnemyComboState.h"
#include "enemy/EnemyStates.h"

namespace adept_test {
namespace {

using ComboTest = AdeptTest;

// An enemy with the plain states and a combo state, but none of the adept's combos.
class PlainEnemy : public Enemy {
  protected:
    void OnCreate() override {
        Enemy::OnCreate();
        moveState = std::make_unique<EnemyMoveState>();
        runState = std::make_unique<EnemyRunState>();
        comboState = std::make_unique<EnemyComboState>();
        attackState = std::make_unique<EnemyAttackState>();
        evadeState = std::make_unique<EnemyEvadeState>();
        idleState = std::make_unique<EnemyIdleState>();
        parryState = std::make_unique<EnemyParryState>();
        hurtState = std::make_unique<EnemyHurtState>();
        spellState = std::make_unique<EnemySpellState>();
    }
};

// The cast is unchecked: comboState must hold an EnemyComboState, as PlainEnemy's does, or using
// the reference is undefined.
EnemyComboState& Combo(Enemy& e) {
    return static_cast<EnemyComboState&>(*e.comboState);
}

// Compares the steps by value, so combos 6 and 7, both 7 then 10, look alike here. The table has
// thirteen rows and is indexed without a bounds check, so a larger kComboCount needs more rows
// first.
TEST_F(ComboTest, TheThirteenCombosAndWhichIndexReturnsWhich) {
    const std::vector<std::vector<int>> expected = {
        {13},    {1},     {13, 6, 9},    {2, 9},  {3, 8}, {6, 7, 8},   {7, 10},
        {7, 10}, {12, 9}, {6, 10, 8, 9}, {5, 11}, {5, 9}, {12, 8, 10},
    };
    auto& adept = MakeEnemy();
    for (int i = 0; i < ComboSet::kComboCount; ++i) {
        const auto steps = adept.SkillIndex(i);
        EXPECT_EQ(std::vector<int>(steps.begin(), steps.end()), expected[static_cast<std::size_t>(i)]) << i;
    }
    // An index below 0 or past 12 falls back to combo 0. The addresses are compared, so an equal
    // copy of combo 0's steps would not pass.
    for (const int outside : {-1, 13, 99})
        EXPECT_EQ(adept.SkillIndex(outside).data(), adept.comboSet->combo0.data()) << outside;
}

// Each bound is paired with a value just below it: 80 still draws from 0 to 2 while 79.9 draws
// from 3 to 7, and 50 draws from 3 to 7 while 49.9 draws from 7 to 12. Combo 7 belongs to both the
// middle and the near range.
TEST_F(ComboTest, TheDrawRangeFollowsTheDistanceWithBothBoundsInTheFartherRange) {
    struct Case {
        float distance;
        int first, last;
    };
    const Case cases[] = {{200.0f, 0, 2}, {80.0f, 0, 2},  {79.9f, 3, 7},
                          {50.0f, 3, 7},  {49.9f, 7, 12}, {0.0f, 7, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const auto range = EnemyComboState::RangeFor(c.distance);
        EXPECT_EQ(range.first, c.first);
        EXPECT_EQ(range.last, c.last);
    }
}

// Goes through the state's real entry rather than RangeFor, so the measured distance and the draw
// are covered too. Forty seeds show that no draw leaves its range; they do not show that each
// combo of the range comes up.
TEST_F(ComboTest, EnteringAtExactlyEightyAndFiftyDrawsFromTheFartherRange) {
    struct Case {
        float distance;
        int first, last;
    };
    const Case cases[] = {{80.0f, 0, 2}, {50.0f, 3, 7}, {49.0f, 7, 12}};
    for (const Case& c : cases) {
        auto& adept = MakeEnemy({.x = 0.0f});
        PlacePlayer(c.distance);
        Step();
        adept.trainingMode = true;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(testing::Message() << c.distance << " seed " << seed);
            platform::Random::Seed(seed);
            adept.SwitchState(NPCstate::combo);
            // The drawn combo is recognised by the address of its steps, so the state has to refer
            // to the adept's own array and not to a copy. At 50, for example, the address must
            // match one of combos 3 to 7.
            const int* drawn = Combo(adept).combo.data();
            bool inRange = false;
            for (int i = c.first; i <= c.last; ++i)
                inRange = inRange || adept.SkillIndex(i).data() == drawn;
            EXPECT_TRUE(inRange);
            // Back to idle, so that the next seed enters the combo state afresh and draws again.
            adept.SwitchState(NPCstate::idle);
        }
        // The old enemy goes, with a frame to take effect, before the next distance builds its
        // own.
        adept.object().Destroy();
        Step();
    }
}

TEST_F(ComboTest, AComboPlaysItsStepsInTurnAndStandsDownAtTheEnd) {
    auto& adept = MakeEnemy({.x = 0.0f});
    PlacePlayer(60.0f);
    Step();
    adept.trainingMode = true;                     // no new decisions once the combo ends
    // The draw happens on entry, so the seed has to be set right before the switch; another random
    // draw in between would use up the 5 that the seed is chosen for.
    platform::Random::Seed(SeedDrawing(3, 7, 5));  // combo5: slash guard 1, stand guard 1, jab guard
    adept.SwitchState(NPCstate::combo);
    std::vector<std::string> played;
    // Looks at the animator after steps and notes a name only when it differs from the last one
    // noted. Idle gaps are skipped, and the same technique twice in a row would be listed once.
    ASSERT_TRUE(tw.StepUntil(
        [&] {
            const std::string now = AnimState();
            if (now != "idle" && (played.empty() || played.back() != now)) played.push_back(now);
            return InState(NPCstate::idle);
        },
        2000));
    EXPECT_EQ(played, (std::vector<std::string>{"slashGuard1", "standGuard1", "jabGuard2"}));
    EXPECT_TRUE(Combo(adept).combo.empty());
}

TEST_F(ComboTest, AHeavyStepCannotBeStaggeredUntilItsFlagFalls) {
    auto& adept = MakeEnemy({.x = 0.0f});
    PlacePlayer(90.0f);
    Step();
    adept.trainingMode = true;
    platform::Random::Seed(SeedDrawing(0, 2, 1));  // combo1: the slash, with super armour
    adept.SwitchState(NPCstate::combo);
    EXPECT_TRUE(adept.isHeavyAttack);
    Step(4);
    // An empty guard is what normally lets a blow stagger, so only the armour can keep the enemy
    // in its combo here.
    data->currentGuard = 0.0f;
    Attack& hit = MakeHit("Untagged", 20, -10.0f);
    // Raising the record's event by hand reaches the enemy's reaction without needing the hit area
    // to touch the body.
    data->OnTakeDamage.Invoke(hit.transform());
    Step();
    EXPECT_TRUE(InState(NPCstate::combo));
    EXPECT_FALSE(adept.isHurt);
    EXPECT_EQ(AnimState(), "slash");
    // The clip's end lowers the armour; the combo then ends as usual.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(NPCstate::idle); }, 400));
    EXPECT_FALSE(adept.isHeavyAttack);
}

// Two directions are kept apart: playerDir is taken once on entry and steers the pushes, while
// localScale.x follows the player between steps. With the player going from 60 to -60, the scale
// becomes -1 but playerDir stays 1, so the lunge still goes right.
TEST_F(ComboTest, TheDirectionIsFixedAtTheStartWhileTheEnemyTurnsBetweenSteps) {
    auto& adept = MakeEnemy({.x = 0.0f});
    PlacePlayer(60.0f);
    Step();
    adept.trainingMode = true;
    platform::Random::Seed(SeedDrawing(3, 7, 4));  // combo4: jab, then the jab guard's lunge
    adept.SwitchState(NPCstate::combo);
    EXPECT_EQ(Combo(adept).playerDir.x, 1.0f);
    Step();
    EXPECT_EQ(AnimState(), "jab");
    // The player crosses over during the jab.
    PlacePlayer(-60.0f);
    ASSERT_TRUE(tw.StepUntil([&] { return AnimState() == "jabGuard2"; }, 400));
    EXPECT_EQ(adept.transform().localScale.x, -1.0f);  // turned to face the player
    EXPECT_GT(body->velocity().x, 0.0f);               // but lunging along the old direction
    EXPECT_EQ(Combo(adept).playerDir.x, 1.0f);
}

TEST_F(ComboTest, AFreezeBreaksTheComboOffIntoTheHurtStateForGood) {
    auto& adept = MakeEnemy({.x = 0.0f, .frozeDuration = 0.5f});
    PlacePlayer(60.0f);
    Step();
    adept.trainingMode = true;
    platform::Random::Seed(SeedDrawing(3, 7, 5));  // combo5, three guard techniques
    adept.SwitchState(NPCstate::combo);
    Step(3);
    data->Frozen();
    Step(2);
    EXPECT_TRUE(InState(NPCstate::hurt));
    EXPECT_TRUE(Combo(adept).combo.empty());
    EXPECT_FALSE(adept.isAttack);
    // Once the freeze has ended and the stagger played, the enemy stands; no further step comes.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(NPCstate::idle); }, 1000));
    // An extra second would reveal a late step of the broken combo. Training mode keeps idle from
    // starting an attack of its own, so one seen here could only be left over.
    StepSeconds(1.0);
    EXPECT_EQ(AnimState(), "idle");
    EXPECT_FALSE(adept.isAttack);
}

// With no combo to play, the state neither attacks nor stands down by itself: half a second later
// it is still current.
TEST_F(ComboTest, AnEnemyThatIsNoAdeptPlaysNothingInTheComboState) {
    auto& plain = MakeEnemy<PlainEnemy>({.x = 0.0f});
    PlacePlayer(30.0f);
    Step();
    plain.SwitchState(NPCstate::combo);
    StepSeconds(0.5);
    EXPECT_TRUE(InState(NPCstate::combo));
    EXPECT_TRUE(Combo(plain).combo.empty());
    EXPECT_FALSE(plain.isAttack);
    EXPECT_EQ(AnimState(), "idle");
}

TEST_F(ComboTest, EvadeStepsWhooshAndPushAndAnUnknownStepOnlyWarns) {
    auto& adept = MakeEnemy({.x = 0.0f});
    PlacePlayer(60.0f);
    Step();
    adept.trainingMode = true;
    platform::Random::Seed(SeedDrawing(3, 7, 3));
    adept.SwitchState(NPCstate::combo);
    adept.SwitchState(NPCstate::idle);
    // The steps are called directly, outside a running combo, so the enemy and the direction they
    // work with are set by hand.
    auto& combo = Combo(adept);
    combo.currentEnemy = &adept;
    combo.playerDir = {1.0f, 0.0f};
    body->SetVelocity({});
    combo.ExecuteComboStep(13);
    EXPECT_EQ(dodgeCue.dodges, 1);
    EXPECT_TRUE(adept.isEvade);
    EXPECT_NEAR(body->velocity().x, 40.0f, 0.01f);
    // Stopped again so that the second push is measured alone: step 13 gives 40 along playerDir,
    // step 12 gives 30 against it.
    body->SetVelocity({});
    combo.ExecuteComboStep(12);
    EXPECT_EQ(dodgeCue.dodges, 1);  // the leap back makes no whoosh
    EXPECT_NEAR(body->velocity().x, -30.0f, 0.01f);
    combo.ExecuteComboStep(42);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "未知的连招步骤: 42"));
}

}  // namespace
}  // namespace adept_test
