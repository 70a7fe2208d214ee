/*
 * Plays one step described by data: Execute copies the flags to the enemy and its animator,
 * IsFinished is polled to see the end, and CleanUp then lowers the flags.
 */
#include "enemy/ComboStepDefinition.h"

#include "enemy/Enemy.h"
#include "enemy/IEnemyDodgeCue.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"

void ComboStepDefinition::Execute(Enemy& enemy, platform::Vec2 /*playerDir*/) const {
    enemy.isAttack = isAttack;
    enemy.isHeavyAttack = isHeavyAttack;
    enemy.isSpell = isSpell;
    enemy.isEvade = isEvade;
    if (platform::Animator* animator = enemy.anim.Get()) {
        animator->SetTrigger(animTriggerName);
        animator->SetBool("isAttack", isAttack);
        animator->SetBool("isSpell", isSpell);
        animator->SetBool("isEvade", isEvade);
    }
    if (playDodgeAudio && enemy.enemyAudio != nullptr) enemy.enemyAudio->PlayDodgeAudio();
}

bool ComboStepDefinition::IsFinished(const Enemy& enemy) const {
    const platform::Animator* animator = enemy.anim.Get();
    // No animator counts as finished, so a caller that waits does not wait for ever.
    if (animator == nullptr) return true;
    const platform::AnimatorStateInfo state = animator->GetCurrentState(0);
    return state.name != animStateName || state.normalizedTime >= 1.0f;
}

// Touches the enemy's flags only; the animator bools set by Execute keep their values.
void ComboStepDefinition::CleanUp(Enemy& enemy) const {
    enemy.isAttack = enemy.isHeavyAttack = enemy.isEvade = enemy.isSpell = false;
}
