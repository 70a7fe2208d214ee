// Whole actions through the real keys, the real queue and a whole animation controller: the test's
// own and the game's player.json.

#include "player/PlayerFixture.h"

namespace player_test {
namespace {

// Plays the chain by key presses alone. Each press waits until the chain accepts it, since a key
// tapped too early would be refused and the next state would never come.
TEST_P(PlayerFlowTest, TheNormalChainRunsFiveBlowsThenResets) {
    for (int blow = 1; blow <= 5; ++blow) {
        SCOPED_TRACE(blow);
        ASSERT_TRUE(StepUntil([&] { return character->canNormalAttackCombo; }));
        Tap("j");
        const std::string state = "normalAttack" + std::to_string(blow);
        ASSERT_TRUE(StepUntil([&] { return In(state); }, 50));
        EXPECT_TRUE(character->isAttack);
        // The counter names the blow that comes next, so it reads 2 after the first and 6 after
        // the fifth.
        EXPECT_EQ(character->normalAttackCombo, blow + 1);
        // The fifth blow has no follow-up to wait for; its end is awaited after the loop, where
        // the counter must be back at 1.
        if (blow < 5) {
            ASSERT_TRUE(StepUntil([&] { return character->canNormalAttackCombo && character->allowPress; }));
        }
    }
    // A pause lets the last blow end: the chain starts over.
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }));
    EXPECT_EQ(character->normalAttackCombo, 1);
    EXPECT_TRUE(character->canNormalAttackCombo);
    EXPECT_TRUE(Read(99, 4));
}

TEST_P(PlayerFlowTest, AnAirKickThenASlashBallPlaysTheAirSkillAttack) {
    Balls({"slash", "stand"});
    Tap("w");
    // The kick only counts as an air attack once the ground check has let go, so the test waits
    // for that instead of tapping both keys at once.
    ASSERT_TRUE(StepUntil([&] { return !check->isGround; }, 200));
    EXPECT_EQ(cues->Count("jump"), 1);
    Tap("j");
    ASSERT_TRUE(StepUntil([&] { return character->onAir; }, 50));
    EXPECT_TRUE(character->isAttack);
    Tap("1");
    ASSERT_EQ(presses.size(), 1u);
    // The false marks an ordinary press, not one made in a parry window. The accepted key also
    // closes allowPress, so a second slot cannot be played until the technique reopens it.
    EXPECT_EQ(presses[0], std::make_pair(1, false));
    EXPECT_TRUE(Read(1, 1));
    EXPECT_FALSE(character->allowPress);
    ASSERT_TRUE(StepUntil([&] { return In("downATK_1"); }, 50));
}

TEST_P(PlayerFlowTest, TheFlourishZoomsInWhenMovingAndOutOnRelease) {
    // The direction is held before the flourish key, because whether the player moves when the
    // hold completes decides between the front and the standing flourish.
    Press("d");
    Press("h");
    StepSeconds(0.45);  // the hold completes
    EXPECT_TRUE(character->isFlourishFront);
    EXPECT_FALSE(character->isFlourishStand);
    EXPECT_TRUE(character->isLightAttack);
    ASSERT_FALSE(zoomProbe.raised.empty());
    // The first zoom event must be true, for zooming in, and the last false, for zooming out,
    // whatever is raised in between.
    EXPECT_TRUE(zoomProbe.raised.front());
    Release("h");
    EXPECT_FALSE(character->isFlourishFront);
    EXPECT_FALSE(character->isAttack);
    EXPECT_FALSE(zoomProbe.raised.back());
}

TEST_P(PlayerFlowTest, AFlourishOnTheSpotAndAnEarlyReleaseNeverZoomIn) {
    Press("h");
    Release("h");  // before the hold completes: only the release runs
    // A tap shorter than the hold raises a single false from its release. The completed hold on
    // the spot then adds a second false, which gives the pair expected at the end; a true would
    // mean that the camera zoomed in.
    ASSERT_EQ(zoomProbe.raised, std::vector<bool>{false});
    Press("h");
    StepSeconds(0.45);
    EXPECT_TRUE(character->isFlourishStand);
    EXPECT_FALSE(character->isFlourishFront);
    EXPECT_EQ(zoomProbe.raised, (std::vector<bool>{false, false}));
}

TEST_P(PlayerFlowTest, AParryComboRunsFromTheParryToTheSecondGuardTechnique) {
    Balls({"slash", "stand", "slash"});
    Press("h");
    StepSeconds(0.45);
    ASSERT_TRUE(StepUntil([&] { return character->canCombo; }));
    // The parry is called directly instead of staging an enemy, but only after canCombo is set,
    // since a slot key in the parry window is refused without it.
    data->Parry();  // an enemy blow meets the parry area
    ASSERT_TRUE(data->isParry);
    ASSERT_TRUE(StepUntil([&] { return !data->invulnerable; }));
    Release("h");
    Tap("1");
    // The true marks a press inside the parry window. It turns the slash ball into guard technique
    // 6 instead of the ordinary index 1, and starting that technique uses the parry up.
    ASSERT_EQ(presses.back(), std::make_pair(1, true));
    EXPECT_TRUE(Read(6, 1));
    EXPECT_FALSE(data->isParry);
    ASSERT_TRUE(StepUntil([&] { return In("slashGuard1"); }, 50));
    // The guard technique opens the follow-up: the window, canCombo and the keys.
    ASSERT_TRUE(StepUntil([&] {
        // All of these must hold in the same step, as the follow-up key is refused if one of the
        // flags is missing at that moment.
        return In("slashGuard1") && data->isParry && character->canCombo && character->allowPress &&
               !data->invulnerable;
    }));
    // The first slash ball is spent, so slot 1 now holds the stand ball and the same key leads to
    // index 9.
    Tap("1");  // the stand ball, now first in the row
    EXPECT_TRUE(Read(9, 1));
    ASSERT_TRUE(StepUntil([&] { return In("standGuard2"); }, 50));
    ASSERT_TRUE(StepUntil([&] { return !In("standGuard2"); }));
    EXPECT_TRUE(character->canNextCombo);
    EXPECT_TRUE(character->allowPress);
}

TEST_P(PlayerFlowTest, ADrinkHealsAfterASecondAndEnds) {
    // Starting at 50 leaves room for the whole heal of 30, which would be cut off or hidden near
    // full health.
    data->currentHealth = 50.0f;
    int spent = 0;
    character->drinkVolumeChange.AddListener([&] { ++spent; });
    Tap("r");
    EXPECT_TRUE(character->isDrink);
    EXPECT_EQ(cues->Count("drink"), 1);
    ASSERT_TRUE(StepUntil([&] { return In("drink", 4); }, 50));
    // Just past the one second after which the heal arrives; the drink itself goes on and is
    // awaited separately.
    StepSeconds(1.05);
    EXPECT_FLOAT_EQ(data->currentHealth, 80.0f);
    EXPECT_EQ(spent, 1);
    EXPECT_TRUE(log.Contains("喝酒回血成功！"));
    ASSERT_TRUE(StepUntil([&] { return !character->isDrink; }));
    EXPECT_LE(character->drinkTimer, 2.2f + 0.01f);
    EXPECT_FALSE(character->isWalking);
}

TEST_P(PlayerFlowTest, AHurtHalfASecondIntoADrinkCancelsTheHeal) {
    data->currentHealth = 50.0f;
    Tap("r");
    // Half a second is before the heal is due, and the 0.8 seconds after the hit carry the test
    // past that moment. Health is then 50 - 10 = 40; a heal that slipped through would make it 70.
    StepSeconds(0.5);
    HitPlayer(10);
    EXPECT_TRUE(character->isHurt);
    StepSeconds(0.8);
    EXPECT_FALSE(character->isDrink);
    EXPECT_FLOAT_EQ(data->currentHealth, 40.0f);
    EXPECT_FALSE(log.Contains("喝酒回血成功！"));
}

TEST_P(PlayerFlowTest, AHeavyHurtDuringAFourBallTechniqueDoesNotStopItBeforeItsEarliestEnd) {
    Balls({"jab", "jab", "jab", "jab"});
    Tap("2");
    // The attack event runs once for each of the four balls, so the counter rises by 4 for a
    // single technique.
    EXPECT_EQ(counts->fourBallHeavyATKCount, 4);
    ASSERT_TRUE(StepUntil([&] { return In("jab4") && Progress() >= 0.3f; }, 400));
    const int injury = counts->cumulativeInjury;
    // A hit of 50 is above the 45 that still counts as light, yet during the technique it sets
    // only isHurt: no heavy reaction and nothing added to the injury count.
    HitPlayer(50);
    EXPECT_TRUE(character->isHurt);
    EXPECT_EQ(counts->cumulativeInjury, injury);
    EXPECT_FALSE(character->isHeavyHurt);
    ASSERT_TRUE(StepUntil([&] { return !character->isAttack; }, 400));
    // The limit is read from the loaded controller and not written as a number, so the check fits
    // both controllers.
    EXPECT_GE(Progress(), Timing("jab4", "earliestEnd"));
    EXPECT_FALSE(character->isHeavyAttack);
    EXPECT_TRUE(character->allowPress);
    EXPECT_TRUE(Read(99, 4));
}

TEST_P(PlayerFlowTest, DeathComesOnceAndEndsTheControls) {
    HitPlayer(500);
    EXPECT_TRUE(character->isDead);
    EXPECT_TRUE(character->isHurt);
    EXPECT_TRUE(character->isHeavyHurt);
    EXPECT_EQ(cues->Count("die"), 1);
    EXPECT_FALSE(character->inputControl->PlayerInput().enabled());
    ASSERT_TRUE(StepUntil([&] { return In("death"); }, 50));
    // A second call must change nothing: the cue count stays at 1.
    character->PlayerDead();
    EXPECT_EQ(cues->Count("die"), 1);
    // With the input switched off the attack key does nothing, so the death state cannot be left
    // by playing on.
    Tap("j");
    EXPECT_FALSE(character->isAttack);
    EXPECT_TRUE(In("death"));
}

TEST_P(PlayerFlowTest, AnEvadeIsInvulnerableUntilItsStateEnds) {
    Tap("space");
    EXPECT_TRUE(character->isEvade);
    EXPECT_TRUE(data->invulnerable);
    EXPECT_TRUE(Read(99, 4));
    // The first wait makes sure the evade state was really entered; without it the second would
    // succeed at once and the protection would be checked too early.
    ASSERT_TRUE(StepUntil([&] { return In("evadeBack"); }, 50));
    ASSERT_TRUE(StepUntil([&] { return !In("evadeBack"); }));
    EXPECT_FALSE(character->isEvade);
    EXPECT_FALSE(data->invulnerable);
}

// Each flow runs once per controller, so fixed waits and step limits in the flows must suit both.
INSTANTIATE_TEST_SUITE_P(Controllers, PlayerFlowTest, ::testing::Values("test", "game"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace player_test
