#pragma once
// The broad glow of a multi-ball attack: 3, 6 and 10 for two, three and four balls, 2 for one ball
// of a guard technique. See MultiAttackGlow for when it lights and goes dark.

#include "effects/MultiAttackGlow.h"

class MultiAttack : public MultiAttackGlow {
  public:
    static constexpr Brightness kBrightness{3.0f, 6.0f, 10.0f, 2.0f};
    MultiAttack() : MultiAttackGlow(kBrightness) {}
};
