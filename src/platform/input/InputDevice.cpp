/*
 * Keeps a device's control values consistent in both directions. A write to a computed control
 * becomes a new value for its source and is passed up until it reaches a control that is stored
 * directly; storing that one then recomputes its dependents, and theirs in turn. After
 * construction WriteRaw alone changes a stored value and appends to the caller's list, so a
 * control whose value stays the same goes unreported.
 */
#include "platform/input/InputDevice.h"

#include <algorithm>

namespace platform {

InputDevice::InputDevice(DeviceLayout layout, int id, std::string name, bool isVirtual)
    : layout_(layout), controls_(&GetLayout(layout)), id_(id), name_(std::move(name)), isVirtual_(isVirtual) {
    values_.reserve(controls_->controls.size());
    for (const auto& c : controls_->controls)
        values_.push_back(DefaultValue(c.kind));
}

float InputDevice::Actuation(int control) const {
    return Magnitude(controls_->controls[static_cast<std::size_t>(control)].kind, Value(control));
}

void InputDevice::Write(int control, InputValue value, std::vector<int>& changed) {
    if (control < 0 || control >= controls_->size()) return;
    const ControlDef& def = controls_->controls[static_cast<std::size_t>(control)];
    if (def.derive == Derive::None) {
        WriteRaw(control, value, changed);
        return;
    }
    const int source = def.sources.front();
    // Starting from the source's current value keeps its other axes: writing 0.5 to the x of a
    // stick at (0, 1) gives (0.5, 1).
    InputValue s = Value(source);
    const float v = value.x;
    switch (def.derive) {
        case Derive::X:
            s.x = v;
            break;
        case Derive::Y:
            s.y = v;
            break;
        case Derive::Z:
            s.z = v;
            break;
        case Derive::Up:
            // Releasing a direction clears only its own half of the axis: up written as 0 turns a
            // y of 0.7 into 0 but leaves a y of -0.4, a held down, alone.
            s.y = v > 0.0f ? v : std::min(s.y, 0.0f);
            break;
        case Derive::Down:
            s.y = v > 0.0f ? -v : std::max(s.y, 0.0f);
            break;
        case Derive::Left:
            s.x = v > 0.0f ? -v : std::max(s.x, 0.0f);
            break;
        case Derive::Right:
            s.x = v > 0.0f ? v : std::min(s.x, 0.0f);
            break;
        case Derive::AnyOf:
            s = value;
            break;
        case Derive::FromButtons:
            // The sources are ordered up, down, left, right, so (-1, 0.5) writes 0.5, 0, 1, 0.
            // Each write can recompute the vector, which may therefore appear in changed more than
            // once.
            Write(def.sources[0], InputValue::Scalar(std::max(0.0f, value.y)), changed);
            Write(def.sources[1], InputValue::Scalar(std::max(0.0f, -value.y)), changed);
            Write(def.sources[2], InputValue::Scalar(std::max(0.0f, -value.x)), changed);
            Write(def.sources[3], InputValue::Scalar(std::max(0.0f, value.x)), changed);
            return;
        case Derive::None:
            break;
    }
    // Goes through Write rather than WriteRaw because the source may itself be computed.
    Write(source, s, changed);
}

void InputDevice::ResetAll(std::vector<int>& changed) {
    for (int c = 0; c < controls_->size(); ++c) {
        // Computed controls are skipped, since they follow from the raw ones through WriteRaw.
        if (controls_->controls[static_cast<std::size_t>(c)].derive == Derive::None)
            WriteRaw(c, DefaultValue(controls_->controls[static_cast<std::size_t>(c)].kind), changed);
    }
}

void InputDevice::WriteRaw(int control, InputValue value, std::vector<int>& changed) {
    auto& slot = values_[static_cast<std::size_t>(control)];
    if (slot == value) return;
    // Stored before the dependents are visited, because Recompute reads this slot back through
    // Value.
    slot = value;
    changed.push_back(control);
    for (int d : controls_->controls[static_cast<std::size_t>(control)].dependents)
        Recompute(d, changed);
}

void InputDevice::Recompute(int control, std::vector<int>& changed) {
    const ControlDef& def = controls_->controls[static_cast<std::size_t>(control)];
    const InputValue s = Value(def.sources.front());
    InputValue v{};
    switch (def.derive) {
        case Derive::X:
            v.x = s.x;
            break;
        case Derive::Y:
            v.x = s.y;
            break;
        case Derive::Z:
            v.x = s.z;
            break;
        case Derive::Up:
            v.x = std::max(0.0f, s.y);
            break;
        case Derive::Down:
            v.x = std::max(0.0f, -s.y);
            break;
        case Derive::Left:
            v.x = std::max(0.0f, -s.x);
            break;
        case Derive::Right:
            v.x = std::max(0.0f, s.x);
            break;
        case Derive::AnyOf:
            for (int src : def.sources)
                v.x = std::max(v.x, Value(src).x);
            break;
        case Derive::FromButtons:
            // Opposite buttons cancel: left and right both at 1 give an x of 0. Up with right
            // gives (1, 1), which is not normalized here.
            v.x = Value(def.sources[3]).x - Value(def.sources[2]).x;
            v.y = Value(def.sources[0]).x - Value(def.sources[1]).x;
            break;
        case Derive::None:
            return;
    }
    WriteRaw(control, v, changed);
}

}  // namespace platform
