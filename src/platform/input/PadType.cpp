/*
 * Sorts SDL's controller types into four families and finds the text a prompt shows for a control
 * in each. The family's numeric value picks the column of a label table, so the enum's order and
 * the columns must change together.
 */
#include "platform/input/PadType.h"

#include <array>

namespace platform {
namespace {

// One row per control; the columns follow PadType's order.
struct LabelRow {
    std::string_view control;
    // Indexed by the PadType value: 0 Xbox, 1 PlayStation, 2 Nintendo, 3 Generic. For
    // "buttonSouth", Nintendo takes index 2 and gets "B".
    std::array<std::string_view, 4> labels;
};

// The words of the prompts, in the game's language, beside what the pads print.
constexpr LabelRow kLabels[] = {
    {"buttonSouth", {"A", "✕", "B", "南键"}},
    {"buttonEast", {"B", "○", "A", "东键"}},
    {"buttonWest", {"X", "□", "Y", "西键"}},
    {"buttonNorth", {"Y", "△", "X", "北键"}},
    {"leftShoulder", {"LB", "L1", "L", "左肩键"}},
    {"rightShoulder", {"RB", "R1", "R", "右肩键"}},
    {"leftTrigger", {"LT", "L2", "ZL", "左扳机"}},
    {"rightTrigger", {"RT", "R2", "ZR", "右扳机"}},
    {"start", {"菜单键", "OPTIONS", "＋", "开始键"}},
    {"select", {"视图键", "SHARE", "－", "选择键"}},
    {"leftStickPress", {"左摇杆按下", "L3", "左摇杆按下", "左摇杆按下"}},
    {"rightStickPress", {"右摇杆按下", "R3", "右摇杆按下", "右摇杆按下"}},
    {"leftStick", {"左摇杆", "左摇杆", "左摇杆", "左摇杆"}},
    {"rightStick", {"右摇杆", "右摇杆", "右摇杆", "右摇杆"}},
    {"dpad", {"十字键", "方向键", "十字键", "十字键"}},
    {"dpad/up", {"十字键上", "方向键上", "十字键上", "十字键上"}},
    {"dpad/down", {"十字键下", "方向键下", "十字键下", "十字键下"}},
    {"dpad/left", {"十字键左", "方向键左", "十字键左", "十字键左"}},
    {"dpad/right", {"十字键右", "方向键右", "十字键右", "十字键右"}},
};

}  // namespace

PadType PadTypeFromSdl(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360:
        case SDL_CONTROLLER_TYPE_XBOXONE:
        case SDL_CONTROLLER_TYPE_AMAZON_LUNA:
        case SDL_CONTROLLER_TYPE_GOOGLE_STADIA:
        case SDL_CONTROLLER_TYPE_NVIDIA_SHIELD:
            return PadType::Xbox;  // these print A/B/X/Y where an Xbox pad does
        case SDL_CONTROLLER_TYPE_PS3:
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5:
            return PadType::PlayStation;
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
            return PadType::Nintendo;
        // Unknown pads, and types not listed above, get position words instead of letters that may
        // not match the print.
        default:
            return PadType::Generic;
    }
}

std::string_view PadControlLabel(PadType type, std::string_view control) {
    for (const LabelRow& row : kLabels) {
        // The match is exact, including case and the "dpad/" part.
        if (row.control == control) return row.labels[static_cast<std::size_t>(type)];
    }
    // This view still points at the caller's characters, so it lasts only as long as they do;
    // table labels last for the whole run.
    return control;
}

}  // namespace platform
