#pragma once
// What kind of pad a gamepad is, as SDL's controller database tells it, and how the game names
// the pad's controls for that kind: the letters or symbols printed on it.
//
// The game reads face buttons by position (south, east, west, north: SDL is told to report
// positions, not labels), so "buttonSouth" is the bottom face button on every pad. What is
// printed there differs: A on an Xbox pad, ✕ on a PlayStation pad, B on a Nintendo pad.

#include <SDL_gamecontroller.h>

#include <string_view>

namespace platform {

enum class PadType { Xbox, PlayStation, Nintendo, Generic };

PadType PadTypeFromSdl(SDL_GameControllerType type);

// The name a prompt shows for a control of the "Gamepad" layout ("buttonSouth", "start",
// "leftTrigger", "dpad/up", ...) on a pad of `type`. A control the table does not know is
// answered with its own name, so that a prompt still says something a player can look up.
std::string_view PadControlLabel(PadType type, std::string_view control);

}  // namespace platform
