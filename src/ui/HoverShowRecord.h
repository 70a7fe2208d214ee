#pragma once
// A difficulty button's record: while the button is pointed at (hovered, or reached by the focus)
// its `content`, the best time of that difficulty, is shown and its highlight bar is on; when
// another button is pointed at they go again. The menu scene calls ActivateContent and
// DeactivateXontent; the pointer leaving only brings the text colour in line with the highlight.
// A click on the button sounds like any other menu button's and changes nothing else.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Button;
class Image;
class Object;
}  // namespace platform

class ButtonHoverEffect;

class HoverShowRecord : public platform::Component, public platform::IPointerExitHandler {
  public:
    platform::Ref<platform::Object> content;
    platform::Ref<platform::Button> button;              // its own, taken on the first frame
    platform::Ref<platform::Image> buttonBackImage;      // the highlight
    platform::Ref<ButtonHoverEffect> buttonHoverEffect;  // its own, taken on the first frame

    void ActivateContent();
    void DeactivateXontent();
    void OnPointerExit(platform::PointerEventData& eventData) override;

  protected:
    void OnFirstFrame() override;

  private:
    void OnClick();

    bool pointedAt_ = false;  // the content is shown
};
