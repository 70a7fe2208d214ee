#include "enemy/BossComboState.h"

#include <algorithm>

#include "enemy/BossController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

BossComboState::BossComboState(int memorySize_, int lowestDrawable)
    : memorySize(memorySize_), lowestDrawable_(lowestDrawable) {
    recentQueue.reserve(static_cast<std::size_t>(memorySize + 1));
    recentSet.reserve(static_cast<std::size_t>(memorySize + 1));
}

void BossComboState::OnEnter(BossController& bossController) {
    currentBoss = &bossController;
    platform::Log::Info("Boss进入comboState");
    // Only its own boss class can tell this state its skills; with another host it plays nothing
    // and LogicUpdate stands down to idle.
    if (!BindBoss(bossController)) return;
    ProduceCombo(SkillRange());
    const int n = alreadyOnTheMove;
    alreadyOnTheMove = n + 1;
    currentIndex = FirstEntryOverride(n, currentIndex);
    combo = &SkillIndex(currentIndex);
    if (comboRoutine) {
        bossController.StopRoutine(comboRoutine);
        comboRoutine = {};
    }
    comboRoutine = bossController.StartRoutine(ExecuteCombo());
}

bool BossComboState::InMemory(int index) const {
    return std::find(recentSet.begin(), recentSet.end(), index) != recentSet.end();
}

void BossComboState::Remember(int index) {
    recentSet.push_back(index);
    recentQueue.push_back(index);
    if (static_cast<int>(recentQueue.size()) > memorySize) {
        const int oldest = recentQueue.front();
        recentQueue.erase(recentQueue.begin());
        recentSet.erase(std::find(recentSet.begin(), recentSet.end(), oldest));
    }
}

void BossComboState::ProduceCombo(std::span<const int> skillArray) {
    const int size = static_cast<int>(skillArray.size());
    if (size <= lowestDrawable_) return;  // nothing drawable: the previous number stands
    // The skill lists offer more distinct numbers than the memory holds; a list that did not
    // would make the draw repeat for ever, so such a list is drawn from once, without the memory.
    const bool anyFree = std::any_of(skillArray.begin() + lowestDrawable_, skillArray.end(),
                                     [this](int index) { return !InMemory(index); });
    do {
        currentNum = platform::Random::Range(lowestDrawable_, size);
        currentIndex = skillArray[static_cast<std::size_t>(currentNum)];
    } while (anyFree && InMemory(currentIndex));
    Remember(currentIndex);
}

platform::Routine BossComboState::ExecuteCombo() {
    for (int i = 0;; ++i) {
        if (combo == nullptr || i >= static_cast<int>(combo->size())) {
            currentBoss->SwitchState(BossState::idle);
            co_return;
        }
        const int step = (*combo)[static_cast<std::size_t>(i)];
        ExecuteComboStep(step);
        co_await platform::WaitUntil([this] { return AllBoolFalse(); });
        BetweenSteps(i, step);
    }
}

bool BossComboState::AllBoolFalse() const {
    const BossController& boss = *currentBoss;
    if (boss.isSpell || boss.isAttack || boss.isFrozen || boss.isHurt) return false;
    return !(waitsForHeavyAttack && boss.isHeavyAttack);
}

void BossComboState::LogicUpdate() {
    BossController* boss = currentBoss;
    if (!HasBoss() || boss == nullptr || !boss->FoundPlayer()) {
        if (boss != nullptr) boss->SwitchState(BossState::idle);
        return;
    }
    if (boss->isHurt || boss->isFrozen || boss->isDead) boss->SwitchState(BossState::hurt);
}

void BossComboState::OnExit() {
    if (comboRoutine) {
        currentBoss->StopRoutine(comboRoutine);
        comboRoutine = {};
    }
}
