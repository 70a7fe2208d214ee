/*
 * Checks that the boss's state reaches the animator's bools of the same names. One test builds a
 * boss and raises and lowers six flags in turn, with a frame after each change, then does the same
 * with the ground probe's result and finally freezes the boss through its record. The controller
 * is off while a flag is stepped, so no state can change what is being mirrored.
 */
#include "enemy/EnemyAnimation.h"

#include <gtest/gtest.h>

#include "enemy/BossTestFixture.h"
#include "enemy/TestBoss.h"
#include "support/TestPaths.h"

namespace boss_test {
namespace {

class EnemyAnimationTest : public BossTest {};

TEST_F(EnemyAnimationTest, MirrorsEachFlagIntoItsBool) {
    PlacePlayer(60.0f);
    MakeBoss<TestBoss>(LoadTestController(platform::testing::TestSourceDir("enemy"), "boss.json"));
    boss->trainingMode = true;
    Step();
    auto* probes = boss->physicsCheck.Get();
    // Off for good, so the isGround values set by hand further down are what the mirror reads.
    probes->SetEnabled(false);
    struct Case {
        const char* bool_;
        bool BossController::*flag;
    };
    const Case cases[] = {
        {"walkFront", &BossController::walkFront}, {"walkBack", &BossController::walkBack},
        {"isHurt", &BossController::isHurt},       {"isDead", &BossController::isDead},
        {"isAttack", &BossController::isAttack},   {"isSpell", &BossController::isSpell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bool_);
        boss->*(c.flag) = true;
        // The hurt and dead states must not switch anything here: only the mirror is under test.
        boss->SetEnabled(false);
        Step();
        EXPECT_TRUE(anim->GetBool(c.bool_));
        boss->*(c.flag) = false;
        Step();
        EXPECT_FALSE(anim->GetBool(c.bool_));
        boss->SetEnabled(true);
    }
    probes->isGround = true;
    Step();
    EXPECT_TRUE(anim->GetBool("isGround"));
    probes->isGround = false;
    Step();
    EXPECT_FALSE(anim->GetBool("isGround"));
    data->Frozen();
    Step(2);
    EXPECT_TRUE(anim->GetBool("isFrozen"));
}

}  // namespace
}  // namespace boss_test
