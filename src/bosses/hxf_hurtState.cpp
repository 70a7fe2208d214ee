/*
 * Wraps the shared hurt entry with a check for a frozen boss.
 */
#include "bosses/hxf_hurtState.h"

#include "enemy/BossController.h"

void hxf_hurtState::OnEnter(BossController& bossController) {
    // Stored before the early return, so currentBoss is set even when frozen.
    currentBoss = &bossController;
    if (bossController.isFrozen) return;
    BossHurtState::OnEnter(bossController);
    bossController.isAttack = bossController.isHeavyAttack = false;
}
