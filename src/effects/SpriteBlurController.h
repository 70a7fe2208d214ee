#pragma once
// A blur pulse over every sprite of a character: "_BlurAmount" rises from 0 to `blurStrength` over
// `blurDuration` and falls back over as long again, on scaled time, through each sprite's own
// overrides (other override values are kept). One pulse runs at a time; a call during a pulse is
// ignored with a warning.
//
// The clips call it through the animation events "TriggerBlur" and "StopBlur", bound on the
// animator of this object or its nearest ancestor with one.

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Material.h"

namespace platform {
class Renderer;
}

class SpriteBlurController : public platform::Component {
  public:
    static constexpr std::string_view kTriggerBlurEvent = "TriggerBlur";
    static constexpr std::string_view kStopBlurEvent = "StopBlur";

    float blurDuration = 0.1f;
    float blurStrength = 1.0f;
    // Every sprite below this object, inactive ones included, found on creation.
    std::vector<platform::Ref<platform::Renderer>> childSprites;
    std::vector<platform::MaterialPropertyBlock> propertyBlocks;
    bool isBlurring = false;

    void TriggerBlur();
    // Blur 0 on every sprite now. A pulse already running goes on to its end.
    void StopBlur();

  protected:
    void OnCreate() override;
    void OnDisable() override;

  private:
    void WriteBlur(float amount);
    platform::Routine Pulse(float duration);
};
