/*
 * Passes the UI input actions on to the event system. The first enable looks up the action map and
 * subscribes the handlers; after that, enabling and disabling only switch the map on and off. Each
 * handler asks for the current event system when it is called and drops the input if there is
 * none.
 */
#include "platform/ui/UiInputBridge.h"

#include "platform/core/Log.h"
#include "platform/input/InputActionAsset.h"
#include "platform/ui/EventSystem.h"

namespace platform {

UiInputBridge::UiInputBridge() = default;
UiInputBridge::~UiInputBridge() = default;

bool UiInputBridge::Connect() {
    if (!actions) {
        Log::Warning("UiInputBridge: no input definition was given; menus do not hear the UI actions");
        return false;
    }
    map_ = actions->FindActionMap("UI");
    InputAction* navigate = map_ ? map_->FindAction("Navigate") : nullptr;
    InputAction* submit = map_ ? map_->FindAction("Submit") : nullptr;
    InputAction* cancel = map_ ? map_->FindAction("Cancel") : nullptr;
    // All three actions must be present before the first subscription, so a failed attempt leaves
    // no handler attached.
    if (navigate == nullptr || submit == nullptr || cancel == nullptr) {
        Log::Warning(
            "UiInputBridge: the input definition has no \"UI\" map with Navigate, Submit and Cancel");
        map_ = nullptr;
        return false;
    }
    navigate->performed.Add(this, &UiInputBridge::OnNavigate);
    // Heard on cancel too, so that the event system also gets the value read when the input ends.
    navigate->canceled.Add(this, &UiInputBridge::OnNavigate);
    submit->started.Add(this, &UiInputBridge::OnSubmit);
    submit->canceled.Add(this, &UiInputBridge::OnSubmitRelease);
    cancel->started.Add(this, &UiInputBridge::OnCancel);
    return true;
}

void UiInputBridge::OnEnable() {
    // link_ leaves NotTried here, so a later enable neither subscribes the handlers twice nor
    // repeats a failed attempt and its warning.
    if (link_ == Link::NotTried) link_ = Connect() ? Link::Connected : Link::Idle;
    if (link_ == Link::Connected) map_->Enable();
}

void UiInputBridge::OnDisable() {
    if (link_ == Link::Connected) map_->Disable();
}

void UiInputBridge::OnNavigate(const CallbackContext& context) {
    if (EventSystem* events = EventSystem::current()) events->SetNavigateValue(context.ReadValue<Vec2>());
}

void UiInputBridge::OnSubmit(const CallbackContext&) {
    if (EventSystem* events = EventSystem::current()) events->Submit();
}

void UiInputBridge::OnSubmitRelease(const CallbackContext&) {
    if (EventSystem* events = EventSystem::current()) events->SubmitRelease();
}

void UiInputBridge::OnCancel(const CallbackContext&) {
    if (EventSystem* events = EventSystem::current()) events->Cancel();
}

}  // namespace platform
