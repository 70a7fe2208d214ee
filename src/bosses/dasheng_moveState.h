#pragma once
// DaSheng's move state: the family's; it logs on entry but sets no direction, so it starts walking
// at its first decision (or on the way it was still set from an earlier walk).

#include "enemy/BossMoveState.h"

class dasheng_moveState final : public BossMoveState {
  public:
    void OnEnter(BossController& bossController) override;
};
