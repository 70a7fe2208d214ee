#pragma once
// The boss family's idle state: waits out the decision interval, then turns to the player and
// walks towards it when far, or starts a combo when near. Its timer lives on the host.

#include "enemy/IState.h"

class BossIdleState : public IState {
  public:
    // The family's walking threshold.
    static constexpr float kWalkDistance = 130.0f;

    void OnEnter(BossController& bossController) override;
    void LogicUpdate() override;
    void PhyscisUpdate() override {}
    void OnExit() override {}

  protected:
    // Whether the boss walks (rather than fights) at this distance; the bosses differ on the
    // threshold itself.
    virtual bool WalksAt(float distance) const { return distance >= kWalkDistance; }
};
