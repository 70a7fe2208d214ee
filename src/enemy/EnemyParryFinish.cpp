/*
 * Raises a boss's attack flag when an animation state is entered. Leaving it clears the hurt,
 * attack and heavy-attack flags together and enables the box collider, provided that entry found a
 * boss.
 */
#include "enemy/EnemyParryFinish.h"

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "player/Data.h"

void EnemyParryFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _data = animator.GetComponent<Data>();
    _bossController = animator.GetComponent<BossController>();
    if (BossController* boss = _bossController.Get()) boss->isAttack = true;
}

void EnemyParryFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    BossController* boss = _bossController.Get();
    if (boss == nullptr) return;
    boss->isHurt = boss->isAttack = boss->isHeavyAttack = false;
    if (platform::BoxCollider* box = boss->boxColl.Get()) box->SetEnabled(true);
}
