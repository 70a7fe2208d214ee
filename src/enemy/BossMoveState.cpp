/*
 * Walks the boss towards its target in two halves that meet on the host. The frame tick decides at
 * intervals whether to go on, setting the front and back flags; the physics tick turns those
 * flags, currentSpeed and playerDir into horizontal velocity. Coming close enough ends in idle,
 * which chooses what follows.
 */
#include "enemy/BossMoveState.h"

#include <cmath>

#include "enemy/BossController.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"

void BossMoveState::OnEnter(BossController& bossController) {
    currentBoss = &bossController;
    if (platform::Body* body = bossController.rb.Get()) body->SetVelocity({0.0f, 0.0f});
    bossController.currentSpeed = bossController.walkSpeed;
    bossController.decisionTimer = bossController.decisionInterval;
}

void BossMoveState::LogicUpdate() {
    BossController& boss = *currentBoss;
    if (boss.isHurt || boss.isDead) {
        boss.SwitchState(BossState::hurt);
        return;
    }
    if (!boss.FoundPlayer() || boss.isFrozen) {
        boss.SwitchState(BossState::idle);
        return;
    }
    // Returning before the countdown holds the timer still during a spell.
    if (!boss.target || boss.isSpell) return;
    boss.decisionTimer -= platform::Time::deltaTime;
    if (boss.decisionTimer > 0.0f) return;
    boss.decisionTimer = boss.decisionInterval;
    boss.FilpTo(boss.target.Get());
    Decide();
    boss.FlipWhileTouchWall();
}

void BossMoveState::Decide() {
    BossController& boss = *currentBoss;
    if (boss.distance >= kWalkDistance) {
        boss.front = true;
        boss.back = false;
        boss.walkFront = true;
        boss.walkBack = false;
    } else {
        // Idle's OnEnter zeroes the velocity, which ends the walk.
        boss.SwitchState(BossState::idle);
    }
}

void BossMoveState::PhyscisUpdate() {
    BossController& boss = *currentBoss;
    const platform::Object* target = boss.target.Get();
    if (target == nullptr) return;

    // The unit vector between the two positions, depth included, of which x and y are kept.
    const platform::Vec2 d2 = target->transform.position() - boss.transform().position();
    const float dz = target->transform.z - boss.transform().z;
    const float length = std::sqrt(d2.x * d2.x + d2.y * d2.y + dz * dz);
    // Depth shortens the kept part: an offset of x 3, y 0 and depth 4 has length 5, giving (0.6,
    // 0) and 60 % of currentSpeed. The threshold avoids dividing by zero when the positions
    // coincide.
    boss.playerDir = length > 0.00001f ? platform::Vec2{d2.x / length, d2.y / length} : platform::Vec2{};

    if (!CanMove() || !boss.FoundPlayer()) return;
    platform::Body* body = boss.rb.Get();
    if (body == nullptr) return;
    if (boss.front && !boss.back) {
        body->SetVelocityX(boss.playerDir.x * boss.currentSpeed);
    } else if (boss.back && !boss.front) {
        body->SetVelocityX(-boss.playerDir.x * boss.currentSpeed);
    }
}

// A false answer only withholds a new velocity; the body keeps the one it has.
bool BossMoveState::CanMove() const {
    const BossController& boss = *currentBoss;
    return !(boss.isHurt || boss.isDead || boss.isAttack || boss.isFrozen);
}
