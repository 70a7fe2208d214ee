/*
 * Routes left clicks and submit events to `onClick` through one shared check in Press.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    // Press checks this too, but only after the flash, which an inert button must not show.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    FlashPressed();
    Press();
}

}  // namespace platform
