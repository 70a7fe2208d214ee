#pragma once
// What the combat rules ask of a boss's controller: whether it is attacking (the parry cue) and
// the reaction when a strong blow breaks its rock solid. The boss controller derives from this and
// keeps `isAttack` as one of its action flags.

#include "platform/core/Component.h"

class IBossController : public platform::Component {
  public:
    // An attack, evade, guard or spell animation is running.
    bool isAttack = false;

    virtual void BeReKnockOut() = 0;
};
