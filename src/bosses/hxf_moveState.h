#pragma once
// The Tiger Vanguard's move state: the family's; he sets off forwards on entry, and at each
// decision stands (and then fights) once the player is 130 or nearer, else walks on.

#include "enemy/BossMoveState.h"

class hxf_moveState final : public BossMoveState {
  public:
    void OnEnter(BossController& bossController) override;

  protected:
    void Decide() override;
};
