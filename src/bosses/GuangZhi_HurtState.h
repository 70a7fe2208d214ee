#pragma once
// GuangZhi's hurt state: the family's, with the death trigger "dead".

#include "enemy/BossHurtState.h"

class GuangZhi_HurtState final : public BossHurtState {
  public:
    GuangZhi_HurtState() : BossHurtState("dead") {}
};
