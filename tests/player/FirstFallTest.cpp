/*
 * Checks that a FirstFall guard reports a fall once, however many lethal blows follow, and names
 * the fighter that fell first. The fixture builds Data records with 100 health, Strike sends
 * Attack damage into them, and Record collects what onFirstFall tells in `falls`. Record has to be
 * called before the blows, since the tests judge by the fighters collected there.
 */
#include "player/FirstFall.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Object.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace {

class FirstFallTest : public platform::testing::WorldTest {
  protected:
    Data& Fighter(const char* name) {
        Data& d = world.CreateObject(name).AddComponent<Data>();
        d.maxHealth = d.currentHealth = 100.0f;
        return d;
    }
    // Blows landing on `d` one after the other, each past the last one's invulnerability.
    void Strike(Data& d, int damage, int times = 1) {
        Attack& blow = world.CreateObject("blow").AddComponent<Attack>();
        blow.Damage = damage;
        for (int i = 0; i < times; ++i) {
            d.invulnerable = false;
            d.TakeDamage(blow);
        }
    }
    std::vector<Data*> falls;
    void Record(FirstFall& f) {
        // Keeps addresses, so the tests can check which fighter fell and not only how many.
        f.onFirstFall.AddListener([this](Data& d) { falls.push_back(&d); });
    }
};

TEST_F(FirstFallTest, BlowsOnAFallenFighterAreToldOnce) {
    Data& boss = Fighter("boss");
    int raised = 0;
    boss.OnDie.AddListener([&] { ++raised; });
    FirstFall& fall = FirstFall::Of(boss);
    Record(fall);
    Strike(boss, 150);
    Strike(boss, 30, 3);
    // 150 against 100 health is lethal, and each of the three blows of 30 finds no health left,
    // which makes 1 + 3 = 4 raises.
    EXPECT_EQ(raised, 4) << "the record itself still reports every lethal blow";
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0], &boss);
    EXPECT_TRUE(fall.fallen());
    EXPECT_EQ(fall.first(), &boss);
    EXPECT_EQ(&FirstFall::Of(boss), &fall) << "one guard per fighter";
}

TEST_F(FirstFallTest, TheFirstOfTwoFightersDecidesAndTheOthersFallChangesNothing) {
    Data& player = Fighter("player");
    Data& boss = Fighter("boss");
    FirstFall& end = world.CreateObject("battle").AddComponent<FirstFall>();
    end.Watch(player);
    end.Watch(boss);
    Record(end);
    Strike(boss, 100);
    Strike(player, 30);  // the player's health keeps changing while the end plays
    Strike(player, 100);
    Strike(boss, 10);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0], &boss);
}

TEST_F(FirstFallTest, AFighterWithHealthAgainCanFallAgain) {
    Data& player = Fighter("player");
    FirstFall& fall = FirstFall::Of(player);
    Record(fall);
    Strike(player, 100);
    // A raise without a blow belongs to the same fall; the two entries expected at the end are the
    // fall before NewGame and the one after it.
    player.OnDie.Invoke();  // standing outside the arena: every physics step
    player.NewGame();
    EXPECT_FALSE(fall.fallen());
    Strike(player, 100);
    EXPECT_EQ(falls.size(), 2u);
}

TEST_F(FirstFallTest, AGuardThatIsGoneHearsNothing) {
    Data& boss = Fighter("boss");
    FirstFall& fall = world.CreateObject("gone").AddComponent<FirstFall>();
    fall.Watch(boss);
    Record(fall);
    fall.object().Destroy();
    Strike(boss, 100);
    EXPECT_TRUE(falls.empty());
}

}  // namespace
