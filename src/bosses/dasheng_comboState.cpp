/*
 * Connects the shared combo routine to one boss: the bound host supplies the skill lists and
 * combos, and each step code becomes flags, an impulse and an animator trigger. BindBoss has to
 * succeed before SkillRange or SkillIndex runs, since both dereference the pointer it stores. Step
 * execution and the turn between steps go through the base's currentBoss instead.
 */
#include "bosses/dasheng_comboState.h"

#include "bosses/DaShengCanQu.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"

bool dasheng_comboState::BindBoss(BossController& host) {
    // A host of another type yields null and replaces any earlier binding, so HasBoss then answers
    // false.
    daShengCanQu = dynamic_cast<DaShengCanQu*>(&host);
    return daShengCanQu != nullptr;
}

std::span<const int> dasheng_comboState::SkillRange() {
    // Called for its effect on skillArray; the span returned next views that array without copying
    // it.
    daShengCanQu->SkillRange();
    return daShengCanQu->skillArray;
}

const std::vector<int>& dasheng_comboState::SkillIndex(int index) const {
    return daShengCanQu->SkillIndex(index);
}

void dasheng_comboState::OnEnter(BossController& bossController) {
    BossComboState::OnEnter(bossController);
    if (daShengCanQu != nullptr)
        platform::Log::Info("大圣出招：combo{}（表{}）", currentIndex, daShengCanQu->skillList);
}

int dasheng_comboState::FirstEntryOverride(int n, int drawn) const {
    return n == 0 ? kFirstCombo : drawn;  // every battle opens with the slash
}

void dasheng_comboState::ExecuteComboStep(int step) {
    // Codes 1 to 52 pass; 0 and 53 are turned away before they can index the table.
    if (step <= 0 || step >= static_cast<int>(kSteps.size())) {
        // No flag is raised, so the routine goes straight on to the next step.
        platform::Log::Warning("未知的连招步骤: {0}", step);
        return;
    }
    const Step& s = kSteps[static_cast<std::size_t>(step)];
    BossController& boss = *currentBoss;
    if (s.attack) boss.isAttack = true;
    if (s.heavy) boss.isHeavyAttack = true;
    if (s.spell) boss.isSpell = true;
    platform::Animator* animator = boss.anim.Get();
    if (s.evade && animator != nullptr) animator->SetBool(kEvadeBool, true);
    // With push -1, faceDir 1 and an appelForce of 20, x is -20, against the way he faces.
    if (s.push != 0) {
        // faceDir is ±1 right after a turn and the truncated scale after a frame tick.
        const float x = static_cast<float>(s.push * boss.faceDir) * boss.appelForce;
        if (platform::Body* body = boss.rb.Get()) body->AddImpulse({x, 0.0f});
    }
    if (animator != nullptr) animator->SetTrigger(s.trigger);
}

void dasheng_comboState::BetweenSteps(int i, int) {
    platform::Log::Info("当前step：{}", i);
    currentBoss->FilpTo(currentBoss->target.Get());
}
