// The attack and the guard techniques, played one at a time when something outside switches the
// enemy into them (its combos play the same moves through EnemyComboState).

#include "enemy/Enemy.h"
#include "enemy/EnemyStates.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// Triggers a staggered or re-entered technique must not leave pending behind it.
constexpr const char* kTechniqueTriggers[] = {"slash",       "stand",      "jab",
                                              "normalSlash", "evadeFront", "evadeBack"};

}  // namespace

// Clears triggers that were set but not yet consumed; one left over could start its technique
// later, on top of whatever the enemy is doing then.
void ResetTechniqueTriggers(Enemy& enemy) {
    for (const char* trigger : kTechniqueTriggers)
        enemy.ResetTrigger(trigger);
}

// ---- Attack -------------------------------------------------------------------------------------

void EnemyAttackState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.currentSpeed = 0.0f;
    enemy.Stop();
    enemy.isAttack = true;
    enemy.SetBool("isAttack", true);
    if (!enemy.target || enemy.isDead || enemy.isEvade) return;
    enemy.isHeavyAttack = true;
    // The upper bound is exclusive, so the draw is 1, 2 or 3, and 1 falls to the default slash.
    // The jab alone starts no collider shift.
    switch (platform::Random::Range(1, 4)) {
        case 3:
            enemy.SetTrigger("jab");
            enemy.AnnounceAttack(Enemy::kSlashFamilyIndex, Enemy::kSlashFamilyBalls);
            break;
        case 2:
            enemy.SetTrigger("stand");
            enemy.AnnounceAttack(Enemy::kSlashFamilyIndex, Enemy::kSlashFamilyBalls);
            enemy.StartRoutine(WaitChangeColl());
            break;
        default:
            enemy.SetTrigger("slash");
            enemy.StartRoutine(WaitChangeColl());
            enemy.AnnounceAttack(Enemy::kSlashFamilyIndex, Enemy::kSlashFamilyBalls);
            break;
    }
}

// Resumes after `kChangeCollSeconds` of real time, so the collider moves part-way into the action
// and not at its start. Nothing in this routine puts the offset back; that takes a call to
// RestoreCollider.
platform::Routine EnemyAttackState::WaitChangeColl() {
    co_await platform::WaitRealSeconds(kChangeCollSeconds);
    if (currentEnemy != nullptr) currentEnemy->ShiftCollider();
}

void EnemyAttackState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    e.Stop();
    // The tests run in order, so a fallen attack flag or a missed ray wins over a hurt. When
    // OnEnter has raised `isHeavyAttack`, the evade branch stays closed until that flag falls.
    if (!e.isAttack || !e.FoundPlayer()) {
        e.SwitchState(NPCstate::idle);
    } else if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
    } else if (e.isPlayerAttack && !e.isHeavyAttack) {
        e.SwitchState(NPCstate::evade);
    }
}

void EnemyAttackState::OnExit() {
    Enemy& e = *currentEnemy;
    e.SetBool("isAttack", false);
    e.isAttack = false;
    // An attack of the player announced during this state is dropped, so the next state does not
    // react to it.
    e.isPlayerAttack = false;
}

// ---- Guard techniques ---------------------------------------------------------------------------

void EnemyParryState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    platform::Log::Info("进入parry状态");
    enemy.currentSpeed = 0.0f;
    enemy.Stop();
    enemy.isAttack = true;
    enemy.SetBool("isAttack", true);
    // Pushes are relative to the facing: with `faceDir` -1 and `hurtForce` 5, case 0 pushes by (5,
    // 0), which is backwards for an enemy facing left.
    const float f = static_cast<float>(enemy.faceDir);
    ResetTechniqueTriggers(enemy);
    // Draws 0 to 5. Case 2 and the default, 5, share the jab guard trigger and differ only in the
    // push, forwards or backwards.
    switch (platform::Random::Range(0, 6)) {
        case 0:
            enemy.SetTrigger("slashGuard1");
            enemy.AddImpulse({-f * enemy.hurtForce, 0.0f});
            break;
        case 1:
            enemy.SetTrigger("standGuard1");
            enemy.AddImpulse({f * enemy.appelForce, 0.0f});
            break;
        case 2:
            enemy.SetTrigger("jabGuard2");
            enemy.AddImpulse({f * enemy.appelForce, 0.0f});
            break;
        case 3:
            enemy.SetTrigger("slashGuard2");
            enemy.StartRoutine(WaitChangeColl());
            break;
        case 4:
            enemy.SetTrigger("standGuard2");
            enemy.AddImpulse({-f * enemy.appelForce, 0.0f});
            break;
        default:
            enemy.SetTrigger("jabGuard2");
            enemy.AddImpulse({-f * enemy.appelForce, 0.0f});
            break;
    }
    enemy.AnnounceAttack(Enemy::kGuardIndex, Enemy::kGuardBalls);
}

platform::Routine EnemyParryState::WaitChangeColl() {
    co_await platform::WaitRealSeconds(kChangeCollSeconds);
    if (currentEnemy != nullptr) currentEnemy->ShiftCollider();
}

void EnemyParryState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    // Hurt has to be tested first: Enemy::OnFrame lowers `isAttack` for a staggered enemy that is
    // not frozen, so with the tests swapped it would go to idle and skip the hurt state.
    if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
    } else if (!e.isAttack) {
        e.SwitchState(NPCstate::idle);
    }
}

void EnemyParryState::OnExit() {
    currentEnemy->isPlayerAttack = false;
}
