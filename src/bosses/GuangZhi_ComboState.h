#pragma once
// GuangZhi's combo state: draws from every position of the skill list, remembers its last 2
// draws, opens the battle with a walk (combo 6) and then light attack 1 (combo 1), and does not
// turn between steps. Its step table sets `isAttack` and one animation trigger per code.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "enemy/BossComboState.h"

class GuangZhi;

class GuangZhi_ComboState final : public BossComboState {
  public:
    static constexpr int kMemorySize = 2;

    // The trigger of each step code; index 0 is no code.
    static constexpr std::array<std::string_view, 20> kStepTriggers = {"",
                                                                       "lightAtk1-1",
                                                                       "lightAtk1-2",
                                                                       "lightAtk1-3",
                                                                       "lightAtk2-1",
                                                                       "lightAtk2-2",
                                                                       "lightAtk2-3",
                                                                       "lightAtk2-4",
                                                                       "lightAtk2-5",
                                                                       "heavyAtk1-1",
                                                                       "heavyAtk1-2",
                                                                       "heavyAtk1-3",
                                                                       "heavyAtk1-4",
                                                                       "dashAtk1-1",
                                                                       "dashAtk1-2",
                                                                       "rotateAtk1-1",
                                                                       "distanceAtk1-1",
                                                                       "evadeFront",
                                                                       "walk",
                                                                       "downAtk1-1"};

    GuangZhi_ComboState() : BossComboState(kMemorySize, 0) {}

    // The host as GuangZhi; null until entered by a GuangZhi.
    GuangZhi* guangZhi = nullptr;

    void ExecuteComboStep(int step) override;

  protected:
    bool BindBoss(BossController& host) override;
    bool HasBoss() const override { return guangZhi != nullptr; }
    std::span<const int> SkillRange() override;
    const std::vector<int>& SkillIndex(int index) const override;
    int FirstEntryOverride(int n, int drawn) const override;
    void BetweenSteps(int i, int step) override;
};
