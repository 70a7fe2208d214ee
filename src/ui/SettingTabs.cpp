/*
 * Sends a tab's click or focus through one shared manager, which closes the tab it remembers
 * before it opens the next. A tab switches its page and its back image together, and the image's
 * state later tells the pointer-exit handler which text colour to apply. A tab without a page
 * ignores both opening and closing.
 */
#include "ui/SettingTabs.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/ButtonHoverEffect.h"
#include "ui/OptionalParts.h"

void ContentManager::OnCreate() {
    // A second manager removes itself and leaves the live one in place. Once that one is
    // destroyed, Instance() gives null and a new manager can take over.
    if (Instance() != nullptr && instance_ != this) {
        platform::World::Current().DestroyComponent(*this);
        return;
    }
    instance_ = this;
}

void ContentManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the manager in use.
    if (instance_ == this) instance_ = nullptr;
}

void ContentManager::OpenSettingContent(SettingLabel* setting) {
    SettingLabel* active = activeSetting.Get();
    // Opening the tab that is already active skips the close, so its page is not switched off and
    // on.
    if (active != nullptr && active != setting) {
        active->DeactivateContent();
        platform::Log::Info("activeSetting.DeactivateContent()");
    }
    if (setting != nullptr && !setting->IsDestroyed()) {
        activeSetting = setting;
        setting->SetUpSettingContent();
    }
}

void ContentManager::CloseActiveSetting() {
    if (SettingLabel* active = activeSetting.Get()) active->DeactivateContent();
    activeSetting = nullptr;
}

void SettingLabel::OnFirstFrame() {
    if (platform::Object* page = content.Get()) page->SetActive(false);
    button = GetComponent<platform::Button>();
    buttonHoverEffect = GetComponent<ButtonHoverEffect>();
    if (platform::Button* b = button.Get()) b->onClick.AddListener(this, &SettingLabel::OnClick);
}

void SettingLabel::OnClick() {
    if (ContentManager* manager = ContentManager::Instance()) manager->OpenSettingContent(this);
}

void SettingLabel::SetUpSettingContent() {
    platform::Object* page = content.Get();
    if (page == nullptr) return;
    page->SetActive(true);
    parts::Switch(buttonBackImage, true);
}

void SettingLabel::DeactivateContent() {
    platform::Object* page = content.Get();
    if (page == nullptr) return;
    page->SetActive(false);
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get()) effect->HideHighlight();
    parts::Switch(buttonBackImage, false);
}

void SettingLabel::OnSelect(platform::BaseEventData&) {
    // The focus moving along the tab row opens each tab in turn. Opened beside the open one, every
    // tab the focus passed would stay open and their pages lie over one another; so the focus opens
    // a tab as a click does, closing the other.
    if (ContentManager* manager = ContentManager::Instance()) {
        manager->OpenSettingContent(this);
        return;
    }
    // With no manager the tab still opens, but nothing closes another one.
    SetUpSettingContent();
}

void SettingLabel::OnPointerExit(platform::PointerEventData&) {
    if (ButtonHoverEffect* effect = buttonHoverEffect.Get())
        effect->UpdateTextColor(parts::SwitchedOn(buttonBackImage));
}
