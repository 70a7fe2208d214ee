#pragma once
// A hit area: a trigger area, child of a fighter's root object, switched on and off by the
// fighter's animations. When another collider enters it, it decides (in this order) whether that is
// a parry, a rock-solid block or a hit on the other side, and calls the defender's record.
//
// A hit area switched on while its owner is frozen switches itself off for that activation: the
// frozen fighter's blow deals nothing. Its companion ReenableOnDeactivate switches it back on when
// the area's object is next deactivated, so the check is made afresh at the next activation.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
class Object;
}  // namespace platform

class Data;

class Attack : public platform::Component {
  public:
    // Damage of one hit; also the strength other rules compare. Overwritten at run time by the
    // player's damage multiplier and the bosses' difficulty set-up.
    int Damage = 10;
    // The owner's record: the first Data on this object or its ancestors.
    platform::Ref<Data> myData;
    // This component, kept to switch it off and on.
    platform::Ref<Attack> attack;
    // The immediate parent: the fighter's root, whose tag says whose hit area this is.
    platform::Ref<platform::Object> parentObject;

    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
