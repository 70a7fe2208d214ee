/*
 * Strips an optional layout prefix from the control's path, then looks the bare name up among the
 * labels for the current pad type.
 */
#include "platform/input/PadPrompt.h"

#include "platform/input/InputSystem.h"
#include "platform/input/PadType.h"

namespace platform {

std::string_view PadPrompt(std::string_view control) {
    constexpr std::string_view kGamepadPrefix = "<Gamepad>/";
    if (control.starts_with(kGamepadPrefix)) control.remove_prefix(kGamepadPrefix.size());
    const InputSystem* input = InputSystem::Current();
    return PadControlLabel(input != nullptr ? input->currentPadType() : PadType::Xbox, control);
}

}  // namespace platform
