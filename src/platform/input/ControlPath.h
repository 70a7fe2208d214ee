#pragma once
// Binding paths: "<Gamepad>/buttonSouth", "<Gamepad>/leftStick/up", "<Touchscreen>/touch*/position"
// (a '*' inside a name matches any run of characters), "*/{Submit}" (every control of every device
// kind that carries the usage), "<XRController>/{Primary2DAxis}". Names compare case-insensitively.
// A path resolves once, at set-up, to the layout entries it names.

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ControlLayout.h"

namespace platform {

struct ControlRef {
    DeviceLayout layout = DeviceLayout::Keyboard;
    int control = -1;
    constexpr bool operator==(const ControlRef&) const = default;
};

struct ResolvedPath {
    std::vector<ControlRef> controls;
    // Empty when the path is well formed; a path naming no control is an error too.
    std::string error;
    bool ok() const { return error.empty(); }
};

ResolvedPath ResolveControlPath(std::string_view path);

// "<Gamepad>/buttonSouth" for an entry of a layout.
std::string ControlPathOf(ControlRef ref);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
