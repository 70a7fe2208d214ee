/*
 * Builds the whole input asset in code: the control schemes first, then one action map for battle
 * and one for menus. In each map the actions are declared before the bindings, and a binding or
 * composite refers to its action by name and to its scheme by a group string. No input is read
 * here and no state is kept between calls; the finished asset goes to the caller.
 */
#include "shell/PlayerInputDefinition.h"

using namespace platform;

namespace {

constexpr const char* kKeyboardMouse = "Keyboard&Mouse";
constexpr const char* kGamepad = "Gamepad";
constexpr const char* kTouch = "Touch";
constexpr const char* kJoystick = "Joystick";
constexpr const char* kXR = "XR";
// Group list for bindings that belong to all five schemes at once. It repeats the names above by
// hand, so a scheme that is renamed or added has to be changed here too, or the Submit and Cancel
// bindings will not carry it.
constexpr const char* kAllSchemes = "Keyboard&Mouse;Gamepad;Touch;Joystick;XR";

// Keyboard&Mouse is the one scheme with two devices; the others name one each. The bindings below
// pass these same constants as their groups.
void AddSchemes(InputActionAsset& asset) {
    asset.AddControlScheme({kKeyboardMouse, kKeyboardMouse, {{"<Keyboard>"}, {"<Mouse>"}}});
    asset.AddControlScheme({kGamepad, kGamepad, {{"<Gamepad>"}}});
    asset.AddControlScheme({kTouch, kTouch, {{"<Touchscreen>"}}});
    asset.AddControlScheme({kJoystick, kJoystick, {{"<Joystick>"}}});
    asset.AddControlScheme({kXR, kXR, {{"<XRController>"}}});
}

// Action names are plain strings, written once in the declaration and again in every binding, so
// the compiler can't catch a binding whose name matches no action. Rename an action in both
// places, and in the code that asks for it.
void AddPlayerInputMap(InputActionAsset& asset) {
    InputActionMap& m = asset.AddActionMap("PlayerInput");
    m.AddAction("Move", ActionType::Value, "Vector2", {}, true);
    m.AddAction("Run", ActionType::Button);
    m.AddAction("Jump", ActionType::Button);
    m.AddAction("Evade", ActionType::Button);
    m.AddAction("One", ActionType::Button);
    m.AddAction("Two", ActionType::Button);
    m.AddAction("Three", ActionType::Button);
    // The only action in either map declared with an interaction, "Hold". It has a single binding,
    // the H key, and none on the gamepad.
    m.AddAction("Flower", ActionType::Button, {}, "Hold");
    m.AddAction("Appel", ActionType::Button);
    m.AddAction("Four", ActionType::Button, "Button");
    m.AddAction("Five", ActionType::Button);
    m.AddAction("Six", ActionType::Button, "Button");
    m.AddAction("Seven", ActionType::Button, "Button");
    m.AddAction("Eight", ActionType::Button, "Button");
    m.AddAction("Nine", ActionType::Button, "Button");
    m.AddAction("Ten", ActionType::Button, "Button");
    m.AddAction("Esc", ActionType::Button, "Button");
    m.AddAction("NormalAttack", ActionType::Button);
    m.AddAction("Fashu1", ActionType::Button);
    m.AddAction("Fashu2", ActionType::Button);
    m.AddAction("Drink", ActionType::Button);

    m.AddBinding("<Keyboard>/w", "Jump", kKeyboardMouse);
    m.AddBinding("<Gamepad>/buttonSouth", "Jump", kGamepad);
    m.AddBinding("<Keyboard>/1", "One", kKeyboardMouse);
    m.AddBinding("<Keyboard>/2", "Two", kKeyboardMouse);
    m.AddBinding("<Keyboard>/3", "Three", kKeyboardMouse);
    m.AddBinding("<Keyboard>/h", "Flower", kKeyboardMouse);
    m.AddBinding("<Keyboard>/s", "Appel", kKeyboardMouse);
    m.AddBinding("<Gamepad>/buttonNorth", "Appel", kGamepad);
    m.AddBinding("<Keyboard>/4", "Four", kKeyboardMouse);
    m.AddBinding("<Keyboard>/5", "Five", kKeyboardMouse);
    m.AddBinding("<Keyboard>/6", "Six", kKeyboardMouse);
    m.AddBinding("<Keyboard>/7", "Seven", kKeyboardMouse);
    m.AddBinding("<Keyboard>/8", "Eight", kKeyboardMouse);
    m.AddBinding("<Keyboard>/9", "Nine", kKeyboardMouse);
    // The number row runs from One on key 1 to Nine on key 9, so Ten takes the 0 key that follows.
    m.AddBinding("<Keyboard>/0", "Ten", kKeyboardMouse);
    m.AddBinding("<Keyboard>/shift", "Run", kKeyboardMouse);
    m.AddBinding("<Gamepad>/rightShoulder", "Run", kGamepad);
    // Despite its name, this action is not bound to the Escape key. UIManager polls that key
    // itself and also pauses on this action, so binding Escape here as well would toggle the pause
    // twice for one press.
    m.AddBinding("<Keyboard>/p", "Esc", kKeyboardMouse);
    m.AddBinding("<Gamepad>/start", "Esc", kGamepad);
    m.AddBinding("<Keyboard>/space", "Evade", kKeyboardMouse);
    m.AddBinding("<Gamepad>/buttonEast", "Evade", kGamepad);
    m.AddBinding("<Keyboard>/j", "NormalAttack", kKeyboardMouse);
    m.AddBinding("<Gamepad>/buttonWest", "NormalAttack", kGamepad);
    m.AddBinding("<Keyboard>/u", "Fashu1", kKeyboardMouse);
    // Right trigger plus buttonWest gives Fashu1, while buttonWest also has its own plain binding
    // to NormalAttack. Fashu2 below shares buttonNorth with Appel in the same way. Moving either
    // face button therefore affects two actions, so check both when changing one.
    m.AddComposite("OneModifier", "One Modifier", "Fashu1")
        .With("modifier", "<Gamepad>/rightTrigger", kGamepad)
        .With("binding", "<Gamepad>/buttonWest", kGamepad);
    m.AddBinding("<Keyboard>/i", "Fashu2", kKeyboardMouse);
    m.AddComposite("OneModifier", "One Modifier", "Fashu2")
        .With("modifier", "<Gamepad>/rightTrigger", kGamepad)
        .With("binding", "<Gamepad>/buttonNorth", kGamepad);
    m.AddBinding("<Gamepad>/leftStick", "Move", kJoystick);
    // No W and no S: W is "Jump" and S is "Appel", so the arrows alone move up and down.
    m.AddComposite("Dpad", "WASD", "Move")
        .With("up", "<Keyboard>/upArrow", kKeyboardMouse)
        .With("down", "<Keyboard>/downArrow", kKeyboardMouse)
        .With("left", "<Keyboard>/a", kKeyboardMouse)
        .With("left", "<Keyboard>/leftArrow", kKeyboardMouse)
        .With("right", "<Keyboard>/d", kKeyboardMouse)
        .With("right", "<Keyboard>/rightArrow", kKeyboardMouse);
    m.AddBinding("<XRController>/{Primary2DAxis}", "Move", kXR);
    m.AddBinding("<Keyboard>/r", "Drink", kKeyboardMouse);
    m.AddBinding("<Gamepad>/leftShoulder", "Drink", kGamepad);
}

// This map reuses keys that mean something else in battle: W and S navigate up and down here but
// are Jump and Appel in "PlayerInput". With both maps enabled, one press of W can reach both, so
// which maps are enabled matters.
void AddUIMap(InputActionAsset& asset) {
    InputActionMap& m = asset.AddActionMap("UI");
    m.AddAction("Navigate", ActionType::PassThrough, "Vector2");
    m.AddAction("Submit", ActionType::Button, "Button");
    m.AddAction("Cancel", ActionType::Button, "Button");
    m.AddAction("Point", ActionType::PassThrough, "Vector2", {}, true);
    m.AddAction("Click", ActionType::PassThrough, "Button", {}, true);
    m.AddAction("ScrollWheel", ActionType::PassThrough, "Vector2");
    m.AddAction("MiddleClick", ActionType::PassThrough, "Button");
    m.AddAction("RightClick", ActionType::PassThrough, "Button");
    m.AddAction("TrackedDevicePosition", ActionType::PassThrough, "Vector3");
    m.AddAction("TrackedDeviceOrientation", ActionType::PassThrough, "Quaternion");

    // Each direction is given twice, once per stick, so either stick can move the selection. The
    // keyboard composite below pairs WASD with the arrows in the same way.
    m.AddComposite("2DVector", "Gamepad", "Navigate")
        .With("up", "<Gamepad>/leftStick/up", kGamepad)
        .With("up", "<Gamepad>/rightStick/up", kGamepad)
        .With("down", "<Gamepad>/leftStick/down", kGamepad)
        .With("down", "<Gamepad>/rightStick/down", kGamepad)
        .With("left", "<Gamepad>/leftStick/left", kGamepad)
        .With("left", "<Gamepad>/rightStick/left", kGamepad)
        .With("right", "<Gamepad>/leftStick/right", kGamepad)
        .With("right", "<Gamepad>/rightStick/right", kGamepad);
    // The d-pad is bound whole, as one control, so it needs no up, down, left and right parts like
    // the sticks above.
    m.AddBinding("<Gamepad>/dpad", "Navigate", kGamepad);
    m.AddComposite("2DVector", "Joystick", "Navigate")
        .With("up", "<Joystick>/stick/up", kJoystick)
        .With("down", "<Joystick>/stick/down", kJoystick)
        .With("left", "<Joystick>/stick/left", kJoystick)
        .With("right", "<Joystick>/stick/right", kJoystick);
    m.AddComposite("2DVector", "Keyboard", "Navigate")
        .With("up", "<Keyboard>/w", kKeyboardMouse)
        .With("up", "<Keyboard>/upArrow", kKeyboardMouse)
        .With("down", "<Keyboard>/s", kKeyboardMouse)
        .With("down", "<Keyboard>/downArrow", kKeyboardMouse)
        .With("left", "<Keyboard>/a", kKeyboardMouse)
        .With("left", "<Keyboard>/leftArrow", kKeyboardMouse)
        .With("right", "<Keyboard>/d", kKeyboardMouse)
        .With("right", "<Keyboard>/rightArrow", kKeyboardMouse);
    // These two paths start with a wildcard instead of a device, so no single scheme fits them and
    // they carry the full list.
    m.AddBinding("*/{Submit}", "Submit", kAllSchemes);
    m.AddBinding("*/{Cancel}", "Cancel", kAllSchemes);
    m.AddBinding("<Mouse>/position", "Point", kKeyboardMouse);
    // There is no pen scheme; pen position and tip travel in the keyboard and mouse group.
    m.AddBinding("<Pen>/position", "Point", kKeyboardMouse);
    m.AddBinding("<Touchscreen>/touch*/position", "Point", kTouch);
    m.AddBinding("<Mouse>/leftButton", "Click", kKeyboardMouse);
    m.AddBinding("<Pen>/tip", "Click", kKeyboardMouse);
    m.AddBinding("<Touchscreen>/touch*/press", "Click", kTouch);
    m.AddBinding("<XRController>/trigger", "Click", kXR);
    m.AddBinding("<Mouse>/scroll", "ScrollWheel", kKeyboardMouse);
    m.AddBinding("<Mouse>/middleButton", "MiddleClick", kKeyboardMouse);
    m.AddBinding("<Mouse>/rightButton", "RightClick", kKeyboardMouse);
    m.AddBinding("<XRController>/devicePosition", "TrackedDevicePosition", kXR);
    m.AddBinding("<XRController>/deviceRotation", "TrackedDeviceOrientation", kXR);
}

}  // namespace

// The two maps don't refer to each other; they share only the scheme names.
std::unique_ptr<InputActionAsset> BuildPlayerInputControlAsset() {
    auto asset = std::make_unique<InputActionAsset>("PlayerInputControl");
    AddSchemes(*asset);
    AddPlayerInputMap(*asset);
    AddUIMap(*asset);
    return asset;
}
