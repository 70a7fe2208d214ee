#include "ui/HoverShowRecord.h"

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ButtonHoverEffect.h"

namespace {

bool Switched(const platform::Ref<platform::Image>& image) {
    const platform::Image* i = image.Get();
    return i != nullptr && i->enabled();
}

void Switch(const platform::Ref<platform::Image>& image, bool on) {
    if (platform::Image* i = image.Get()) i->SetEnabled(on);
}

}  // namespace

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
    if (block == nullptr) return;
    block->SetActive(true);
    Switch(buttonBackImage, true);
    pointedAt_ = true;
}

void HoverShowRecord::DeactivateXontent() {
    platform::Object* block = content.Get();
    if (block == nullptr) return;
    block->SetActive(false);
    pointedAt_ = false;
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get()) effect->HideHighlight();
    Switch(buttonBackImage, false);
}

void HoverShowRecord::OnPointerExit(platform::PointerEventData&) {
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get())
        effect->UpdateTextColor(Switched(buttonBackImage));
}
