#pragma once
// The sparring adept's combo state: on entry it draws a combo by the distance to the player (from
// afar combo0-2, at middle range combo3-7, close in combo7-12), fixes the direction to the player
// and plays the combo's steps one by one. Each step starts an animation and raises flags; the next
// step follows once every action flag has fallen, after turning to the player again. A hit, a
// freeze, death or losing sight of the player breaks the combo off; it is never resumed.

#include <span>

#include "enemy/BaseState.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class EnemyComboState : public BaseState {
  public:
    // The draw: at or beyond kFarFrom from combo0-2; at or beyond kMiddleFrom from combo3-7;
    // nearer from combo7-12.
    static constexpr float kFarFrom = 80.0f;
    static constexpr float kMiddleFrom = 50.0f;

    std::span<const int> combo;
    int currentStep = 0;
    platform::RoutineHandle comboRoutine;
    bool isComboInterrupted = false;
    // Unit direction from the enemy to the player, fixed when the combo starts.
    platform::Vec2 playerDir{};

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;

    // The combo routine, run on the enemy.
    platform::Routine ExecuteCombo();
    void ExecuteComboStep(int step);
    bool ShouldInterruptCombo() const;
    void CleanUp();
    void InitializeComboLogic(Enemy& enemy);
    // Attack start and guard start: the flag and bool "isAttack", and the announcement.
    void ProcessAttackCommon();
    void ProcessParryAttackCommon();
    // True once every action flag is down (and then the action bools are lowered too).
    bool AllBoolFalse();
    void ResetAllBools();
    void ResetAnimationStates();

    // The combo index a distance draws from: [first, last], both included.
    struct DrawRange {
        int first;
        int last;
    };
    static DrawRange RangeFor(float distance);
};
