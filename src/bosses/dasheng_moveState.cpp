/*
 * Runs the shared walking entry, then logs the state change.
 */
#include "bosses/dasheng_moveState.h"

#include "platform/core/Log.h"

void dasheng_moveState::OnEnter(BossController& bossController) {
    BossMoveState::OnEnter(bossController);
    platform::Log::Info("Boss进入moveState");
}
