#pragma once
// What a landing down-kick asks of the player's animation driver: stop and play the kick's landing
// half. The player's animation component derives from this.

#include "platform/core/Component.h"

class IPlayerAnimation : public platform::Component {
  public:
    virtual void DownKick_2() = 0;
};
