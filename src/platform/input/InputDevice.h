#pragma once
// One input device: its kind (layout), a stable id, a display name, and the current value of each
// of its layout's controls. Real devices are created by the SDL side; virtual ones (the bot, the
// input script) by the input system. Both are written the same way.

#include <string>
#include <vector>

#include "platform/input/ControlLayout.h"
#include "platform/input/InputValue.h"
#include "platform/input/PadType.h"

namespace platform {

class InputDevice {
  public:
    InputDevice(DeviceLayout layout, int id, std::string name, bool isVirtual);

    DeviceLayout layout() const { return layout_; }
    const ControlLayout& controls() const { return *controls_; }
    int id() const { return id_; }
    const std::string& name() const { return name_; }
    bool isVirtual() const { return isVirtual_; }
    // What a gamepad's controls are printed with (SDL's controller database tells the SDL side).
    PadType padType() const { return padType_; }
    void SetPadType(PadType type) { padType_ = type; }
    // Whether a control of this device has been pressed (or pushed past a button's press point)
    // since it was connected: a pad lying idle on the desk is not the one the player holds.
    bool used() const { return used_; }
    void MarkUsed() { used_ = true; }

    InputValue Value(int control) const { return values_[static_cast<std::size_t>(control)]; }
    float Actuation(int control) const;

    // Writes a control. A computed control writes what it is computed from (a stick's x writes the
    // stick). Every control whose value changed is appended to `changed`.
    void Write(int control, InputValue value, std::vector<int>& changed);
    // Every control back to rest.
    void ResetAll(std::vector<int>& changed);

  private:
    void WriteRaw(int control, InputValue value, std::vector<int>& changed);
    void Recompute(int control, std::vector<int>& changed);

    DeviceLayout layout_;
    const ControlLayout* controls_;
    int id_;
    std::string name_;
    bool isVirtual_;
    PadType padType_ = PadType::Generic;
    bool used_ = false;
    std::vector<InputValue> values_;
};

}  // namespace platform
