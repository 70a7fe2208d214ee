#pragma once
// Marks the hurt states of an animation controller. It carries no behaviour; controller files
// attach it by the name "HurtAnimation", which RegisterHurtAnimation makes known.

#include <string_view>

#include "platform/animation/StateScript.h"

class HurtAnimation : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "HurtAnimation";
};

// Registers the script by name; call it before loading the controllers that use it.
void RegisterHurtAnimation();
