#pragma once
// The sparring adept: the generic enemy that fights in combos. On creation it finds its parts (as
// every Enemy does), then creates its nine states in this order: move, run, combo, attack, evade,
// idle, parry, hurt (which waits 2 seconds between staggers), spell; then its combo set.

#include <memory>
#include <span>
#include <vector>

#include "enemy/ComboSet.h"
#include "enemy/ComboStepDefinition.h"
#include "enemy/Enemy.h"

class Taros2 : public Enemy {
  public:
    std::unique_ptr<ComboSet> comboSet;
    // The data form of the steps, kept for the authored scenes; no rule reads it.
    std::vector<const ComboStepDefinition*> comboSteps;

    // combo1 .. combo12 for 1 .. 12; combo0 for any other index.
    std::span<const int> SkillIndex(int index) const;

  protected:
    void OnCreate() override;
};
