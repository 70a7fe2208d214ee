#pragma once
// A puff of smog from the fighter: SetUpAvatarSmog() plays the particle system on this object from
// the start of its cycle. The clips call it through the animation event "SetUpAvatarSmog", bound on
// the animator of this object or its nearest ancestor with one.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

class AvatarSmog : public platform::Component {
  public:
    static constexpr std::string_view kSetUpEvent = "SetUpAvatarSmog";

    platform::Ref<platform::ParticleSystem> particleSystem;

    void SetUpAvatarSmog();

  protected:
    void OnCreate() override;
};
