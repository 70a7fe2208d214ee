// Walking and running: both push the body along x towards (or away from) the target at the
// host's current speed.

#include "enemy/Enemy.h"
#include "enemy/EnemyStates.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"

namespace {

// Horizontal velocity towards the target (`front`) or away from it (`back`); the vertical one is
// kept. The direction is a unit vector in the plane, so a target above or below gives less speed.
void Walk(Enemy& e, bool canMove) {
    if (!e.target) return;
    const float x = e.DirectionToTarget().x;
    if (!canMove || !e.FoundPlayer()) return;
    platform::Body* body = e.rb.Get();
    if (body == nullptr) return;
    if (e.front && !e.back) {
        body->SetVelocityX(x * e.currentSpeed);
    } else if (e.back && !e.front) {
        body->SetVelocityX(-x * e.currentSpeed);
    }
}

}  // namespace

// ---- Walking ------------------------------------------------------------------------------------

void EnemyMoveState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.Stop();
    enemy.currentSpeed = enemy.walkSpeed;
    if (enemy.front && !enemy.back) {
        enemy.SetWalkBools(true, false, false, false);
    } else if (enemy.back && !enemy.front) {
        enemy.SetWalkBools(false, true, false, false);
    }
    decisionTimer = decisionInterval;
    if (enemy.isDead) enemy.SetBool("isDead", true);
}

void EnemyMoveState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
        return;
    }
    if (!e.FoundPlayer() || e.isFrozen) {
        e.SwitchState(NPCstate::idle);
        return;
    }
    if (!e.target || e.isSpell) return;
    decisionTimer -= platform::Time::deltaTime;
    if (decisionTimer > 0.0f) return;

    decisionTimer = decisionInterval;
    e.FilpTo(e.target.Get());
    const float d = e.DistanceToTarget();
    if (d <= kBackOffWithin) {
        e.front = false;
        e.back = true;
        e.SetWalkBools(false, true, false, false);
    } else if (d <= kHoldWithin) {
        e.SwitchState(NPCstate::idle);
    } else if (d <= kWalkWithin) {
        e.front = true;
        e.back = false;
        e.SetWalkBools(true, false, false, false);
    } else {
        e.SwitchState(NPCstate::run);
    }
    e.WallTurn();
}

void EnemyMoveState::PhyscisUpdate() {
    Walk(*currentEnemy, CanMove());
}

bool EnemyMoveState::CanMove() const {
    const Enemy& e = *currentEnemy;
    return !(e.isHurt || e.isDead || e.isAttack || e.isFrozen);
}

// ---- Running ------------------------------------------------------------------------------------

void EnemyRunState::OnEnter(Enemy& enemy) {
    currentEnemy = &enemy;
    enemy.Stop();
    enemy.currentSpeed = enemy.runSpeed;
    enemy.front = true;
    enemy.back = false;
    enemy.SetWalkBools(true, false, true, false);
    decisionTimer = decisionInterval;
    if (enemy.isDead) enemy.SetBool("isDead", true);
}

void EnemyRunState::LogicUpdate() {
    Enemy& e = *currentEnemy;
    e.GroundBool();
    if (e.isHurt) {
        e.SwitchState(NPCstate::hurt);
        return;
    }
    // Losing sight of the player does not stop a run: it only waits.
    if (!e.FoundPlayer()) return;
    if (e.isFrozen || !e.target) return;
    decisionTimer -= platform::Time::deltaTime;
    if (decisionTimer > 0.0f) return;

    decisionTimer = decisionInterval;
    e.FilpTo(e.target.Get());
    if (e.DistanceToTarget() <= kWalkWithin) e.SwitchState(NPCstate::move);
    e.WallTurn();
}

void EnemyRunState::PhyscisUpdate() {
    Walk(*currentEnemy, CanMove());
}

bool EnemyRunState::CanMove() const {
    const Enemy& e = *currentEnemy;
    return !(e.isHurt || e.isEvade || e.isDead || e.isAttack || e.isHeavyAttack || e.isFrozen || e.isSpell);
}
