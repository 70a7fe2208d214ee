/*
 * Halts the boss on entry, then polls isHurt each frame and hands back to idle once something else
 * has lowered it.
 */
#include "enemy/BossHurtState.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"

void BossHurtState::OnEnter(BossController& bossController) {
    currentBoss = &bossController;
    platform::Log::Info("Boss进入hurtState");
    if (platform::Body* body = bossController.rb.Get()) body->SetVelocity({0.0f, 0.0f});
    // HeavyHurt and OnDie switch here without raising it; otherwise LogicUpdate would go straight
    // back to idle.
    bossController.isHurt = true;
    if (bossController.isDead) {
        if (platform::Animator* animator = bossController.anim.Get()) animator->SetTrigger(deathTrigger_);
    }
}

void BossHurtState::LogicUpdate() {
    BossController& boss = *currentBoss;
    if (!boss.isHurt) boss.SwitchState(BossState::idle);
}
