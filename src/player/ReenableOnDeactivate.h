#pragma once
// Switches a component back on when its object is deactivated. A hit area that switched itself off
// for one activation (its owner was frozen when the animation turned it on) gets no callback of its
// own while it is off; this companion, which stays on, brings it back as the object goes inactive,
// so the next activation starts afresh with the component enabled.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ReenableOnDeactivate : public platform::Component {
  public:
    ReenableOnDeactivate() = default;
    explicit ReenableOnDeactivate(platform::Component& target) : target_(&target) {}

    platform::Component* target() const { return target_.Get(); }

  protected:
    void OnDisable() override;

  private:
    platform::Ref<platform::Component> target_;
};
