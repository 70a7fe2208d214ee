#pragma once
// The generic enemy's eight plain states. Far away it runs, at middle range it walks, close in it
// starts a combo (EnemyComboState); the attack, parry and spell states are entered only from
// outside (a guide or a test switching the enemy), evade only from attack. The stagger, evade and
// spell states wait for flags that the animations and the hit reactions clear.
//
// The draws (which attack, which guard technique) come from the game's one seeded stream, so that
// a run started with --seed plays the same sparring bout again.

#include "enemy/BaseState.h"
#include "platform/core/Routine.h"

class Enemy;

class EnemyIdleState : public BaseState {
  public:
    static constexpr float kRunFrom = 120.0f;   // at or beyond: run
    static constexpr float kWalkFrom = 100.0f;  // at or beyond (and short of kRunFrom): walk

    float decisionInterval = 0.6f;  // seconds
    float decisionTimer = 0.0f;

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override {}
};

class EnemyMoveState : public BaseState {
  public:
    static constexpr float kBackOffWithin = 50.0f;  // at or nearer: walk backwards
    static constexpr float kHoldWithin = 80.0f;     // at or nearer: stand and decide again (idle)
    static constexpr float kWalkWithin = 100.0f;    // at or nearer: walk forwards; beyond: run

    float decisionInterval = 0.3f;
    float decisionTimer = 0.0f;

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override;
    void OnExit() override {}
    bool CanMove() const;
};

class EnemyRunState : public BaseState {
  public:
    static constexpr float kWalkWithin = 100.0f;  // at or nearer: walk

    float decisionInterval = 0.3f;
    float decisionTimer = 0.0f;

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override;
    void OnExit() override {}
    bool CanMove() const;
};

class EnemyAttackState : public BaseState {
  public:
    // Real seconds after the slash and the stand begin before the body collider shifts.
    static constexpr float kChangeCollSeconds = 0.3f;

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;
    platform::Routine WaitChangeColl();
};

class EnemyParryState : public BaseState {
  public:
    static constexpr float kChangeCollSeconds = 0.1f;

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;
    platform::Routine WaitChangeColl();
};

class EnemyEvadeState : public BaseState {
  public:
    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;
};

class EnemyHurtState : public BaseState {
  public:
    float waitHurtInterval = 2.0f;  // seconds
    float waitHurtTimer = 0.0f;     // counted down while hurt; no rule reads it

    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override;
};

class EnemySpellState : public BaseState {
  public:
    void OnEnter(Enemy& enemy) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override {}
};

// Clears the technique triggers ("slash", "stand", "jab", "normalSlash", "evadeFront",
// "evadeBack") that a stagger or a guard technique must not leave pending behind it.
void ResetTechniqueTriggers(Enemy& enemy);
