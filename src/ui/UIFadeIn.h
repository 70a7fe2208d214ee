#pragma once
// An image that fades in from transparent over `fadeDuration` game seconds on its first frame,
// keeping its colour. Without an image on its object it logs an error and leaves things as they are.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
}

class UIFadeIn : public platform::Component {
  public:
    float fadeDuration = 0.6f;
    platform::Ref<platform::Image> targetImage;  // its own, taken on the first frame

  protected:
    void OnFirstFrame() override;

  private:
    platform::Routine FadeIn();
};
