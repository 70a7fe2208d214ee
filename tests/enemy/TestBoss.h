#pragma once
// A boss of the family for the controller tests: the family's idle, move and hurt states (death
// trigger "dead") and a combo state that only counts its entries and stands down at once.

#include <memory>

#include "enemy/BossController.h"
#include "enemy/BossHurtState.h"
#include "enemy/BossIdleState.h"
#include "enemy/BossMoveState.h"

namespace boss_test {

class CountingComboState : public IState {
  public:
    int entries = 0;
    void OnEnter(BossController& host) override {
        currentBoss = &host;
        ++entries;
    }
    void LogicUpdate() override {}
    void PhyscisUpdate() override {}
    void OnExit() override {}
};

class TestBoss : public BossController {
  public:
    CountingComboState* combo = nullptr;

  protected:
    void OnCreate() override {
        BossController::OnCreate();
        idleState = std::make_unique<BossIdleState>();
        moveState = std::make_unique<BossMoveState>();
        hurtState = std::make_unique<BossHurtState>("dead");
        auto counting = std::make_unique<CountingComboState>();
        combo = counting.get();
        comboState = std::move(counting);
    }
};

}  // namespace boss_test
