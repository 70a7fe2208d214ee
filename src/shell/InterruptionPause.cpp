/*
 * Turns input-system events into a pause with a notice. While the component is enabled it is
 * subscribed to device removal, device arrival and focus change; a removal or a focus loss goes
 * through PauseWith(), a returning pad only rewrites the notice, and OnFrame() hides the plate
 * once the pause is over. padLost_ links removal and arrival, so that only a pad coming back after
 * a loss is announced.
 */
#include "shell/InterruptionPause.h"

#include <string>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"
#include "shell/ControlNames.h"
#include "shell/FocusSettings.h"
#include "shell/UIManager.h"
#include "shell/text/Texts.h"

namespace {

// Joysticks count as pads too; virtual devices do not, so they neither pause the fight nor get
// announced.
bool IsPad(const platform::InputDevice& device) {
    return !device.isVirtual() && (device.layout() == platform::DeviceLayout::Gamepad ||
                                   device.layout() == platform::DeviceLayout::Joystick);
}

}  // namespace

void InterruptionPause::OnEnable() {
    input_ = world().GetSystem<platform::InputSystem>();
    if (input_ == nullptr) return;
    input_->deviceRemoved.Add(this, &InterruptionPause::OnDeviceRemoved);
    input_->deviceAdded.Add(this, &InterruptionPause::OnDeviceAdded);
    input_->focusChanged.Add(this, &InterruptionPause::OnFocusChanged);
}

void InterruptionPause::OnDisable() {
    if (input_ == nullptr) return;
    input_->deviceRemoved.RemoveOwner(this);
    input_->deviceAdded.RemoveOwner(this);
    input_->focusChanged.RemoveOwner(this);
    input_ = nullptr;
}

void InterruptionPause::OnFrame() {
    platform::Object* plate = noticePlate.Get();
    if (plate == nullptr || !plate->activeSelf()) return;
    const UIManager* ui = uiManager.Get();
    if (ui == nullptr || !ui->paused()) {
        plate->SetActive(false);
        // The loss is forgotten together with its notice; otherwise a pad connected much later
        // would be announced during an unrelated pause.
        padLost_ = false;
    }
}

void InterruptionPause::OnDeviceRemoved(const platform::InputDevice& device) {
    if (!IsPad(device) || !device.used()) return;
    platform::Log::Info("手柄断开：{}", device.name());
    padLost_ = true;
    PauseWith(Tr(TextId::PadLostLine).c_str());
}

void InterruptionPause::OnDeviceAdded(const platform::InputDevice& device) {
    if (!padLost_ || !IsPad(device)) return;
    // Cleared before the pause is checked, so one arrival uses up the loss even when no line is
    // shown.
    padLost_ = false;
    const UIManager* ui = uiManager.Get();
    if (ui == nullptr || !ui->paused()) return;
    const std::string line =
        fmt::format(fmt::runtime(Tr(TextId::PadBackLine)), ControlDisplayName("<Gamepad>/start"));
    ShowNotice(line.c_str());
}

void InterruptionPause::OnFocusChanged(bool focused) {
    if (focused || !StoredFocusSettings().pauseOnFocusLoss) return;
    PauseWith(Tr(TextId::FocusLostLine).c_str());
}

void InterruptionPause::PauseWith(const char* line) {
    UIManager* ui = uiManager.Get();
    // Without an active UI manager nothing is released, paused or shown.
    if (ui == nullptr || !ui->IsActiveAndEnabled()) return;
    // The player's hands have left the controls: whatever they held is let go now, not when the
    // fight goes on.
    if (input_ != nullptr) input_->ReleaseAll();
    // The call is a toggle: made during a pause it would resume the fight, so a second
    // interruption only replaces the line.
    if (!ui->paused()) ui->TogglePausePanel();
    ShowNotice(line);
}

void InterruptionPause::ShowNotice(const char* line) {
    if (platform::Text* text = notice.Get()) text->text = line;
    if (platform::Object* plate = noticePlate.Get()) plate->SetActive(true);
}
