/*
 * Ties two boss flags to an animation state: entry clears the stagger and raises the attack flag,
 * and exit lowers the attack flag through the reference cached on entry.
 */
#include "enemy/EnemyEvadeFinish.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"

void EnemyEvadeFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _bossController = animator.GetComponent<BossController>();
    if (BossController* boss = _bossController.Get()) {
        boss->isHurt = false;
        boss->isAttack = true;
    }
}

void EnemyEvadeFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    if (BossController* boss = _bossController.Get()) boss->isAttack = false;
}
