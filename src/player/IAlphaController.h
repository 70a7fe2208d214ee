#pragma once
// The fading after-image of a parry as the combat-stats record requests it: raising `canFade` asks
// the fighter's alpha controller to dim. The alpha controller derives from this.

#include "platform/core/Component.h"

class IAlphaController : public platform::Component {
  public:
    // Request to dim.
    bool canFade = false;
};
