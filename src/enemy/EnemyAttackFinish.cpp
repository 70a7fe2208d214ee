/*
 * Ties a boss's attack flags to the life of an animation state: entry finds the boss and its
 * forces on the animator and raises the attack flag, exit lowers the flags, and update lowers them
 * early for a dead boss.
 */
#include "enemy/EnemyAttackFinish.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "player/ForceManager.h"

void EnemyAttackFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _bossController = animator.GetComponent<BossController>();
    forceManager = animator.GetComponent<ForceManager>();
    if (BossController* boss = _bossController.Get()) boss->isAttack = true;
}

void EnemyAttackFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    BossController* boss = _bossController.Get();
    if (boss != nullptr && boss->isDead) boss->isAttack = boss->isHeavyAttack = false;
}

void EnemyAttackFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (BossController* boss = _bossController.Get()) {
        boss->isAttack = boss->isHeavyAttack = false;
        boss->FilpTo(boss->target.Get());
    }
    // Tested apart from the boss, so the force stops even when no controller was found.
    if (ForceManager* forces = forceManager.Get()) forces->StopForce();
}
