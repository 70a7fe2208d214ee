#pragma once
// What a prompt calls a pad control for the pad the player holds now (InputSystem's current pad
// type): "A" or "✕" or "B" for the bottom face button, and so on.
//
//   PadPrompt("buttonSouth")             "A" on an Xbox pad
//   PadPrompt("<Gamepad>/rightTrigger")  "R2" on a PlayStation pad
//
// Takes a control of the "Gamepad" layout, bare or as a binding path. Without an input system it
// answers for an Xbox pad.

#include <string_view>

namespace platform {

std::string_view PadPrompt(std::string_view control);

}  // namespace platform
