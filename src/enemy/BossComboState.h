#pragma once
// The boss family's combo state. On entry it asks the concrete boss for its current skill list,
// draws a combo number from it that is not among the last `memorySize` draws (the recent-combo
// memory), lets the boss fix its first combos of the battle, and plays the combo's steps one
// after another: each step starts an animation and raises flags, and the next one starts only
// when the boss's state scripts have lowered them all.
//
// The concrete boss's combo state supplies the skill list, the combo lists and the step table,
// and says how it differs from the family (lowest drawable position, first-entry overrides,
// what happens between steps, whether super armour must end too).

#include <span>
#include <vector>

#include "enemy/IState.h"
#include "platform/core/Routine.h"

class BossComboState : public IState {
  public:
    // `memorySize`: how many recent combo numbers may not be drawn again; `lowestDrawable`: the
    // first position of the skill list that may be drawn.
    BossComboState(int memorySize, int lowestDrawable);

    int memorySize;
    int currentNum = 0;
    int currentIndex = 0;
    int alreadyOnTheMove = 0;
    // The combo being played (step codes); null before the first draw.
    const std::vector<int>* combo = nullptr;
    platform::RoutineHandle comboRoutine;
    // The recent combo numbers, oldest first, and the same numbers for membership tests. Both
    // hold at most memorySize + 1 numbers and are reserved up front.
    std::vector<int> recentQueue;
    std::vector<int> recentSet;

    void OnEnter(BossController& bossController) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;

    // Draws `currentIndex` from the skill list and remembers it.
    void ProduceCombo(std::span<const int> skillArray);
    // The combo routine, started on the host.
    platform::Routine ExecuteCombo();
    // Starts one step of the boss's step table.
    virtual void ExecuteComboStep(int step) = 0;
    // Whether the step's flags have all fallen.
    virtual bool AllBoolFalse() const;

  protected:
    // Takes the host as the concrete boss class; false if it is another class.
    virtual bool BindBoss(BossController& host) = 0;
    // Whether a concrete boss is bound.
    virtual bool HasBoss() const = 0;
    // The boss refills its skill list from distance (and health or difficulty) and answers it.
    virtual std::span<const int> SkillRange() = 0;
    // The combo list of a combo number.
    virtual const std::vector<int>& SkillIndex(int index) const = 0;
    // The combo number of the n-th entry (0 = the first of the battle), given the one drawn.
    virtual int FirstEntryOverride(int n, int drawn) const = 0;
    // After step i (code `step`) has finished and before the next one starts.
    virtual void BetweenSteps(int i, int step) = 0;
    // Whether a combo also waits for super armour to end.
    bool waitsForHeavyAttack = false;

  private:
    bool InMemory(int index) const;
    void Remember(int index);
    int lowestDrawable_;
};
