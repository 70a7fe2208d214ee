#pragma once
// A control scheme: a named binding group and the devices a player of that scheme needs. All
// requirements here are mandatory and combined with AND.

#include <string>
#include <vector>

namespace platform {

class InputDevice;

struct DeviceRequirement {
    std::string controlPath;  // "<Keyboard>"
    bool isOptional = false;
    bool isOR = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> deviceRequirements;

    // Whether the devices satisfy every mandatory requirement (optional ones may be missing; an
    // OR requirement is met when it or the one before it is).
    bool SupportsDevices(const std::vector<const InputDevice*>& devices) const;
};

}  // namespace platform
