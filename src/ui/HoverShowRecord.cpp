/*
 * Shows and hides one record block on request and keeps the highlight bar in step with it. A
 * request can come before the first frame, so a flag remembers it and the start-up hide leaves
 * that block alone. The hover effect beside it supplies the click sound and the text colour.
 */
#include "ui/HoverShowRecord.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ButtonHoverEffect.h"
#include "ui/OptionalParts.h"

void HoverShowRecord::OnFirstFrame() {
    // A panel that opens with the focus on this button has pointed at it already, in the frame
    // before this one: its record stays.
    if (platform::Object* block = content.Get(); block != nullptr && !pointedAt_) block->SetActive(false);
    button = GetComponent<platform::Button>();
    buttonHoverEffect = GetComponent<ButtonHoverEffect>();
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, &HoverShowRecord::OnClick);
}

void HoverShowRecord::OnClick() {
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get()) effect->ClickAudio();
}

void HoverShowRecord::ActivateContent() {
    platform::Object* block = content.Get();
    // Without a content block the whole call is dropped, the highlight bar included.
    if (block == nullptr) return;
    block->SetActive(true);
    parts::Switch(buttonBackImage, true);
    pointedAt_ = true;
}

void HoverShowRecord::DeactivateXontent() {
    platform::Object* block = content.Get();
    if (block == nullptr) return;
    block->SetActive(false);
    pointedAt_ = false;
    // Still unset before the first frame; the highlight is then left as it is.
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get()) effect->HideHighlight();
    parts::Switch(buttonBackImage, false);
}

void HoverShowRecord::OnPointerExit(platform::PointerEventData&) {
    // While the bar is on, the text keeps its highlighted colour even though the pointer has left.
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get())
        effect->UpdateTextColor(parts::SwitchedOn(buttonBackImage));
}
