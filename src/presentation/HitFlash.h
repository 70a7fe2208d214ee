#pragma once
// A struck fighter flashes white for a moment, so that a blow that lands is seen landing. On its
// record's hit events the fighter's renderer is pulled towards white through its own "_Flash"
// override (the renderer's other overrides are kept, no shared material changes) for a few frames
// of real time, so that the slow motion of a knock-out or a parry does not stretch it. How strong
// and how long, and whether it fades, is FlashStrength.h's to say (减少闪烁 softens it).
//
// Lifecycle: on creation it takes the record and the renderer of its object and listens to the
// record's hit events; it does nothing on a frame without a flash.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
class Transform;
}  // namespace platform

class HitFlash : public platform::Component {
  public:
    platform::Ref<platform::Renderer> target;

    // Starts the flash (again from full strength when one is showing).
    void Flash();
    bool IsFlashing() const { return remaining_ > 0.0f; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    void OnStruck(platform::Transform&) { Flash(); }
    void Apply(float amount);

    float remaining_ = 0.0f;
    float seconds_ = 0.0f;
    float strength_ = 0.0f;
    bool fades_ = false;
    platform::MaterialPropertyBlock block_;
};
