/*
 * Checks how the number of balls spent on a technique scales the damage of the player's four
 * attack areas, and when that damage goes back to normal. Build wires the areas and runs one
 * frame, in which the base damages are cached; the tests then start techniques and step time past
 * the three-second reset. Each new damage is worked out from the cached base, not from the current
 * value, so techniques in a row do not compound.
 */
#include "player/PlayerDamageMultiplier.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "player/Attack.h"
#include "support/TestWorld.h"

namespace combat_test {
namespace {

class PlayerDamageMultiplierTest : public platform::testing::WorldTest {
  protected:
    std::array<Attack*, 4> areas{};  // slash, stand, jab, down attack
    PlayerDamageMultiplier* multiplier = nullptr;

    // `bases` follows the order of `areas`. The areas must be wired before the frame at the end,
    // or there would be no damages to cache.
    void Build(std::array<int, 4> bases) {
        platform::Object& player = world.CreateObject("player");
        const char* names[] = {"slash", "stand", "jab", "down"};
        for (std::size_t i = 0; i < areas.size(); ++i) {
            areas[i] = &player.CreateChild(names[i]).AddComponent<Attack>();
            areas[i]->Damage = bases[i];
        }
        multiplier = &player.AddComponent<PlayerDamageMultiplier>();
        multiplier->normalSlashAttack = areas[0];
        multiplier->standAttack = areas[1];
        multiplier->jabAttack = areas[2];
        multiplier->downATK = areas[3];
        Step();  // the first frame reads the base damages
    }

    std::array<int, 4> Damages() const {
        return {areas[0]->Damage, areas[1]->Damage, areas[2]->Damage, areas[3]->Damage};
    }
};

struct MultiplierCase {
    int balls;
    float multiplier;
};
class Multiplier : public PlayerDamageMultiplierTest, public ::testing::WithParamInterface<MultiplierCase> {};

TEST_P(Multiplier, FollowsTheBallCountTable) {
    Build({12, 7, 9, 11});
    EXPECT_FLOAT_EQ(multiplier->CalculateMultiplier(GetParam().balls), GetParam().multiplier);
}

// Counts outside 1 to 4 fall back to a multiplier of 1, and four balls give 5 rather than 4.
INSTANTIATE_TEST_SUITE_P(Balls, Multiplier,
                         ::testing::Values(MultiplierCase{1, 1.0f}, MultiplierCase{2, 2.0f},
                                           MultiplierCase{3, 3.0f}, MultiplierCase{4, 5.0f},
                                           MultiplierCase{0, 1.0f}, MultiplierCase{5, 1.0f},
                                           MultiplierCase{-2, 1.0f}),
                         [](const auto& info) {
                             // Test names may not contain a minus sign, so -2 becomes
                             // "BallsMinus2".
                             const int balls = info.param.balls;
                             return (balls < 0 ? "BallsMinus" : "Balls") +
                                    std::to_string(balls < 0 ? -balls : balls);
                         });

TEST_F(PlayerDamageMultiplierTest, CachesWhatTheAreasHoldOnTheFirstFrame) {
    Build({12, 7, 9, 11});
    EXPECT_TRUE(multiplier->isOriginalDamagesCached);
    EXPECT_EQ(multiplier->originalNormalSlashDamage, 12);
    EXPECT_EQ(multiplier->originalStandDamage, 7);
    EXPECT_EQ(multiplier->originalJabDamage, 9);
    EXPECT_EQ(multiplier->originalSlashDamage, 11);  // the down attack's
    // A second call must keep the first values; otherwise a call made during a technique would
    // take raised damage, such as 60 for 12, as the new base.
    areas[0]->Damage = 99;
    multiplier->CacheOriginalDamages();
    EXPECT_EQ(multiplier->originalNormalSlashDamage, 12);
}

TEST_F(PlayerDamageMultiplierTest, FourBallsMultiplyByFiveForThreeScaledSeconds) {
    Build({12, 7, 9, 11});
    multiplier->HandleAttackWithMultiplier(4);
    EXPECT_EQ(Damages(), (std::array<int, 4>{60, 35, 45, 55}));
    StepSeconds(2.95);
    EXPECT_EQ(Damages(), (std::array<int, 4>{60, 35, 45, 55}));
    StepSeconds(0.1);
    EXPECT_EQ(Damages(), (std::array<int, 4>{12, 7, 9, 11}));
}

TEST_F(PlayerDamageMultiplierTest, ResetWaitsOnScaledTime) {
    Build({12, 7, 9, 11});
    platform::Time::timeScale = 0.5f;
    multiplier->HandleAttackWithMultiplier(2);
    // At half speed, three scaled seconds last six stepped ones: 5.9 is just short of the reset
    // and 6.1 in total is just past it.
    StepSeconds(5.9);
    EXPECT_EQ(areas[0]->Damage, 24);
    StepSeconds(0.2);
    EXPECT_EQ(areas[0]->Damage, 12);
}

TEST_F(PlayerDamageMultiplierTest, OneBallTechniqueSetsItBackAtOnce) {
    Build({7, 7, 7, 7});
    multiplier->HandleAttackWithMultiplier(3);
    EXPECT_EQ(areas[1]->Damage, 21);
    StepSeconds(1.0);
    // A multiplier of 1 writes the base damage at once, with two seconds of the earlier technique
    // still to run.
    multiplier->HandleAttackWithMultiplier(1);
    EXPECT_EQ(areas[1]->Damage, 7);
}

TEST_F(PlayerDamageMultiplierTest, EveryTechniqueRestartsTheThreeSeconds) {
    Build({7, 7, 7, 7});
    multiplier->HandleAttackWithMultiplier(3);
    StepSeconds(2.0);
    multiplier->HandleAttackWithMultiplier(2);
    // On a common clock the techniques start at 0 and 2.0. This check is at 3.5, past the first
    // reset at 3.0, and the last one at 5.1, past the second at 5.0. The 14 is 7 x 2; compounding
    // on 21 would give 42.
    StepSeconds(1.5);  // the first technique's reset would have run by now
    EXPECT_EQ(areas[2]->Damage, 14);
    StepSeconds(1.6);
    EXPECT_EQ(areas[2]->Damage, 7);
}

TEST_F(PlayerDamageMultiplierTest, TruncatesTowardZero) {
    Build({3, 5, 1, 0});
    // 3 x 1.5 = 4.5 becomes 4, 5 x 1.5 = 7.5 becomes 7, and 1.5 becomes 1; rounding to nearest
    // would give 8 and 2 for the last two.
    multiplier->ApplyDamageMultiplier(1.5f);
    EXPECT_EQ(Damages(), (std::array<int, 4>{4, 7, 1, 0}));
}

TEST_F(PlayerDamageMultiplierTest, MissingAreasAreSkipped) {
    platform::Object& player = world.CreateObject("player");
    Attack& stand = player.CreateChild("stand").AddComponent<Attack>();
    stand.Damage = 10;
    // Only the stand area is wired; caching, scaling and the reset must all pass over the other
    // three.
    auto& m = player.AddComponent<PlayerDamageMultiplier>();
    m.standAttack = &stand;
    Step();
    m.HandleAttackWithMultiplier(4);
    EXPECT_EQ(stand.Damage, 50);
    StepSeconds(3.1);
    EXPECT_EQ(stand.Damage, 10);
}

}  // namespace
}  // namespace combat_test
