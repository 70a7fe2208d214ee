/*
 * Decides whether a given set of devices is enough for a control scheme, folding the requirement
 * list from left to right with Present() answering for each entry.
 */
#include "platform/input/ControlScheme.h"

#include "platform/input/ControlLayout.h"
#include "platform/input/InputDevice.h"

namespace platform {
namespace {

bool Present(const DeviceRequirement& r, const std::vector<const InputDevice*>& devices) {
    std::string_view path = r.controlPath;
    if (path.size() < 3 || path.front() != '<' || path.back() != '>') return false;
    const auto layout = LayoutFromName(path.substr(1, path.size() - 2));
    if (!layout) return false;
    for (const InputDevice* d : devices) {
        if (d != nullptr && d->layout() == *layout) return true;
    }
    return false;
}

}  // namespace

bool InputControlScheme::SupportsDevices(const std::vector<const InputDevice*>& devices) const {
    bool previousMet = true;
    // previousMet carries the result so far: <Gamepad>, then <Touchscreen> with isOR, passes with
    // a touchscreen alone, since false || true is what reaches the end. An empty list passes.
    for (std::size_t i = 0; i < deviceRequirements.size(); ++i) {
        const auto& r = deviceRequirements[i];
        const bool met = Present(r, devices);
        if (r.isOR) {
            previousMet = previousMet || met;
            continue;
        }
        if (i > 0 && !previousMet && !deviceRequirements[i - 1].isOptional) return false;
        previousMet = met || r.isOptional;
    }
    return previousMet;
}

}  // namespace platform
