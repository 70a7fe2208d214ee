/*
 * Raises a boss's isHurt on entering an animation state and lowers it on leaving, through the
 * reference cached on entry; without a boss neither does anything.
 */
#include "enemy/EnemyHurtFinish.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"

void EnemyHurtFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _bossController = animator.GetComponent<BossController>();
    if (BossController* boss = _bossController.Get()) boss->isHurt = true;
}

void EnemyHurtFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (BossController* boss = _bossController.Get()) boss->isHurt = false;
}
