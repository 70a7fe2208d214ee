#pragma once
// The full-screen fade: each request on the fade channel blends the image's colour towards the
// requested colour over the requested time. Blends add up: a fade requested while another is still
// running combines with it instead of cutting it off.
//
// Fades run on real time, as every screen fade does: the loader fades out of a paused battle (time
// scale 0) and out of the victory slow motion, and a fade on game time would freeze there and then
// leave the screen dark once the next scene's fade-out had been added to it.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

class FadeEvent;

class FadeCanvas : public platform::Component {
  public:
    platform::Ref<platform::Image> fadeImage;  // full screen
    FadeEvent* fadeEvent = nullptr;            // the fade channel

    // `fadeIn` (cover or uncover) is implied by the target colour and not used.
    void OnFadeEvent(platform::Color targetColor, float duration, bool fadeIn);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
