#pragma once
// The Tiger Vanguard's hurt state: while he is frozen it does nothing at all on entry (and leaves
// for idle on the next frame, since a freeze alone is no hurt); otherwise the family's, which also
// drops the running blow's attack and super-armour flags, with the death trigger "death".

#include "enemy/BossHurtState.h"

class hxf_hurtState final : public BossHurtState {
  public:
    hxf_hurtState() : BossHurtState("death") {}

    void OnEnter(BossController& bossController) override;
};
