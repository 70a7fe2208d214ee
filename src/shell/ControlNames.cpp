#include "shell/ControlNames.h"

#include <cctype>

#include "platform/input/ControlPath.h"
#include "platform/input/InputSystem.h"
#include "platform/input/PadType.h"
#include "shell/text/Texts.h"

namespace {

// A name is its text (`words`) followed by `name`, or `name` alone for a key that reads the same in
// every language.
struct Named {
    std::string_view control;
    std::string_view name;
    TextId words = TextId::Count;
};

// Keys whose name is not simply their letter or digit.
constexpr Named kKeyNames[] = {
    {"space", "", TextId::KeySpace},
    {"enter", "", TextId::KeyEnter},
    {"shift", "Shift"},
    {"leftShift", "Shift", TextId::KeyLeftWord},
    {"rightShift", "Shift", TextId::KeyRightWord},
    {"ctrl", "Ctrl"},
    {"leftCtrl", "Ctrl", TextId::KeyLeftWord},
    {"rightCtrl", "Ctrl", TextId::KeyRightWord},
    {"alt", "Alt"},
    {"leftAlt", "Alt", TextId::KeyLeftWord},
    {"rightAlt", "Alt", TextId::KeyRightWord},
    {"leftMeta", "Win", TextId::KeyLeftWord},
    {"rightMeta", "Win", TextId::KeyRightWord},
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
    {"numpadEnter", "", TextId::KeyNumpadEnter},
    {"numpadPlus", "+", TextId::KeyNumpadWord},
    {"numpadMinus", "-", TextId::KeyNumpadWord},
    {"numpadMultiply", "*", TextId::KeyNumpadWord},
    {"numpadDivide", "/", TextId::KeyNumpadWord},
    {"numpadPeriod", ".", TextId::KeyNumpadWord},
    {"contextMenu", "", TextId::KeyContextMenu},
};

constexpr Named kPadNames[] = {
    {"buttonSouth", "", TextId::PadSouth},
    {"buttonEast", "", TextId::PadEast},
    {"buttonWest", "", TextId::PadWest},
    {"buttonNorth", "", TextId::PadNorth},
    {"leftShoulder", "", TextId::PadLeftShoulder},
    {"rightShoulder", "", TextId::PadRightShoulder},
    {"leftTrigger", "", TextId::PadLeftTrigger},
    {"rightTrigger", "", TextId::PadRightTrigger},
    {"start", "", TextId::PadStart},
    {"select", "", TextId::PadSelect},
    {"leftStickPress", "", TextId::PadLeftStickPress},
    {"rightStickPress", "", TextId::PadRightStickPress},
    {"leftStick", "", TextId::PadLeftStick},
    {"rightStick", "", TextId::PadRightStick},
    {"dpad", "", TextId::PadDpad},
    {"dpad/up", "", TextId::PadDpadUp},
    {"dpad/down", "", TextId::PadDpadDown},
    {"dpad/left", "", TextId::PadDpadLeft},
    {"dpad/right", "", TextId::PadDpadRight},
};

template <std::size_t N>
const Named* Find(const Named (&table)[N], std::string_view control) {
    for (const Named& n : table) {
        if (platform::EqualsIgnoreCase(n.control, control)) return &n;
    }
    return nullptr;
}

std::string NameOf(const Named& n) {
    std::string name = n.words == TextId::Count ? std::string() : Tr(n.words);
    name += n.name;
    return name;
}

std::string KeyName(std::string_view control) {
    if (const Named* name = Find(kKeyNames, control)) return NameOf(*name);
    // a .. z, 0 .. 9, f1 .. f12 and the numpad digits: their letters, upper case.
    std::string_view rest = control;
    std::string prefix;
    if (rest.size() == 7 && rest.substr(0, 6) == "numpad") {
        prefix = Tr(TextId::KeyNumpadWord);
        rest.remove_prefix(6);
    }
    std::string out = prefix;
    for (char c : rest)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The face buttons, shoulders and triggers are called by the labels printed on the pad in the
// player's hands ("A" on an Xbox pad, "✕" on a PlayStation one, "B" at the bottom of a Nintendo
// one); Chinese says where the button sits as well ("南键 ✕"). A pad of no known make most often
// copies the Xbox layout, so it is called by the Xbox labels.
struct LabelledPadControl {
    std::string_view control;
    TextId position;
};
constexpr LabelledPadControl kLabelledPadControls[] = {
    {"buttonSouth", TextId::PadSouthPosition},         {"buttonEast", TextId::PadEastPosition},
    {"buttonWest", TextId::PadWestPosition},           {"buttonNorth", TextId::PadNorthPosition},
    {"leftShoulder", TextId::PadLeftShoulderPosition}, {"rightShoulder", TextId::PadRightShoulderPosition},
    {"leftTrigger", TextId::PadLeftTriggerPosition},   {"rightTrigger", TextId::PadRightTriggerPosition},
};

std::string LabelledPadName(std::string_view control) {
    for (const LabelledPadControl& c : kLabelledPadControls) {
        if (!platform::EqualsIgnoreCase(c.control, control)) continue;
        const platform::InputSystem* input = platform::InputSystem::Current();
        platform::PadType type = input != nullptr ? input->currentPadType() : platform::PadType::Xbox;
        if (type == platform::PadType::Generic) type = platform::PadType::Xbox;
        const std::string& position = Tr(c.position);
        const std::string_view label = platform::PadControlLabel(type, c.control);
        if (CurrentLanguage() == Language::English) return std::string(label);
        return position + " " + std::string(label);
    }
    return {};
}

}  // namespace

std::string ControlDisplayName(std::string_view path) {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) return std::string(path);
    const std::string_view device = path.substr(0, slash);
    const std::string_view control = path.substr(slash + 1);
    if (platform::EqualsIgnoreCase(device, "<Keyboard>")) return KeyName(control);
    if (platform::EqualsIgnoreCase(device, "<Gamepad>")) {
        if (const std::string labelled = LabelledPadName(control); !labelled.empty()) return labelled;
        if (const Named* name = Find(kPadNames, control)) return NameOf(*name);
    }
    if (platform::EqualsIgnoreCase(device, "<Mouse>")) return Tr(TextId::MouseWord) + std::string(control);
    return std::string(control);
}
