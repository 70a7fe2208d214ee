/*
 * Switches a button's highlight image and text colour as the pointer enters and leaves, with a
 * sound on entering. OnCreate gathers the parts first, and each later use checks its part, so a
 * button lacking an image, text or audio source still works with the rest.
 */
#include "ui/ButtonHoverEffect.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ButtonHoverEffect::OnCreate() {
    // Otherwise buttonImage stays as it was set from outside.
    if (ownImageIsHighlight) buttonImage = GetComponent<platform::Image>();
    audioSource = GetComponent<platform::AudioSource>();
    const auto texts = object().GetComponentsInChildren<platform::Text>(true);
    // Only the first text found is recoloured.
    if (!texts.empty()) buttonText = texts.front();
    const platform::Image* image = buttonImage.Get();
    // The starting colour follows the image: already enabled means highlighted, disabled or absent
    // means normal.
    UpdateTextColor(image != nullptr && image->enabled());
}

void ButtonHoverEffect::ShowHighlight() {
    if (platform::Image* image = buttonImage.Get()) image->SetEnabled(true);
    UpdateTextColor(true);
    platform::AudioSource* source = audioSource.Get();
    if (source != nullptr && !chooseSound.empty()) source->PlayOneShot(chooseSound);
    const platform::EventSystem* events = platform::EventSystem::current();
    // The selection is read for the log line alone and doesn't affect the highlight.
    const platform::Object* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    platform::Log::Info("{}", selected != nullptr ? selected->name : std::string("null"));
}

void ButtonHoverEffect::HideHighlight() {
    if (platform::Image* image = buttonImage.Get()) image->SetEnabled(false);
    UpdateTextColor(false);
}

void ButtonHoverEffect::UpdateTextColor(bool isHighlighted) {
    if (platform::Text* text = buttonText.Get())
        text->color = isHighlighted ? highlightedTextColor : normalTextColor;
}

void ButtonHoverEffect::ClickAudio() {
    platform::AudioSource* source = audioSource.Get();
    if (source != nullptr && !clickSound.empty()) source->PlayOneShot(clickSound);
}

void ButtonHoverEffect::OnPointerEnter(platform::PointerEventData&) {
    ShowHighlight();
}

void ButtonHoverEffect::OnPointerExit(platform::PointerEventData&) {
    HideHighlight();
}

// Being selected or deselected changes nothing here; only the pointer handlers drive the
// highlight.
void ButtonHoverEffect::OnSelect(platform::BaseEventData&) {}
void ButtonHoverEffect::OnDeselect(platform::BaseEventData&) {}
