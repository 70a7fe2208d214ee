// The states that wait for a flag to fall: the evade, the stagger and the enemy's rock solid.

#include "enemy/Enemy.h"
#include "enemy/EnemyStates.h"
#include "platform/core/Time.h"
#include "player/Data.h"

// ---- Evade --------------------------------------------------------------------------------------

void EnemyEvadeState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    if (enemy.isHurt) {
        // A staggered enemy cannot evade; this leaves the evade state again at once.
        enemy.SwitchState(NPCstate::idle);
        return;
    }
    enemy.currentSpeed = 0.0f;
    enemy.isEvade = true;
    enemy.Stop();
    enemy.SetWalkBools(false, false, false, false);
    enemy.SetBool("isAttack", false);
    if (!enemy.target || enemy.isHurt) return;
    // No trigger and no push: the animation starts from the bool.
    enemy.SetBool("isEvade", true);
    if (Data* record = enemy.data.Get()) {
        record->invulnerable = true;
        record->invulnerableCounter = record->invulnerableDuration;
    }
}

void EnemyEvadeState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
    } else if (!e.isEvade) {
        e.SetBool("isEvade", false);
        e.FilpTo(e.target.Get());
        e.SwitchState(NPCstate::idle);
    }
}

void EnemyEvadeState::OnExit() {
    Enemy& e = *currentEnemy;
    e.Stop();
    e.isEvade = false;
    e.isPlayerAttack = false;
}

// ---- Hurt ---------------------------------------------------------------------------------------

void EnemyHurtState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.Stop();
    // Super armour: the state is entered, but the enemy is not staggered.
    if (enemy.isHeavyAttack) return;
    enemy.isHurt = true;
    enemy.isAttack = enemy.isEvade = enemy.isSpell = false;
    enemy.SetBool("isAttack", false);
    ResetTechniqueTriggers(enemy);
    // The stagger's animation is what lets the enemy out of this state again (its end lowers
    // isHurt), so it plays whoever sent the enemy here: a freeze or a broken-off combo arrives
    // without the trigger a hit sets.
    enemy.SetTrigger(enemy.isDead ? "death" : "hurt");
}

void EnemyHurtState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    waitHurtTimer -= platform::Time::deltaTime;
    if (e.isHurt) return;
    waitHurtTimer = waitHurtInterval;
    e.SwitchState(NPCstate::idle);
}

void EnemyHurtState::OnExit() {
    currentEnemy->isHurt = false;
}

// ---- Rock solid ---------------------------------------------------------------------------------

void EnemySpellState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.currentSpeed = 0.0f;
    enemy.Stop();
    enemy.isSpell = true;
    enemy.SetBool("isSpell", true);
    enemy.SetTrigger("solidStone");
}

void EnemySpellState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    if (!e.isSpell) {
        e.SwitchState(NPCstate::idle);
    } else {
        e.Stop();
    }
}
