/*
 * Builds the adept's nine state objects and its combo set when the enemy is created, and hands out
 * the set's step lists by number. The base class's creation runs first. SkillIndex dereferences
 * the set, so creation must have run before it is called.
 */
#include "enemy/Taros2.h"

#include "enemy/EnemyComboState.h"
#include "enemy/EnemyStates.h"

namespace {
constexpr float kWaitHurtInterval = 2.0f;
}  // namespace

void Taros2::OnCreate() {
    Enemy::OnCreate();
    moveState = std::make_unique<EnemyMoveState>();
    runState = std::make_unique<EnemyRunState>();
    comboState = std::make_unique<EnemyComboState>();
    attackState = std::make_unique<EnemyAttackState>();
    evadeState = std::make_unique<EnemyEvadeState>();
    idleState = std::make_unique<EnemyIdleState>();
    parryState = std::make_unique<EnemyParryState>();
    // Kept in a local of its own type so that the interval can be set before ownership passes to
    // the host's field.
    auto hurt = std::make_unique<EnemyHurtState>();
    hurt->waitHurtInterval = kWaitHurtInterval;
    hurtState = std::move(hurt);
    spellState = std::make_unique<EnemySpellState>();
    comboSet = std::make_unique<ComboSet>();
}

// The span is a view into comboSet, not a copy.
std::span<const int> Taros2::SkillIndex(int index) const {
    const ComboSet& set = *comboSet;
    switch (index) {
        case 1:
            return set.combo1;
        case 2:
            return set.combo2;
        case 3:
            return set.combo3;
        case 4:
            return set.combo4;
        case 5:
            return set.combo5;
        case 6:
            return set.combo6;
        case 7:
            return set.combo7;
        case 8:
            return set.combo8;
        case 9:
            return set.combo9;
        case 10:
            return set.combo10;
        case 11:
            return set.combo11;
        case 12:
            return set.combo12;
        default:
            return set.combo0;
    }
}
