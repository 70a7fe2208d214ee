#pragma once
// DaSheng's hurt state: the family's, with the death trigger "death".

#include "enemy/BossHurtState.h"

class dasheng_hurtState final : public BossHurtState {
  public:
    dasheng_hurtState() : BossHurtState("death") {}
};
