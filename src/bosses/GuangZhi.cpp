/*
 * Builds the boss's states and combo data at creation, after the base controller's own setup, and
 * serves the combo state in two steps. SkillRange rebuilds the list of numbers that may be drawn,
 * and SkillIndex turns a drawn number into step codes.
 */
#include "bosses/GuangZhi.h"

#include <memory>

#include "bosses/GuangZhi_ComboState.h"
#include "bosses/GuangZhi_HurtState.h"
#include "bosses/GuangZhi_IdleState.h"
#include "bosses/GuangZhi_MoveState.h"
#include "player/Data.h"

void GuangZhi::OnCreate() {
    BossController::OnCreate();
    idleState = std::make_unique<GuangZhi_IdleState>();
    moveState = std::make_unique<GuangZhi_MoveState>();
    comboState = std::make_unique<GuangZhi_ComboState>();
    hurtState = std::make_unique<GuangZhi_HurtState>();
    comboSet = GuangZhi_CombatSet{};
    skillArray.reserve(7);
}

void GuangZhi::SkillRange() {
    const Data* record = data.Get();
    // Exactly half still counts as above: with maxHealth 800, far off, 400 health leaves combo 7
    // out and 399 adds it. A missing record counts as healthy.
    const bool aboveHalf = record == nullptr || record->currentHealth >= record->maxHealth * 0.5f;
    // Distance is tested first, so low health adds nothing at close range.
    if (distance < kFarDistance) {
        skillArray.assign({1, 2, 3, 4, 5});
    } else if (aboveHalf) {
        skillArray.assign({1, 2, 3, 4, 5, 6});
    } else {
        skillArray.assign({1, 2, 3, 4, 5, 6, 7});
    }
}

const std::vector<int>& GuangZhi::SkillIndex(int index) const {
    switch (index) {
        case 1:
            return comboSet.combo1;
        case 2:
            return comboSet.combo2;
        case 3:
            return comboSet.combo3;
        case 4:
            return comboSet.combo4;
        case 5:
            return comboSet.combo5;
        case 6:
            return comboSet.combo6;
        case 7:
            return comboSet.combo7;
        default:
            return comboSet.combo0;
    }
}
