#pragma once
// The controls each kind of device carries, named as binding paths name them below the device:
// "buttonSouth", "leftStick", "leftStick/up", "touch3/position". A layout is a fixed table built
// once; devices of a layout store one value per entry, and bindings resolve to entry indices.
//
// Some controls are computed from others and stay in step with them: the x, y and direction parts
// of a stick, a d-pad's vector from its four buttons, "shift" from either shift key. Writing one
// of them writes what it is computed from.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputValue.h"

namespace platform {

enum class DeviceLayout : std::uint8_t { Keyboard, Mouse, Gamepad, Joystick, Touchscreen, Pen, XRController };
constexpr int kDeviceLayoutCount = 7;

std::string_view LayoutName(DeviceLayout layout);
std::optional<DeviceLayout> LayoutFromName(std::string_view name);

// Usages name a control's role so that a binding can say "*/{Submit}".
enum Usage : std::uint8_t {
    kUsageNone = 0,
    kUsageSubmit = 1 << 0,
    kUsageCancel = 1 << 1,
    kUsagePrimary2DAxis = 1 << 2,
};
std::optional<std::uint8_t> UsageFromName(std::string_view name);

// How a computed control reads its sources.
enum class Derive : std::uint8_t {
    None,        // a raw control, written by its device
    X,           // sources[0].x
    Y,           // sources[0].y
    Z,           // sources[0].z
    Up,          // max(0, sources[0].y)
    Down,        // max(0, -sources[0].y)
    Left,        // max(0, -sources[0].x)
    Right,       // max(0, sources[0].x)
    AnyOf,       // the largest of the sources (buttons)
    FromButtons  // (right − left, up − down) from sources up, down, left, right
};

struct ControlDef {
    std::string name;
    ControlKind kind = ControlKind::Button;
    std::uint8_t usages = kUsageNone;
    Derive derive = Derive::None;
    std::vector<int> sources;
    // The range a single value written to it may take (the input script checks against it).
    float minValue = 0.0f;
    float maxValue = 1.0f;
    // Computed controls that read this one, in an order where sources come first.
    std::vector<int> dependents;
};

struct ControlLayout {
    DeviceLayout id;
    std::vector<ControlDef> controls;

    // Case-insensitive; −1 if there is no such control.
    int Find(std::string_view name) const;
    int size() const { return static_cast<int>(controls.size()); }
};

const ControlLayout& GetLayout(DeviceLayout layout);

// Layout facts the SDL side needs.
constexpr int kTouchSlots = 10;
constexpr int kJoystickButtons = 16;
// The gamepad control that an SDL game-controller button or axis drives; −1 if none.
int GamepadButtonControl(int sdlButton);
int GamepadAxisControl(int sdlAxis);
// Gamepad and joystick stick controls, which take their two SDL axes together.
struct StickControls {
    int leftStick, rightStick, leftTrigger, rightTrigger;
};
StickControls GamepadSticks();
struct JoystickControls {
    int stick, twist, throttle, hatUp, hatDown, hatLeft, hatRight;
    int buttons[kJoystickButtons];
};
const JoystickControls& JoystickLayoutControls();
struct TouchControls {
    int position[kTouchSlots];
    int press[kTouchSlots];
};
const TouchControls& TouchLayoutControls();
struct MouseControls {
    int position, leftButton, rightButton, middleButton, forwardButton, backButton, scroll;
};
const MouseControls& MouseLayoutControls();

}  // namespace platform
