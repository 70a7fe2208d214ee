#pragma once
// What a player calls a control: "J", "空格", "Shift", "西键 X", "右扳机 RT". Prompts, the guide and
// the settings name bound controls with these words, never with binding paths.

#include <string>
#include <string_view>

// The name of the control a binding path names ("<Keyboard>/j" → "J", "<Gamepad>/buttonWest" →
// "西键 X"); a path this table does not know is shown as its control part, so nothing is blank.
std::string ControlDisplayName(std::string_view path);
