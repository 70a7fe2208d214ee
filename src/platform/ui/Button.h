#pragma once
// A button: `onClick` runs when a pointer presses and releases over it with the left button (or a
// finger), or when it is selected and "Submit" is pressed. A button that is not interactable (itself
// or through a canvas group) shows its disabled tint and ignores both.

#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
  public:
    SceneEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

  private:
    void Press();
};

}  // namespace platform
