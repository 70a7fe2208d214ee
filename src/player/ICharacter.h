#pragma once
// What the combat rules ask of the player character: the knock-out reaction when a strong blow
// breaks the player's rock solid. The player character derives from this.

#include "platform/core/Component.h"

class ICharacter : public platform::Component {
  public:
    virtual void BeKnockOut() = 0;
};
