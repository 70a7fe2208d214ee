#include "shell/ControlNames.h"

#include <cctype>

#include "platform/input/ControlPath.h"

namespace {

struct Named {
    std::string_view control;
    std::string_view name;
};

// Keys whose name is not simply their letter or digit.
constexpr Named kKeyNames[] = {
    {"space", "空格"},
    {"enter", "回车"},
    {"shift", "Shift"},
    {"leftShift", "左 Shift"},
    {"rightShift", "右 Shift"},
    {"ctrl", "Ctrl"},
    {"leftCtrl", "左 Ctrl"},
    {"rightCtrl", "右 Ctrl"},
    {"alt", "Alt"},
    {"leftAlt", "左 Alt"},
    {"rightAlt", "右 Alt"},
    {"leftMeta", "左 Win"},
    {"rightMeta", "右 Win"},
    {"escape", "Esc"},
    {"tab", "Tab"},
    {"backspace", "Backspace"},
    {"capsLock", "CapsLock"},
    {"upArrow", "↑"},
    {"downArrow", "↓"},
    {"leftArrow", "←"},
    {"rightArrow", "→"},
    {"minus", "-"},
    {"equals", "="},
    {"leftBracket", "["},
    {"rightBracket", "]"},
    {"backslash", "\\"},
    {"semicolon", ";"},
    {"quote", "'"},
    {"backquote", "`"},
    {"comma", ","},
    {"period", "."},
    {"slash", "/"},
    {"insert", "Insert"},
    {"delete", "Delete"},
    {"home", "Home"},
    {"end", "End"},
    {"pageUp", "PageUp"},
    {"pageDown", "PageDown"},
    {"numpadEnter", "小键盘回车"},
    {"numpadPlus", "小键盘 +"},
    {"numpadMinus", "小键盘 -"},
    {"numpadMultiply", "小键盘 *"},
    {"numpadDivide", "小键盘 /"},
    {"numpadPeriod", "小键盘 ."},
    {"contextMenu", "菜单键"},
};

constexpr Named kPadNames[] = {
    {"buttonSouth", "南键 A"},    {"buttonEast", "东键 B"},         {"buttonWest", "西键 X"},
    {"buttonNorth", "北键 Y"},    {"leftShoulder", "左肩键 LB"},    {"rightShoulder", "右肩键 RB"},
    {"leftTrigger", "左扳机 LT"}, {"rightTrigger", "右扳机 RT"},    {"start", "开始键"},
    {"select", "选择键"},         {"leftStickPress", "左摇杆按下"}, {"rightStickPress", "右摇杆按下"},
    {"leftStick", "左摇杆"},      {"rightStick", "右摇杆"},         {"dpad", "十字键"},
    {"dpad/up", "十字键 ↑"},      {"dpad/down", "十字键 ↓"},        {"dpad/left", "十字键 ←"},
    {"dpad/right", "十字键 →"},
};

constexpr std::string_view kMousePrefix = "鼠标";
constexpr std::string_view kNumpadPrefix = "小键盘 ";

template <std::size_t N>
const std::string_view* Find(const Named (&table)[N], std::string_view control) {
    for (const Named& n : table) {
        if (platform::EqualsIgnoreCase(n.control, control)) return &n.name;
    }
    return nullptr;
}

std::string KeyName(std::string_view control) {
    if (const std::string_view* name = Find(kKeyNames, control)) return std::string(*name);
    // a .. z, 0 .. 9, f1 .. f12 and the numpad digits: their letters, upper case.
    std::string_view rest = control;
    std::string prefix;
    if (rest.size() == 7 && rest.substr(0, 6) == "numpad") {
        prefix = kNumpadPrefix;
        rest.remove_prefix(6);
    }
    std::string out = prefix;
    for (char c : rest)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string ControlDisplayName(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::string(path);
    const std::string_view device = path.substr(0, slash);
    const std::string_view control = path.substr(slash + 1);
    if (platform::EqualsIgnoreCase(device, "<Keyboard>")) return KeyName(control);
    if (platform::EqualsIgnoreCase(device, "<Gamepad>")) {
        if (const std::string_view* name = Find(kPadNames, control)) return std::string(*name);
    }
    if (platform::EqualsIgnoreCase(device, "<Mouse>"))
        return std::string(kMousePrefix) + std::string(control);
    return std::string(control);
}
