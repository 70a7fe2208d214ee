#include "platform/ui/UiInputBridge.h"

#include "platform/input/PlayerInputControl.h"
#include "platform/ui/EventSystem.h"

namespace platform {

UiInputBridge::UiInputBridge() = default;
UiInputBridge::~UiInputBridge() = default;

void UiInputBridge::OnEnable() {
    if (!controls_) {
        controls_ = std::make_unique<PlayerInputControl>();
        auto ui = controls_->UI();
        ui.Navigate().performed.Add(this, &UiInputBridge::OnNavigate);
        ui.Navigate().canceled.Add(this, &UiInputBridge::OnNavigate);
        ui.Submit().started.Add(this, &UiInputBridge::OnSubmit);
        ui.Submit().canceled.Add(this, &UiInputBridge::OnSubmitRelease);
        ui.Cancel().started.Add(this, &UiInputBridge::OnCancel);
    }
    controls_->UI().Enable();
}

void UiInputBridge::OnDisable() {
    if (controls_) controls_->UI().Disable();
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
