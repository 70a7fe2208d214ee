// The ding talisman lives as long as the freeze of the fighter it marks: shown over the fighter
// when the record freezes, hidden when the freeze runs out, when a strong blow breaks it, and when
// the fighter dies frozen (which ends the freeze without a break).
#include <gtest/gtest.h>

#include "content/FighterEffects.h"
#include "effects/DingEffect.h"
#include "platform/animation/Animator.h"
#include "player/CombatFixture.h"

namespace combat_test {
namespace {

class DingMarkerTest : public CombatTest {
  protected:
    void SetUp() override {
        CombatTest::SetUp();
        fighter = &MakeFighter("monk", "Enemy", 30.0f, {},
                               [](platform::Object& o) { o.AddComponent<platform::Animator>(); });
        data = fighter->GetComponent<Data>();
        marker = &content::AddDingMarker(*data, {0.0f, 40.0f});
        Step();
    }
    bool Shown() const { return marker->object().activeSelf(); }
    Attack& Blow(int damage) {
        Attack& a = world.CreateObject("blow").AddComponent<Attack>();
        a.Damage = damage;
        return a;
    }

    platform::Object* fighter = nullptr;
    Data* data = nullptr;
    DingEffect* marker = nullptr;
};

TEST_F(DingMarkerTest, HiddenUntilTheFighterFreezesThenOverItsHead) {
    EXPECT_FALSE(Shown());
    data->Frozen();
    Step();
    ASSERT_TRUE(Shown());
    EXPECT_FLOAT_EQ(marker->transform().position().x, 30.0f);
    EXPECT_FLOAT_EQ(marker->transform().position().y, 40.0f);
}

TEST_F(DingMarkerTest, HidesWhenTheFreezeRunsOut) {
    data->Frozen();
    StepSeconds(1.9);
    EXPECT_TRUE(Shown());
    StepSeconds(0.15);
    EXPECT_FALSE(data->isFrozen);
    EXPECT_FALSE(Shown());
}

TEST_F(DingMarkerTest, AStrongBlowBreaksTheFreezeAndTheMarkerGoesAWeakOneLeavesIt) {
    data->Frozen();
    data->TakeDamage(Blow(19));
    EXPECT_TRUE(Shown());
    data->invulnerable = false;
    data->TakeDamage(Blow(20));
    EXPECT_FALSE(Shown());
}

TEST_F(DingMarkerTest, DyingFrozenTakesTheMarkerAway) {
    data->currentHealth = 5.0f;
    data->Frozen();
    data->TakeDamage(Blow(10));
    ASSERT_LE(data->currentHealth, 0.0f);
    EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace combat_test
