#pragma once
// The boss family's move state: walks towards the player at `walkSpeed`, deciding every
// `decisionInterval` whether to keep walking or to stand (and then fight).

#include "enemy/IState.h"

class BossMoveState : public IState {
  public:
    static constexpr float kWalkDistance = 130.0f;

    void OnEnter(BossController& bossController) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override;
    void OnExit() override {}

    // The boss may walk: not hurt, dead, attacking or frozen.
    bool CanMove() const;

  protected:
    // The decision made every interval, after turning to the player: walk on towards it while it
    // is far, else stand.
    virtual void Decide();
};
