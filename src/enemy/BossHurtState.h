#pragma once
// The boss family's hurt state: the boss stands still until `isHurt` falls (when the hurt
// animation's state is left), then returns to idle. A dead boss gets its death trigger here.

#include <string_view>

#include "enemy/IState.h"

class BossHurtState : public IState {
  public:
    // `deathTrigger`: the animation trigger of the boss's death.
    explicit BossHurtState(std::string_view deathTrigger) : deathTrigger_(deathTrigger) {}

    void OnEnter(BossController& bossController) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override {}

  private:
    std::string_view deathTrigger_;
};
