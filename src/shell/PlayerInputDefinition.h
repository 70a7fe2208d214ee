#pragma once
// The game's input-actions definition "PlayerInputControl": the battle map "PlayerInput", the menu
// map "UI" and the five control schemes. Each call builds a fresh, independent copy.

#include <memory>

#include "platform/input/InputActionAsset.h"

std::unique_ptr<platform::InputActionAsset> BuildPlayerInputControlAsset();
