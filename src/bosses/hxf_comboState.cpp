/*
 * Feeds one boss's skill lists and step triggers to the shared combo routine. BindBoss must have
 * stored the boss before the list methods or the teleport step use it.
 */
#include "bosses/hxf_comboState.h"

#include "bosses/TigerPioneer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"

bool hxf_comboState::BindBoss(BossController& host) {
    tigerPioneer = dynamic_cast<TigerPioneer*>(&host);
    return tigerPioneer != nullptr;
}

std::span<const int> hxf_comboState::SkillRange() {
    tigerPioneer->SkillRange();
    return tigerPioneer->skillArray;
}

const std::vector<int>& hxf_comboState::SkillIndex(int index) const {
    return tigerPioneer->SkillIndex(index);
}

int hxf_comboState::FirstEntryOverride(int n, int drawn) const {
    return n == 0 ? kFirstCombo : drawn;  // he opens with a back evade and the double-fist smash
}

void hxf_comboState::ExecuteComboStep(int step) {
    currentBoss->isAttack = true;
    // Codes 1 to 28 have a trigger; index 0 holds an empty placeholder and is refused.
    if (step <= 0 || step >= static_cast<int>(kStepTriggers.size())) {
        platform::Log::Warning("未知的连招步骤: {0}", step);
        return;
    }
    if (platform::Animator* animator = currentBoss->anim.Get())
        animator->SetTrigger(kStepTriggers[static_cast<std::size_t>(step)]);
}

void hxf_comboState::BetweenSteps(int, int step) {
    // The teleport comes first: turning before it would set his facing from the spot he is about
    // to leave.
    if (step == TigerPioneer::kTransportStep) tigerPioneer->SkillTransport();
    currentBoss->FilpTo(currentBoss->target.Get());
}
