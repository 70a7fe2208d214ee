/*
 * Sets up the boss's states and answers two questions for its combo drawing: which combo numbers
 * are eligible now, and which steps a number stands for. SkillRange copies one of six lists into
 * skillArray from the difficulty level and the distance. SkillIndex then turns a number into the
 * matching member of comboSet.
 */
#include "bosses/DaShengCanQu.h"

#include <memory>

#include "bosses/DaSheng_ToughLevel.h"
#include "bosses/dasheng_comboState.h"
#include "bosses/dasheng_hurtState.h"
#include "bosses/dasheng_idleState.h"
#include "bosses/dasheng_moveState.h"

namespace {

// The combos by number, as members of the set, so that a draw is a look-up.
using Combo = std::vector<int> dasheng_ComboSet::*;
using S = dasheng_ComboSet;
// Entry n has to point to combo n, because SkillIndex uses the combo number directly as the index.
// The size is kLastCombo + 1, which is 54 with combo0 included.
constexpr std::array<Combo, DaShengCanQu::kLastCombo + 1> kCombos = {
    &S::combo0,  &S::combo1,  &S::combo2,  &S::combo3,  &S::combo4,  &S::combo5,  &S::combo6,  &S::combo7,
    &S::combo8,  &S::combo9,  &S::combo10, &S::combo11, &S::combo12, &S::combo13, &S::combo14, &S::combo15,
    &S::combo16, &S::combo17, &S::combo18, &S::combo19, &S::combo20, &S::combo21, &S::combo22, &S::combo23,
    &S::combo24, &S::combo25, &S::combo26, &S::combo27, &S::combo28, &S::combo29, &S::combo30, &S::combo31,
    &S::combo32, &S::combo33, &S::combo34, &S::combo35, &S::combo36, &S::combo37, &S::combo38, &S::combo39,
    &S::combo40, &S::combo41, &S::combo42, &S::combo43, &S::combo44, &S::combo45, &S::combo46, &S::combo47,
    &S::combo48, &S::combo49, &S::combo50, &S::combo51, &S::combo52, &S::combo53,
};

}  // namespace

void DaShengCanQu::OnCreate() {
    BossController::OnCreate();
    idleState = std::make_unique<dasheng_idleState>();
    moveState = std::make_unique<dasheng_moveState>();
    comboState = std::make_unique<dasheng_comboState>();
    hurtState = std::make_unique<dasheng_hurtState>();
    comboSet = dasheng_ComboSet{};
    // List F is the longest with 44 entries, so later refills from any of the six lists fit
    // without a new allocation.
    skillArray.reserve(kListF.size());
}

void DaShengCanQu::SkillRange() {
    const int level =
        daSheng_ToughLevel != nullptr ? static_cast<int>(daSheng_ToughLevel->currentToughLevel) : 0;
    const bool far = distance >= kFarDistance;
    // Both limits belong to the farther band: 80 counts as far, 30 as middle, and 29.9 as near.
    const bool middle = !far && distance >= kNearDistance;
    switch (level) {
        case 0:
            if (far) {
                UseList(kListA, 'A');
            } else if (middle) {
                UseList(kListB, 'B');
            } else {
                UseList(kListC, 'C');
            }
            return;
        case 1:
        // Levels 1 and 2 share the same lists, so they differ in the table's numbers but not in
        // the combos on offer.
        case 2:
            if (far) {
                UseList(kListD, 'D');
            } else if (middle) {
                UseList(kListE, 'E');
            } else {
                UseList(kListF, 'F');
            }
            return;
        default:
            return;  // an unknown level keeps the list it had
    }
}

const std::vector<int>& DaShengCanQu::SkillIndex(int index) const {
    // Keeps the table look-up in bounds: -1 or 54 gives combo0. The result refers into comboSet
    // and is valid only as long as this object lives.
    if (index < 1 || index > kLastCombo) return comboSet.combo0;
    return comboSet.*kCombos[static_cast<std::size_t>(index)];
}
