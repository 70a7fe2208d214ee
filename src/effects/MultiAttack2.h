#pragma once
// The faint glow of a multi-ball attack, for a light whose colour is already strong: 0.2, 0.3 and
// 0.5 for two, three and four balls, 0.2 for one ball of a guard technique. See MultiAttackGlow.

#include "effects/MultiAttackGlow.h"

class MultiAttack2 : public MultiAttackGlow {
  public:
    static constexpr Brightness kBrightness{0.2f, 0.3f, 0.5f, 0.2f};
    MultiAttack2() : MultiAttackGlow(kBrightness) {}
};
