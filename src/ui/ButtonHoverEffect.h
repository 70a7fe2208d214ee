#pragma once
// The look and sounds of a menu button under the pointer: its own image is the highlight (on while
// the pointer is over it), its first text turns from the normal to the highlighted colour, the
// choose sound plays as the highlight comes on and the click sound on ClickAudio. Keyboard and
// gamepad selection do nothing here: the focus frame of the control shows that, on its own.

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform

class ButtonHoverEffect : public platform::Component,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler,
                          public platform::ISelectHandler,
                          public platform::IDeselectHandler {
  public:
    platform::Ref<platform::Text> buttonText;          // the first text among its children
    platform::Ref<platform::Image> buttonImage;        // its own image: the highlight
    platform::Ref<platform::AudioSource> audioSource;  // its own
    platform::AudioClip chooseSound;
    platform::AudioClip clickSound;
    platform::Color normalTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color highlightedTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    // Whether its own image is the highlight it switches (taken when it is created). A button whose
    // image is its plate, which must stay on to be seen and pointed at, highlights by text alone.
    bool ownImageIsHighlight = true;

    void ShowHighlight();
    void HideHighlight();
    void UpdateTextColor(bool isHighlighted);
    void ClickAudio();

    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnSelect(platform::BaseEventData& eventData) override;
    void OnDeselect(platform::BaseEventData& eventData) override;

  protected:
    void OnCreate() override;
};
