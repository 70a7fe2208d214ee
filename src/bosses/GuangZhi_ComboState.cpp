/*
 * Adapts GuangZhi's skill lists and step codes to the shared combo routine. BindBoss has to
 * succeed first, because the list hooks work through the pointer it sets; a step code then becomes
 * an animator trigger.
 */
#include "bosses/GuangZhi_ComboState.h"

#include "bosses/GuangZhi.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

bool GuangZhi_ComboState::BindBoss(BossController& host) {
    guangZhi = dynamic_cast<GuangZhi*>(&host);
    return guangZhi != nullptr;
}

std::span<const int> GuangZhi_ComboState::SkillRange() {
    guangZhi->SkillRange();
    // The span views the boss's own vector, so it is good only until the next refill.
    return guangZhi->skillArray;
}

const std::vector<int>& GuangZhi_ComboState::SkillIndex(int index) const {
    return guangZhi->SkillIndex(index);
}

int GuangZhi_ComboState::FirstEntryOverride(int n, int drawn) const {
    if (n == 0) return 6;  // a walk opens the battle
    if (n == 1) return 1;  // then light attack 1
    return drawn;
}

void GuangZhi_ComboState::ExecuteComboStep(int step) {
    currentBoss->isAttack = true;
    // Codes 1 to 19 pass; 0 and 20 fire no trigger.
    if (step <= 0 || step >= static_cast<int>(kStepTriggers.size())) {
        platform::Log::Warning("未知的连招步骤: {0}", step);
        return;
    }
    if (platform::Animator* animator = currentBoss->anim.Get())
        animator->SetTrigger(kStepTriggers[static_cast<std::size_t>(step)]);
}

void GuangZhi_ComboState::BetweenSteps(int i, int) {
    platform::Log::Info("当前step：{}", i);
}
