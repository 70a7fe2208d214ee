#pragma once
// A light tip that shines while the fighter's parry window is open. Wired to the record's
// OnParry(bool) (raised every frame while the fighter is frozen, so a repeat must cost nothing):
// it switches only on a change, and is off from its first frame.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Light2D;
}

class ParryLight : public platform::Component {
  public:
    bool isEffectActive = false;
    platform::Ref<platform::Light2D> lightTip;

    void ActivateParryLight(bool isParry);

  protected:
    void OnFirstFrame() override;
};
