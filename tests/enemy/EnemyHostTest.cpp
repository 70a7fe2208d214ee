// The generic enemy host: switching, turning, and its reactions to the record's events.
#include <gtest/gtest.h>

#include "enemy/AdeptFixture.h"
#include "player/Character.h"
#include "shell/EventChannels.h"

namespace adept_test {
namespace {

using HostTest = AdeptTest;

// Walks all ordered pairs of the nine values, so two values sharing one state object would fail,
// as would a value with no object.
TEST_F(HostTest, EachStateValueSelectsItsOwnObjectAndSwitchingReentersIt) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(300.0f);
    Step();
    const NPCstate all[] = {NPCstate::move,   NPCstate::run,   NPCstate::combo,
                            NPCstate::attack, NPCstate::evade, NPCstate::hurt,
                            NPCstate::idle,   NPCstate::parry, NPCstate::spell};
    for (const NPCstate a : all) {
        for (const NPCstate b : all) {
            if (a != b) {
                EXPECT_NE(enemy->StateOf(a), enemy->StateOf(b));
            }
        }
        ASSERT_NE(enemy->StateOf(a), nullptr);
    }
    EXPECT_TRUE(InState(NPCstate::idle));
    enemy->SwitchState(NPCstate::spell);
    EXPECT_TRUE(InState(NPCstate::spell));
    EXPECT_TRUE(enemy->isSpell);
    // Re-entering the current state runs its entry again.
    enemy->isSpell = false;
    enemy->SwitchState(NPCstate::spell);
    EXPECT_TRUE(enemy->isSpell);
}

// Starting each case facing left makes a turn visible as a change to 1. A target at exactly x 0
// gives no turn, and the last two cases have a target on the right that the hurt or dead flag must
// make the enemy ignore.
TEST_F(HostTest, FilpToFacesTheTargetUnlessAboveHurtOrDead) {
    struct Case {
        float targetX;
        bool hurt, dead;
        float scaleAfter;
    };
    const Case cases[] = {
        {50.0f, false, false, 1.0f}, {-50.0f, false, false, -1.0f}, {0.0f, false, false, -1.0f},
        {50.0f, true, false, -1.0f}, {50.0f, false, true, -1.0f},
    };
    // One enemy serves all the cases, so the scale and both flags are set anew in each pass.
    MakeEnemy({.x = 0.0f});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targetX << " hurt " << c.hurt << " dead " << c.dead);
        enemy->transform().localScale = {-1.0f, 1.0f};
        enemy->isHurt = c.hurt;
        enemy->isDead = c.dead;
        PlacePlayer(c.targetX, 20.0f);
        enemy->FilpTo(player);
        EXPECT_EQ(enemy->transform().localScale.x, c.scaleAfter);
    }
}

// Even with an empty guard, either flag keeps the blow from staggering. It still costs the enemy
// its motion: the speed of 12 set beforehand must be 0 afterwards.
TEST_F(HostTest, HeavyHitDuringSuperArmourOrEvadeStopsTheBodyAndKeepsTheState) {
    for (const bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "evading" : "super armour");
        MakeEnemy({.x = 0.0f, .guard = 0.0f});
        PlacePlayer(40.0f);
        Step();
        data->currentGuard = 0.0f;
        body->SetVelocity({12.0f, 0.0f});
        (evading ? enemy->isEvade : enemy->isHeavyAttack) = true;
        Attack& hit = MakeHit("Untagged", 20, -5.0f);
        // No frame passes before the checks, so the whole reaction has to happen inside this call.
        data->OnTakeDamage.Invoke(hit.transform());
        EXPECT_TRUE(InState(NPCstate::idle));
        EXPECT_FALSE(enemy->isHurt);
        EXPECT_EQ(body->velocity().x, 0.0f);
        // Turned to the blow all the same.
        EXPECT_EQ(enemy->transform().localScale.x, 1.0f);
        enemy->object().Destroy();
        Step();
    }
}

TEST_F(HostTest, HeavyHitOnAFrozenEnemyOnlyTurnsIt) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(-40.0f);
    Step();
    data->Frozen();
    // The freeze is given a frame to show in the enemy's own flag, which the reaction is expected
    // to respect.
    Step();
    ASSERT_TRUE(enemy->isFrozen);
    data->currentGuard = 0.0f;
    // Faces away from the player at -40, so that the turn shows as a change from 1 to -1.
    enemy->transform().localScale = {1.0f, 1.0f};
    Attack& hit = MakeHit("Untagged", 20);
    data->OnTakeDamage.Invoke(hit.transform());
    EXPECT_EQ(enemy->transform().localScale.x, -1.0f);
    EXPECT_FALSE(enemy->isHurt);
    EXPECT_FALSE(anim->IsTriggerSet("hurt"));
    EXPECT_FALSE(anim->IsTriggerSet("heavyHurt"));
}

TEST_F(HostTest, HeavyHitWithTheGuardUpShakesTheCameraOnlyForAHeavyPlayerBlow) {
    VoidEvent shake;
    int shakes = 0;
    shake.OnHeavyAttackEventRaised.AddListener([&shakes] { ++shakes; });
    auto& character = player->AddComponent<Character>();
    MakeEnemy({.x = 0.0f});
    // The fixture's player is a bare object, so the Character whose heavy flag decides the shake
    // is added and assigned by hand.
    enemy->player = &character;
    enemy->cameraShakeEvent = &shake;
    PlacePlayer(30.0f);
    Step();
    Attack& hit = MakeHit("Untagged", 20);
    // The same blow lands twice and only the player's flag differs; a count of 1 therefore belongs
    // to the second, heavy one.
    for (const bool heavy : {false, true}) {
        character.isHeavyAttack = heavy;
        data->OnTakeDamage.Invoke(hit.transform());
    }
    EXPECT_EQ(shakes, 1);
    EXPECT_FALSE(enemy->isHurt);
    EXPECT_TRUE(InState(NPCstate::idle));
}

// The tag outranks the guard: at 0 an untagged blow would switch to the hurt state, yet here both
// 0 and 60 set only the heavyHurt trigger and leave the enemy idle.
TEST_F(HostTest, AHeavyAttackTaggedAreaNeverStaggersWhateverTheGuard) {
    for (const float guard : {0.0f, 60.0f}) {
        SCOPED_TRACE(guard);
        MakeEnemy({.x = 0.0f});
        PlacePlayer(30.0f);
        Step();
        data->currentGuard = guard;
        Attack& hit = MakeHit("heavyAttack", 30);
        data->OnTakeDamage.Invoke(hit.transform());
        EXPECT_TRUE(anim->IsTriggerSet("heavyHurt"));
        EXPECT_FALSE(anim->IsTriggerSet("hurt"));
        EXPECT_TRUE(InState(NPCstate::idle));
        EXPECT_TRUE(log.Contains("重伤判定成功"));
        // Each guard value gets a fresh enemy, so a trigger still set from the first pass cannot
        // satisfy the second.
        enemy->object().Destroy();
        Step();
    }
}

TEST_F(HostTest, ABrokenGuardStaggersAwayFromTheBlowAndAnnouncesTheEnd) {
    MakeEnemy({.x = 0.0f});
    int index = 0, balls = 0;
    // Keeps only the latest announcement; both values start at 0 and are compared after the blow.
    enemy->multiAttackEffect.AddListener([&](int i, int b) {
        index = i;
        balls = b;
    });
    PlacePlayer(-30.0f);
    Step();
    data->currentGuard = 0.0f;
    Attack& hit = MakeHit("Untagged", 20, 10.0f);  // the area at x -20, left of the enemy
    // State, announcement and knock-back are all read before another frame runs, so they must come
    // straight from the event.
    data->OnTakeDamage.Invoke(hit.transform());
    EXPECT_TRUE(InState(NPCstate::hurt));
    EXPECT_TRUE(enemy->isHurt);
    EXPECT_EQ(index, Enemy::kStaggerIndex);
    EXPECT_EQ(balls, Enemy::kStaggerBalls);
    EXPECT_GT(body->velocity().x, 0.0f);  // knocked to the right, away from the blow
    // The stagger's animation ends it, and the enemy stands again.
    ASSERT_TRUE(tw.StepUntil([&] { return InState(NPCstate::idle); }, 400));
    EXPECT_FALSE(enemy->isHurt);
}

// Brackets the delay from both sides: with one ball the flag is still up after 0.15 s and down by
// 0.25 s, with three it falls between 1.1 s and 1.3 s. At a time scale of 0.1 a delay in game time
// would have counted only about 0.025 s of those 0.25 s, and the flag would still be up.
TEST_F(HostTest, ThePlayersAttackFlagFallsAfterRealTimeWhateverTheSlowMotion) {
    struct Case {
        int balls;
        double before, after;
    };
    const Case cases[] = {{1, 0.15, 0.25}, {3, 1.1, 1.3}};
    MakeEnemy({.x = 0.0f});
    PlacePlayer(300.0f);
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balls);
        platform::Time::timeScale = 0.1f;
        enemy->isPlayerAttack = true;
        enemy->IsPlayerAttack(2, c.balls);
        StepSeconds(c.before);
        EXPECT_TRUE(enemy->isPlayerAttack);
        StepSeconds(c.after - c.before);
        EXPECT_FALSE(enemy->isPlayerAttack);
        // The scale is global, so it goes back to 1 before the next case and the check below.
        platform::Time::timeScale = 1.0f;
    }
    enemy->isPlayerAttack = true;
    // The end index needs no delay: the flag must be down as soon as the call returns.
    enemy->IsPlayerAttack(Enemy::kAttackEndIndex, 1);
    EXPECT_FALSE(enemy->isPlayerAttack);
}

TEST_F(HostTest, AfterThePlayerFallsTheEnemyNeitherTurnsNorDecides) {
    MakeEnemy({.x = 0.0f});
    PlacePlayer(60.0f);
    // Faces away from the player at 60, so that any turn in the next two seconds would show as 1.
    enemy->transform().localScale = {-1.0f, 1.0f};
    enemy->PlayerDie();
    StepSeconds(2.0);
    // Either state is accepted, since what counts is that nothing is played: the facing is
    // unchanged, no slash is triggered and the animator stays idle.
    EXPECT_TRUE(InState(NPCstate::idle) || InState(NPCstate::combo));
    EXPECT_EQ(enemy->transform().localScale.x, -1.0f);
    EXPECT_FALSE(anim->IsTriggerSet("slash"));
    EXPECT_EQ(AnimState(), "idle");
}

TEST_F(HostTest, DeathPlaysTheDeathAnimationAndStopsThePhysics) {
    MakeEnemy({.x = 0.0f, .health = 10.0f});
    PlacePlayer(60.0f);
    Step();
    // Called directly, without any damage to the record. The flag and the stopped simulation are
    // due at once, the animation one frame later.
    enemy->OnDie();
    EXPECT_TRUE(enemy->isDead);
    EXPECT_FALSE(body->simulated());
    Step();
    EXPECT_EQ(AnimState(), "death");
}

}  // namespace
}  // namespace adept_test
