/*
 * Adds a fixed starting direction and a distance check to the shared walk.
 */
#include "bosses/hxf_moveState.h"

#include "enemy/BossController.h"
#include "platform/core/Log.h"

void hxf_moveState::OnEnter(BossController& bossController) {
    BossMoveState::OnEnter(bossController);
    // Written after the base entry so these values stand; both directions are set, which clears a
    // leftover backward walk.
    bossController.walkFront = true;
    bossController.walkBack = false;
    bossController.front = true;
    bossController.back = false;
    platform::Log::Info("Boss进入moveState");
}

void hxf_moveState::Decide() {
    if (currentBoss->distance <= kWalkDistance) currentBoss->SwitchState(BossState::idle);
}
