/*
 * Builds the fixed control table of each device kind and answers lookups into it by name or SDL
 * number. One build function per device appends entries through LayoutBuilder, whose add methods
 * return the new entry's index; Finish then links sources to the controls computed from them. The
 * mouse, gamepad, joystick and touch builders also note their indices in file-level tables. All
 * this happens once, inside AllLayouts, so the accessors of those tables call it before they read.
 * An entry's index is its position, so the order of the add calls decides the numbers.
 */
#include "platform/input/ControlLayout.h"

#include <SDL_gamecontroller.h>

#include <array>

#include "platform/input/ControlPath.h"
#include "platform/input/Key.h"

namespace platform {
namespace {

// Entries are only appended, so an index stays right while later ones are added. A computed
// control names its sources by index, so they have to be added before it.
class LayoutBuilder {
  public:
    explicit LayoutBuilder(DeviceLayout id) { layout_.id = id; }

    int Raw(std::string name, ControlKind kind, std::uint8_t usages = kUsageNone) {
        layout_.controls.push_back({std::move(name), kind, usages, Derive::None, {}, 0.0f, 1.0f, {}});
        return layout_.size() - 1;
    }
    int Computed(std::string name, ControlKind kind, Derive derive, std::vector<int> sources,
                 std::uint8_t usages = kUsageNone) {
        layout_.controls.push_back(
            {std::move(name), kind, usages, derive, std::move(sources), 0.0f, 1.0f, {}});
        return layout_.size() - 1;
    }
    // A two-axis stick with its x, y and direction parts.
    int Stick(const std::string& name, std::uint8_t usages = kUsageNone) {
        // The stick is stored and its six parts are read from it: a stick at index 19 has x, y,
        // up, down, left and right at 20 to 25.
        const int stick = Raw(name, ControlKind::Vector2, usages);
        AxisParts(stick, name);
        return stick;
    }
    // A d-pad made of four buttons, with its vector and axes.
    struct Pad {
        int vector, up, down, left, right;
    };
    // Works the other way round from Stick: the four buttons are stored, the vector is computed
    // from them, and x and y from the vector. The sources must be listed as up, down, left, right,
    // because Derive::FromButtons reads them by place. With right and up both at 1 the vector is
    // (1, 1).
    Pad ButtonPad(const std::string& name) {
        Pad p{};
        p.up = Raw(name + "/up", ControlKind::Button);
        p.down = Raw(name + "/down", ControlKind::Button);
        p.left = Raw(name + "/left", ControlKind::Button);
        p.right = Raw(name + "/right", ControlKind::Button);
        p.vector = Computed(name, ControlKind::Vector2, Derive::FromButtons, {p.up, p.down, p.left, p.right});
        Signed(Computed(name + "/x", ControlKind::Axis, Derive::X, {p.vector}));
        Signed(Computed(name + "/y", ControlKind::Axis, Derive::Y, {p.vector}));
        return p;
    }
    // A position in pixels or metres: its axes take any value.
    int Position(const std::string& name, ControlKind kind = ControlKind::Vector2) {
        const int p = Raw(name, kind);
        Unbounded(Computed(name + "/x", ControlKind::Axis, Derive::X, {p}));
        Unbounded(Computed(name + "/y", ControlKind::Axis, Derive::Y, {p}));
        if (kind == ControlKind::Vector3) Unbounded(Computed(name + "/z", ControlKind::Axis, Derive::Z, {p}));
        return p;
    }
    void Signed(int c) { layout_.controls[static_cast<std::size_t>(c)].minValue = -1.0f; }
    // The default range of 0 to 1 would not cover a pixel position such as 640, so the limits are
    // set far beyond ordinary values.
    void Unbounded(int c) {
        layout_.controls[static_cast<std::size_t>(c)].minValue = -1e9f;
        layout_.controls[static_cast<std::size_t>(c)].maxValue = 1e9f;
    }

    // Records direct sources only: dpad/up lists dpad, and dpad lists dpad/x and dpad/y, so a
    // button's change reaches the axes in two steps. Walking c upwards keeps each list in
    // ascending order, sources ahead of what reads them. The table is moved out, so the builder is
    // spent afterwards.
    ControlLayout Finish() {
        for (int c = 0; c < layout_.size(); ++c) {
            for (int s : layout_.controls[static_cast<std::size_t>(c)].sources)
                layout_.controls[static_cast<std::size_t>(s)].dependents.push_back(c);
        }
        return std::move(layout_);
    }

  private:
    void AxisParts(int stick, const std::string& name) {
        Signed(Computed(name + "/x", ControlKind::Axis, Derive::X, {stick}));
        Signed(Computed(name + "/y", ControlKind::Axis, Derive::Y, {stick}));
        Computed(name + "/up", ControlKind::Axis, Derive::Up, {stick});
        Computed(name + "/down", ControlKind::Axis, Derive::Down, {stick});
        Computed(name + "/left", ControlKind::Axis, Derive::Left, {stick});
        Computed(name + "/right", ControlKind::Axis, Derive::Right, {stick});
    }
    ControlLayout layout_;
};

// Keyboard entries 0 .. kKeyCount−1 are the keys in Key order, so a key is its own control index.
ControlLayout BuildKeyboard() {
    LayoutBuilder b(DeviceLayout::Keyboard);
    for (int k = 0; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        std::uint8_t usages = kUsageNone;
        // Space confirms as Enter does: a panel opened with one hand on the fighting keys is
        // answered without reaching for Enter.
        if (key == Key::Enter || key == Key::NumpadEnter || key == Key::Space) usages = kUsageSubmit;
        if (key == Key::Escape) usages = kUsageCancel;
        b.Raw(std::string(KeyName(key)), ControlKind::Button, usages);
    }
    // Turns a key into its index, which holds only because the loop above added the keys first and
    // in order; the three combined modifiers therefore come after it.
    auto k = [](Key key) { return static_cast<int>(key); };
    b.Computed("shift", ControlKind::Button, Derive::AnyOf, {k(Key::LeftShift), k(Key::RightShift)});
    b.Computed("ctrl", ControlKind::Button, Derive::AnyOf, {k(Key::LeftCtrl), k(Key::RightCtrl)});
    b.Computed("alt", ControlKind::Button, Derive::AnyOf, {k(Key::LeftAlt), k(Key::RightAlt)});
    return b.Finish();
}

// Filled by BuildMouse as a side effect, and all zeros until then. The initialiser is constant, as
// for the tables below, so start-up code cannot overwrite the indices if another global asks for a
// layout early.
MouseControls mouseControls{};
ControlLayout BuildMouse() {
    LayoutBuilder b(DeviceLayout::Mouse);
    auto& m = mouseControls;
    m.position = b.Position("position");
    m.leftButton = b.Raw("leftButton", ControlKind::Button);
    m.rightButton = b.Raw("rightButton", ControlKind::Button);
    m.middleButton = b.Raw("middleButton", ControlKind::Button);
    m.forwardButton = b.Raw("forwardButton", ControlKind::Button);
    m.backButton = b.Raw("backButton", ControlKind::Button);
    m.scroll = b.Stick("scroll");
    return b.Finish();
}

std::array<int, SDL_CONTROLLER_BUTTON_MAX> gamepadButtons{};
std::array<int, SDL_CONTROLLER_AXIS_MAX> gamepadAxes{};
StickControls gamepadSticks{};
ControlLayout BuildGamepad() {
    LayoutBuilder b(DeviceLayout::Gamepad);
    // SDL buttons that the layout has no control for must read −1. Left at 0 they would point at
    // buttonSouth, the first entry added.
    gamepadButtons.fill(-1);
    auto button = [&](SDL_GameControllerButton sdl, const char* name, std::uint8_t usages = kUsageNone) {
        gamepadButtons[static_cast<std::size_t>(sdl)] = b.Raw(name, ControlKind::Button, usages);
    };
    button(SDL_CONTROLLER_BUTTON_A, "buttonSouth", kUsageSubmit);
    button(SDL_CONTROLLER_BUTTON_B, "buttonEast", kUsageCancel);
    button(SDL_CONTROLLER_BUTTON_X, "buttonWest");
    button(SDL_CONTROLLER_BUTTON_Y, "buttonNorth");
    button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder");
    button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder");
    button(SDL_CONTROLLER_BUTTON_START, "start");
    button(SDL_CONTROLLER_BUTTON_BACK, "select");
    button(SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress");
    button(SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress");
    const auto pad = b.ButtonPad("dpad");
    gamepadButtons[SDL_CONTROLLER_BUTTON_DPAD_UP] = pad.up;
    gamepadButtons[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = pad.down;
    gamepadButtons[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = pad.left;
    gamepadButtons[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = pad.right;
    gamepadSticks.leftTrigger = b.Raw("leftTrigger", ControlKind::Axis);
    gamepadSticks.rightTrigger = b.Raw("rightTrigger", ControlKind::Axis);
    gamepadSticks.leftStick = b.Stick("leftStick", kUsagePrimary2DAxis);
    gamepadSticks.rightStick = b.Stick("rightStick");
    // Both axes of a stick lead to its one Vector2 entry, not to the x and y parts, so whoever
    // writes it has to bring the two values together. Sticks and triggers cover all of SDL's axes,
    // so this table needs no −1 fill.
    gamepadAxes[SDL_CONTROLLER_AXIS_LEFTX] = gamepadAxes[SDL_CONTROLLER_AXIS_LEFTY] = gamepadSticks.leftStick;
    gamepadAxes[SDL_CONTROLLER_AXIS_RIGHTX] = gamepadAxes[SDL_CONTROLLER_AXIS_RIGHTY] =
        gamepadSticks.rightStick;
    gamepadAxes[SDL_CONTROLLER_AXIS_TRIGGERLEFT] = gamepadSticks.leftTrigger;
    gamepadAxes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT] = gamepadSticks.rightTrigger;
    return b.Finish();
}

JoystickControls joystickControls{};
ControlLayout BuildJoystick() {
    LayoutBuilder b(DeviceLayout::Joystick);
    auto& j = joystickControls;
    j.buttons[0] = b.Raw("trigger", ControlKind::Button, kUsageSubmit);
    // Names count from 1 while the array counts from 0, and the trigger stands in for the first
    // button: buttons[1] is "button2" and buttons[15] is "button16".
    for (int i = 1; i < kJoystickButtons; ++i)
        j.buttons[i] = b.Raw("button" + std::to_string(i + 1), ControlKind::Button);
    j.stick = b.Stick("stick", kUsagePrimary2DAxis);
    j.twist = b.Raw("twist", ControlKind::Axis);
    b.Signed(j.twist);
    j.throttle = b.Raw("throttle", ControlKind::Axis);
    b.Signed(j.throttle);
    const auto hat = b.ButtonPad("hat");
    j.hatUp = hat.up;
    j.hatDown = hat.down;
    j.hatLeft = hat.left;
    j.hatRight = hat.right;
    return b.Finish();
}

TouchControls touchControls{};
ControlLayout BuildTouchscreen() {
    LayoutBuilder b(DeviceLayout::Touchscreen);
    // Each slot takes four entries: press, position, and the position's x and y. Slot 3 has press
    // at 12, position at 13 and its axes at 14 and 15.
    for (int i = 0; i < kTouchSlots; ++i) {
        const std::string touch = "touch" + std::to_string(i);
        touchControls.press[i] = b.Raw(touch + "/press", ControlKind::Button);
        touchControls.position[i] = b.Position(touch + "/position");
    }
    return b.Finish();
}

ControlLayout BuildPen() {
    LayoutBuilder b(DeviceLayout::Pen);
    b.Position("position");
    b.Raw("tip", ControlKind::Button);
    b.Raw("eraser", ControlKind::Button);
    b.Raw("pressure", ControlKind::Axis);
    return b.Finish();
}

ControlLayout BuildXRController() {
    LayoutBuilder b(DeviceLayout::XRController);
    b.Position("devicePosition", ControlKind::Vector3);
    b.Raw("deviceRotation", ControlKind::Quaternion);
    b.Raw("trigger", ControlKind::Axis, kUsageSubmit);
    b.Raw("grip", ControlKind::Axis);
    b.Raw("primaryButton", ControlKind::Button);
    b.Raw("secondaryButton", ControlKind::Button, kUsageCancel);
    b.Stick("thumbstick", kUsagePrimary2DAxis);
    return b.Finish();
}

struct Layouts {
    // The order must be that of DeviceLayout, because GetLayout indexes by the enum value.
    std::array<ControlLayout, kDeviceLayoutCount> all{BuildKeyboard(),    BuildMouse(),       BuildGamepad(),
                                                      BuildJoystick(),    BuildTouchscreen(), BuildPen(),
                                                      BuildXRController()};
};

// Builds the tables on the first call and returns the same object from then on; a simultaneous
// first call from another thread waits. The build functions must not call this, even through an
// accessor, as re-entering a static's initialisation is undefined.
const Layouts& AllLayouts() {
    static const Layouts layouts;
    return layouts;
}

// In the order of DeviceLayout too, as LayoutName indexes it by enum value and LayoutFromName
// turns a position back into one.
constexpr std::array<std::string_view, kDeviceLayoutCount> kLayoutNames{
    "Keyboard", "Mouse", "Gamepad", "Joystick", "Touchscreen", "Pen", "XRController"};

}  // namespace

std::string_view LayoutName(DeviceLayout layout) {
    return kLayoutNames[static_cast<std::size_t>(layout)];
}

std::optional<DeviceLayout> LayoutFromName(std::string_view name) {
    for (int i = 0; i < kDeviceLayoutCount; ++i) {
        if (EqualsIgnoreCase(kLayoutNames[static_cast<std::size_t>(i)], name))
            return static_cast<DeviceLayout>(i);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> UsageFromName(std::string_view name) {
    if (EqualsIgnoreCase(name, "Submit")) return kUsageSubmit;
    if (EqualsIgnoreCase(name, "Cancel")) return kUsageCancel;
    if (EqualsIgnoreCase(name, "Primary2DAxis")) return kUsagePrimary2DAxis;
    return std::nullopt;
}

int ControlLayout::Find(std::string_view name) const {
    for (int i = 0; i < size(); ++i) {
        if (EqualsIgnoreCase(controls[static_cast<std::size_t>(i)].name, name)) return i;
    }
    return -1;
}

const ControlLayout& GetLayout(DeviceLayout layout) {
    return AllLayouts().all[static_cast<std::size_t>(layout)];
}

// AllLayouts is called for its side effect of filling the table, so it comes before the read.
// SDL's invalid button, −1, and numbers past the table give −1 as well.
int GamepadButtonControl(int sdlButton) {
    AllLayouts();
    if (sdlButton < 0 || sdlButton >= SDL_CONTROLLER_BUTTON_MAX) return -1;
    return gamepadButtons[static_cast<std::size_t>(sdlButton)];
}

int GamepadAxisControl(int sdlAxis) {
    AllLayouts();
    if (sdlAxis < 0 || sdlAxis >= SDL_CONTROLLER_AXIS_MAX) return -1;
    return gamepadAxes[static_cast<std::size_t>(sdlAxis)];
}

StickControls GamepadSticks() {
    AllLayouts();
    return gamepadSticks;
}

const JoystickControls& JoystickLayoutControls() {
    // Without this, a first use would hand out zeros, and 0 is a valid index, so the mistake would
    // not show.
    AllLayouts();
    return joystickControls;
}

const TouchControls& TouchLayoutControls() {
    AllLayouts();
    return touchControls;
}

const MouseControls& MouseLayoutControls() {
    AllLayouts();
    return mouseControls;
}

}  // namespace platform
