#pragma once
// Which controls a battle puts on screen. The touch layout (phone buttons, the eight-slot queue
// above the right thumb) is the default on every device; a desktop player may choose the keyboard
// layout instead: the ten-slot row with its slot keys along the bottom centre, the spell icons
// beside it and no touch controls.
//
// The choice lives in the settings store under "ControlLayout" ("touch" or "keyboard") and is read
// when a battle starts; a run may override it (the command line's --layout), without storing.

#include <optional>
#include <string_view>

enum class ControlLayout { Touch, Keyboard };

inline constexpr std::string_view kControlLayoutKey = "ControlLayout";

// The stored value for a layout, and a stored or typed value back ("touch" / "keyboard").
std::string_view ControlLayoutName(ControlLayout layout);
std::optional<ControlLayout> ParseControlLayout(std::string_view name);

// The stored choice: touch when nothing is stored; a value that is neither name is warned about
// (once for that value) and read as touch, and left in the store as it is.
ControlLayout StoredControlLayout();
// Stores the choice and saves the store at once.
void StoreControlLayout(ControlLayout layout);

// The layout of this run's battles: the override when there is one, else the stored choice.
void SetControlLayoutOverride(std::optional<ControlLayout> layout);
ControlLayout BattleControlLayout();
