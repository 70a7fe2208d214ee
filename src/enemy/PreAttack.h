#pragma once
// A trigger area placed ahead of a generic enemy in the authored scenes. Its overlap handler does
// nothing: the enemy decides by distance alone, and the area is kept so that scenes carrying it
// stay valid.

#include "platform/core/Component.h"

class PreAttack : public platform::Component {
  public:
    void OnTriggerStay(platform::Collider& other) override;
};
