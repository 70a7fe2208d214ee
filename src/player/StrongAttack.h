#pragma once
// Sits on a strong (heavy) hit area and shakes the camera hard each time the area becomes active,
// unless its owner is frozen: then it switches itself off for that activation, without a shake,
// and its companion ReenableOnDeactivate switches it back on when the area's object is deactivated.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Data;
class VoidEvent;

class StrongAttack : public platform::Component {
  public:
    // The camera-shake channel.
    VoidEvent* cameraShakeEvent = nullptr;
    // The owner's record: the first Data on this object or its ancestors.
    platform::Ref<Data> myData;
    // This component.
    platform::Ref<StrongAttack> strongAttack;

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
