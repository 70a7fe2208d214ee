/*
 * Stops the body and counts down the host's decision timer, then picks the next state by distance;
 * hurt or death cuts the wait short.
 */
#include "enemy/BossIdleState.h"

#include "enemy/BossController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"

void BossIdleState::OnEnter(BossController& bossController) {
    currentBoss = &bossController;
    if (platform::Body* body = bossController.rb.Get()) body->SetVelocity({0.0f, 0.0f});
    bossController.walkFront = bossController.walkBack = false;
    bossController.decisionTimer = bossController.decisionInterval;
}

void BossIdleState::LogicUpdate() {
    BossController& boss = *currentBoss;
    if (boss.isHurt || boss.isDead) {
        boss.SwitchState(BossState::hurt);
        return;
    }
    if (!boss.FoundPlayer()) return;
    const platform::Object* target = boss.target.Get();
    if (boss.isFrozen || boss.trainingMode || target == nullptr) return;
    boss.distance = (target->transform.position() - boss.transform().position()).Length();
    boss.decisionTimer -= platform::Time::deltaTime;
    // The timer keeps running during an attack, so an overdue decision falls in the first frame
    // after isAttack drops.
    if (boss.decisionTimer > 0.0f || boss.isAttack) return;
    boss.decisionTimer = boss.decisionInterval;
    boss.FilpTo(target);
    // With the default WalksAt, 130 walks and 129 fights.
    boss.SwitchState(WalksAt(boss.distance) ? BossState::move : BossState::combo);
    boss.FlipWhileTouchWall();
}
