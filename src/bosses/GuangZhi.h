#pragma once
// The boss GuangZhi (广智): a boss controller whose combos are single steps, drawn from a skill
// list that grows when the player keeps its distance and again once GuangZhi is below half health.
// Health, guard and hit damages come from its difficulty table (GuangZhi_SetData).

#include <vector>

#include "bosses/GuangZhi_CombatSet.h"
#include "enemy/BossController.h"

class GuangZhi : public BossController {
  public:
    // Closer than this the player is near: only the light, heavy, dash and distance attacks.
    static constexpr float kFarDistance = 80.0f;

    GuangZhi_CombatSet comboSet;
    // The current skill list, refilled by SkillRange() at every combo start.
    std::vector<int> skillArray;

    // Fills `skillArray` from the distance and the health left.
    void SkillRange();
    // 1..7 give combo1..combo7, anything else combo0.
    const std::vector<int>& SkillIndex(int index) const;

  protected:
    void OnCreate() override;
};
