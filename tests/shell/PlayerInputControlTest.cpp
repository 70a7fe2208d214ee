/*
 * Pins down the definition of PlayerInputControl, meaning its actions, bindings and schemes in
 * their exact order, and then drives it with simulated SDL input. Each input helper feeds an event
 * through a frame, the actions report their phases to a shared log, and a test takes the log and
 * compares it with the full list it expects. Since the log listens to both maps, an extra action
 * firing fails a test just as a missing one does. The later tests cover modifiers, holds,
 * enabling, listeners, lookup and binding masks.
 */
#include "shell/PlayerInputControl.h"

#include <gmock/gmock.h>

#include "platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Phases = std::vector<std::string>;

// A plain press reports both phases within the same frame, in this order. Entries have the form
// "Jump:started", the same form the log uses.
Phases Pressed(const std::string& action) {
    return {action + ":started", action + ":performed"};
}
// Letting go is reported as canceled, even when the action has been performed before.
Phases Released(const std::string& action) {
    return {action + ":canceled"};
}

// Builds a fresh, still disabled definition for each test, with the log attached to every action.
// Tests enable the map they need, run one frame and usually empty the log before the input they
// want to judge.
class PlayerInputControlTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        controls = std::make_unique<PlayerInputControl>();
        // Listening to all actions rather than the tested one is what lets an exact comparison of
        // the log prove that nothing else fired.
        for (InputAction* a : controls->Actions())
            log.Listen(*a);
    }
    void TearDown() override {
        // The definition is released while the input system set up by the base class still exists;
        // SetUp() builds the two in the opposite order.
        controls.reset();
        SdlInputTest::TearDown();
    }
    std::unique_ptr<PlayerInputControl> controls;
    PhaseLog log;
};

// ---- The definition ----------------------------------------------------------------------------

TEST_F(PlayerInputControlTest, ActionsAreDefinedInOrderWithTheirTypesAndChecks) {
    // One line of the expected definition; the rows stand in the order in which Actions() returns
    // them, the player map before the UI map.
    struct Row {
        const char* map;
        const char* action;
        ActionType type;
        const char* expected;
        const char* interactions;
        // True for actions that must report a control already held when they are enabled. Move is
        // the one player action with it, which the test on keys held before enabling relies on.
        bool initialStateCheck;
    };
    const Row rows[] = {
        {"PlayerInput", "Move", ActionType::Value, "Vector2", "", true},
        {"PlayerInput", "Run", ActionType::Button, "", "", false},
        {"PlayerInput", "Jump", ActionType::Button, "", "", false},
        {"PlayerInput", "Evade", ActionType::Button, "", "", false},
        {"PlayerInput", "One", ActionType::Button, "", "", false},
        {"PlayerInput", "Two", ActionType::Button, "", "", false},
        {"PlayerInput", "Three", ActionType::Button, "", "", false},
        {"PlayerInput", "Flower", ActionType::Button, "", "Hold", false},
        {"PlayerInput", "Appel", ActionType::Button, "", "", false},
        {"PlayerInput", "Four", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Five", ActionType::Button, "", "", false},
        {"PlayerInput", "Six", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Seven", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Eight", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Nine", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Ten", ActionType::Button, "Button", "", false},
        {"PlayerInput", "Esc", ActionType::Button, "Button", "", false},
        {"PlayerInput", "NormalAttack", ActionType::Button, "", "", false},
        {"PlayerInput", "Fashu1", ActionType::Button, "", "", false},
        {"PlayerInput", "Fashu2", ActionType::Button, "", "", false},
        {"PlayerInput", "Drink", ActionType::Button, "", "", false},
        {"UI", "Navigate", ActionType::PassThrough, "Vector2", "", false},
        {"UI", "Submit", ActionType::Button, "Button", "", false},
        {"UI", "Cancel", ActionType::Button, "Button", "", false},
        {"UI", "Point", ActionType::PassThrough, "Vector2", "", true},
        {"UI", "Click", ActionType::PassThrough, "Button", "", true},
        {"UI", "ScrollWheel", ActionType::PassThrough, "Vector2", "", false},
        {"UI", "MiddleClick", ActionType::PassThrough, "Button", "", false},
        {"UI", "RightClick", ActionType::PassThrough, "Button", "", false},
        {"UI", "TrackedDevicePosition", ActionType::PassThrough, "Vector3", "", false},
        {"UI", "TrackedDeviceOrientation", ActionType::PassThrough, "Quaternion", "", false},
    };
    const auto actions = controls->Actions();
    // Has to stop the test on a mismatch, because the loop runs over the actions and uses the same
    // index into the table; a longer action list would read past its end.
    ASSERT_EQ(actions.size(), std::size(rows));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        SCOPED_TRACE(rows[i].action);
        EXPECT_EQ(actions[i]->actionMap().name(), rows[i].map);
        EXPECT_EQ(actions[i]->name(), rows[i].action);
        EXPECT_EQ(actions[i]->type(), rows[i].type);
        EXPECT_EQ(actions[i]->expectedControlType(), rows[i].expected);
        EXPECT_EQ(actions[i]->interactions(), rows[i].interactions);
        EXPECT_EQ(actions[i]->initialStateCheck(), rows[i].initialStateCheck);
        // The ids are checked for presence and not for their value; FindAction() also accepts them
        // as a key.
        EXPECT_FALSE(actions[i]->id().empty());
    }
}

TEST_F(PlayerInputControlTest, BindingsAreStoredInOrder) {
    // action, composite or part name ("" for a plain binding), path, groups
    using B = std::tuple<std::string, std::string, std::string, std::string>;
    // The position in this list matters as well as the content, since FindBinding() returns an
    // index into it. A composite stands directly before its parts and carries no groups of its
    // own; the groups are on the parts, so "One Modifier" is followed by "modifier" and then
    // "binding".
    const std::vector<B> player = {
        {"Jump", "", "<Keyboard>/w", "Keyboard&Mouse"},
        {"Jump", "", "<Gamepad>/buttonSouth", "Gamepad"},
        {"One", "", "<Keyboard>/1", "Keyboard&Mouse"},
        {"Two", "", "<Keyboard>/2", "Keyboard&Mouse"},
        {"Three", "", "<Keyboard>/3", "Keyboard&Mouse"},
        {"Flower", "", "<Keyboard>/h", "Keyboard&Mouse"},
        {"Appel", "", "<Keyboard>/s", "Keyboard&Mouse"},
        {"Appel", "", "<Gamepad>/buttonNorth", "Gamepad"},
        {"Four", "", "<Keyboard>/4", "Keyboard&Mouse"},
        {"Five", "", "<Keyboard>/5", "Keyboard&Mouse"},
        {"Six", "", "<Keyboard>/6", "Keyboard&Mouse"},
        {"Seven", "", "<Keyboard>/7", "Keyboard&Mouse"},
        {"Eight", "", "<Keyboard>/8", "Keyboard&Mouse"},
        {"Nine", "", "<Keyboard>/9", "Keyboard&Mouse"},
        {"Ten", "", "<Keyboard>/0", "Keyboard&Mouse"},
        {"Run", "", "<Keyboard>/shift", "Keyboard&Mouse"},
        {"Run", "", "<Gamepad>/rightShoulder", "Gamepad"},
        {"Esc", "", "<Keyboard>/p", "Keyboard&Mouse"},
        {"Esc", "", "<Gamepad>/start", "Gamepad"},
        {"Evade", "", "<Keyboard>/space", "Keyboard&Mouse"},
        {"Evade", "", "<Gamepad>/buttonEast", "Gamepad"},
        {"NormalAttack", "", "<Keyboard>/j", "Keyboard&Mouse"},
        {"NormalAttack", "", "<Gamepad>/buttonWest", "Gamepad"},
        {"Fashu1", "", "<Keyboard>/u", "Keyboard&Mouse"},
        {"Fashu1", "One Modifier", "OneModifier", ""},
        {"Fashu1", "modifier", "<Gamepad>/rightTrigger", "Gamepad"},
        {"Fashu1", "binding", "<Gamepad>/buttonWest", "Gamepad"},
        {"Fashu2", "", "<Keyboard>/i", "Keyboard&Mouse"},
        {"Fashu2", "One Modifier", "OneModifier", ""},
        {"Fashu2", "modifier", "<Gamepad>/rightTrigger", "Gamepad"},
        {"Fashu2", "binding", "<Gamepad>/buttonNorth", "Gamepad"},
        {"Move", "", "<Gamepad>/leftStick", "Joystick"},
        {"Move", "WASD", "Dpad", ""},
        {"Move", "up", "<Keyboard>/upArrow", "Keyboard&Mouse"},
        {"Move", "down", "<Keyboard>/downArrow", "Keyboard&Mouse"},
        {"Move", "left", "<Keyboard>/a", "Keyboard&Mouse"},
        {"Move", "left", "<Keyboard>/leftArrow", "Keyboard&Mouse"},
        {"Move", "right", "<Keyboard>/d", "Keyboard&Mouse"},
        {"Move", "right", "<Keyboard>/rightArrow", "Keyboard&Mouse"},
        {"Move", "", "<XRController>/{Primary2DAxis}", "XR"},
        {"Drink", "", "<Keyboard>/r", "Keyboard&Mouse"},
        {"Drink", "", "<Gamepad>/leftShoulder", "Gamepad"},
    };
    std::vector<B> actual;
    // Flattens each binding to the four compared fields, so that one comparison covers content,
    // order and count, and a failure prints both lists.
    for (const InputBinding& b : controls->PlayerInput().Get().bindings())
        actual.emplace_back(b.action, b.name, b.path, b.groups);
    EXPECT_EQ(actual, player);

    const auto& ui = controls->UI().Get().bindings();
    // Must hold before the spot checks below, which index up to 37, the last of the 38 entries.
    ASSERT_EQ(ui.size(), 38u);
    // The UI list is sampled rather than written out: the opening composite, single entries
    // further on, one with several groups, and the very last one. An entry inserted or dropped in
    // between shifts the later indices or the size.
    EXPECT_TRUE(ui[0].isComposite);
    EXPECT_EQ(ui[0].path, "2DVector");
    EXPECT_EQ(ui[9].path, "<Gamepad>/dpad");
    EXPECT_EQ(ui[24].path, "*/{Submit}");
    EXPECT_EQ(ui[24].groups, "Keyboard&Mouse;Gamepad;Touch;Joystick;XR");
    EXPECT_EQ(ui[28].path, "<Touchscreen>/touch*/position");
    EXPECT_EQ(ui[37].path, "<XRController>/deviceRotation");
}

TEST_F(PlayerInputControlTest, SchemesAreFoundByNameAndCached) {
    struct Row {
        // A reference, so the table looks at the scheme the getter returns and makes no copy of
        // it.
        const InputControlScheme& scheme;
        const char* name;
        std::vector<std::string> devices;
    };
    const Row rows[] = {
        {controls->KeyboardMouseScheme(), "Keyboard&Mouse", {"<Keyboard>", "<Mouse>"}},
        {controls->GamepadScheme(), "Gamepad", {"<Gamepad>"}},
        {controls->TouchScheme(), "Touch", {"<Touchscreen>"}},
        {controls->JoystickScheme(), "Joystick", {"<Joystick>"}},
        {controls->XRScheme(), "XR", {"<XRController>"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(r.scheme.name, r.name);
        EXPECT_EQ(r.scheme.bindingGroup, r.name);
        std::vector<std::string> devices;
        // Collects the paths for one comparison in order, and checks on the way that each device
        // is required outright, neither optional nor an alternative to another.
        for (const auto& d : r.scheme.deviceRequirements) {
            devices.push_back(d.controlPath);
            EXPECT_FALSE(d.isOptional);
            EXPECT_FALSE(d.isOR);
        }
        EXPECT_EQ(devices, r.devices);
    }
    // Compares addresses, not contents: the getter must hand out the element stored in the list,
    // here the second one, after "Keyboard&Mouse".
    EXPECT_EQ(&controls->GamepadScheme(), &controls->controlSchemes()[1]);
}

// ---- Every binding, driven by SDL events ----------------------------------------------------------

TEST_F(PlayerInputControlTest, EveryKeyboardBindingOfThePlayerMap) {
    // A row names a key and the one action it must trigger. Several keys may share an action: both
    // shift keys reach Run through the single "<Keyboard>/shift" binding.
    struct Row {
        SDL_Scancode key;
        std::string action;
        // Set for Flower, whose Hold interaction delays performed, so that a short press gives
        // started alone.
        bool hold = false;
    };
    const Row rows[] = {
        {SDL_SCANCODE_W, "Jump"},    {SDL_SCANCODE_1, "One"},          {SDL_SCANCODE_2, "Two"},
        {SDL_SCANCODE_3, "Three"},   {SDL_SCANCODE_H, "Flower", true}, {SDL_SCANCODE_S, "Appel"},
        {SDL_SCANCODE_4, "Four"},    {SDL_SCANCODE_5, "Five"},         {SDL_SCANCODE_6, "Six"},
        {SDL_SCANCODE_7, "Seven"},   {SDL_SCANCODE_8, "Eight"},        {SDL_SCANCODE_9, "Nine"},
        {SDL_SCANCODE_0, "Ten"},     {SDL_SCANCODE_LSHIFT, "Run"},     {SDL_SCANCODE_RSHIFT, "Run"},
        {SDL_SCANCODE_P, "Esc"},     {SDL_SCANCODE_SPACE, "Evade"},    {SDL_SCANCODE_J, "NormalAttack"},
        {SDL_SCANCODE_U, "Fashu1"},  {SDL_SCANCODE_I, "Fashu2"},       {SDL_SCANCODE_R, "Drink"},
        {SDL_SCANCODE_UP, "Move"},   {SDL_SCANCODE_DOWN, "Move"},      {SDL_SCANCODE_A, "Move"},
        {SDL_SCANCODE_LEFT, "Move"}, {SDL_SCANCODE_D, "Move"},         {SDL_SCANCODE_RIGHT, "Move"},
    };
    controls->PlayerInput().Enable();
    Frame();
    // Drops whatever the first enabled frame logged, so the first row is judged on its own key.
    log.Take();
    for (const Row& r : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(r.key));
        Key(r.key, true);
        // The whole log is compared, so a key that also set off a second action would fail here.
        EXPECT_EQ(log.Take(), r.hold ? Phases{r.action + ":started"} : Pressed(r.action));
        Key(r.key, false);
        // The same for the hold row: released before its time is up, Flower goes from started
        // straight to canceled.
        EXPECT_EQ(log.Take(), Released(r.action));
    }
}

TEST_F(PlayerInputControlTest, KeysMoveAlongTheirOwnAxisOnly) {
    struct Row {
        SDL_Scancode key;
        Vec2 move;
    };
    // W and S are in the table to show that they leave Move at zero; in the player map they belong
    // to Jump and Appel, and up and down come from the arrow keys alone.
    const Row rows[] = {{SDL_SCANCODE_UP, {0, 1}}, {SDL_SCANCODE_DOWN, {0, -1}},
                        {SDL_SCANCODE_A, {-1, 0}}, {SDL_SCANCODE_LEFT, {-1, 0}},
                        {SDL_SCANCODE_D, {1, 0}},  {SDL_SCANCODE_RIGHT, {1, 0}},
                        {SDL_SCANCODE_W, {0, 0}},  {SDL_SCANCODE_S, {0, 0}}};
    controls->PlayerInput().Enable();
    Frame();
    for (const Row& r : rows) {
        SCOPED_TRACE(SDL_GetScancodeName(r.key));
        Key(r.key, true);
        EXPECT_EQ(controls->PlayerInput().Move().ReadValue<Vec2>(), r.move);
        Key(r.key, false);
        // Back at zero after each release, so no direction carries over into the next row.
        EXPECT_EQ(controls->PlayerInput().Move().ReadValue<Vec2>(), Vec2{});
    }
    // A diagonal is normalized.
    PushKey(SDL_SCANCODE_D, true);
    // PushKey() only queues its event, while Key() also runs the frame, so both keys arrive
    // together. The raw sum (1, 1) has length 1.414, and dividing by it gives 0.7071 on each axis.
    Key(SDL_SCANCODE_UP, true);
    const Vec2 diagonal = controls->PlayerInput().Move().ReadValue<Vec2>();
    EXPECT_NEAR(diagonal.x, 0.7071f, 1e-3f);
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-3f);
}

TEST_F(PlayerInputControlTest, EveryGamepadBindingOfThePlayerMap) {
    struct Row {
        SDL_GameControllerButton button;
        std::string action;
    };
    // Buttons that act without a modifier. X and Y are here with their plain actions, which holds
    // because the right trigger is at rest throughout the loop.
    const Row rows[] = {
        {SDL_CONTROLLER_BUTTON_A, "Jump"},
        {SDL_CONTROLLER_BUTTON_Y, "Appel"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Run"},
        {SDL_CONTROLLER_BUTTON_START, "Esc"},
        {SDL_CONTROLLER_BUTTON_B, "Evade"},
        {SDL_CONTROLLER_BUTTON_X, "NormalAttack"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Drink"},
    };
    SDL_Joystick* pad = AttachPad();
    controls->PlayerInput().Enable();
    Frame();
    log.Take();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        PadButton(pad, r.button, true);
        EXPECT_EQ(log.Take(), Pressed(r.action));
        PadButton(pad, r.button, false);
        EXPECT_EQ(log.Take(), Released(r.action));
    }
    // The left stick drives "Move" (its binding is in the "Joystick" scheme, but no mask is set).
    PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    // Move is a Value action, yet leaving rest logs the same started and performed pair as a
    // button, and returning to the centre logs canceled.
    EXPECT_EQ(log.Take(), Pressed("Move"));
    EXPECT_NEAR(controls->PlayerInput().Move().ReadValue<Vec2>().x, 1.0f, 1e-4f);
    PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(log.Take(), Released("Move"));
    // The trigger alone is only a modifier.
    PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    // Both spells have the trigger as their modifier part, so pulling it without a face button
    // must start neither of them.
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(PlayerInputControlTest, EveryBindingOfTheUIMap) {
    SDL_Joystick* pad = AttachPad();
    // A second device beside the gamepad, attached with false; the joystick rows drive it by raw
    // axis and button numbers, such as axis 1 for up and button 0 for its trigger.
    SDL_Joystick* stick = AttachPad(false);
    controls->UI().Enable();
    Frame();
    log.Take();

    // One control to try: drive(true) presses it and drive(false) lets it go, each including the
    // frame that delivers the event. The two lists are the complete log expected after each half.
    struct Row {
        std::string what;
        std::function<void(bool)> drive;
        Phases press;
        Phases release;
    };
    // These helpers return functions that run later, in the loop, so the key, device and number
    // are captured by value; the helper's parameters are gone by then.
    auto key = [&](SDL_Scancode k) { return [this, k](bool down) { Key(k, down); }; };
    auto button = [&](SDL_Joystick* j, int b) { return [this, j, b](bool down) { PadButton(j, b, down); }; };
    auto axis = [&](SDL_Joystick* j, int a, Sint16 v) {
        // Letting go of a stick means sending 0, its centre, whichever direction it was pushed.
        return [this, j, a, v](bool down) { PadAxis(j, a, down ? v : Sint16{0}); };
    };
    auto mouse = [&](Uint8 b) {
        return [this, b](bool down) {
            PushMouseButton(b, down, 10, 20);
            Frame();
        };
    };
    // Navigate is a PassThrough action: each change of value is performed, without started or
    // canceled. Pressing and releasing therefore log the same single entry, and one list serves
    // both halves.
    const Phases nav{"Navigate:performed"};
    // The mouse rows depend on their order. The first one brings the pointer to (10, 20) and so
    // also logs Point; the right and middle buttons act at the same place and log their own click
    // alone.
    const std::vector<Row> rows = {
        {"w", key(SDL_SCANCODE_W), nav, nav},
        {"up arrow", key(SDL_SCANCODE_UP), nav, nav},
        {"s", key(SDL_SCANCODE_S), nav, nav},
        {"down arrow", key(SDL_SCANCODE_DOWN), nav, nav},
        {"a", key(SDL_SCANCODE_A), nav, nav},
        {"left arrow", key(SDL_SCANCODE_LEFT), nav, nav},
        {"d", key(SDL_SCANCODE_D), nav, nav},
        {"right arrow", key(SDL_SCANCODE_RIGHT), nav, nav},
        {"gamepad dpad up", button(pad, SDL_CONTROLLER_BUTTON_DPAD_UP), nav, nav},
        {"gamepad dpad left", button(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT), nav, nav},
        {"gamepad left stick up", axis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN), nav, nav},
        {"gamepad left stick right", axis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX), nav, nav},
        {"gamepad right stick down", axis(pad, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MAX), nav, nav},
        {"gamepad right stick left", axis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN), nav, nav},
        {"joystick stick up", axis(stick, 1, SDL_JOYSTICK_AXIS_MIN), nav, nav},
        {"joystick stick right", axis(stick, 0, SDL_JOYSTICK_AXIS_MAX), nav, nav},
        {"enter", key(SDL_SCANCODE_RETURN), Pressed("Submit"), Released("Submit")},
        {"space", key(SDL_SCANCODE_SPACE), Pressed("Submit"), Released("Submit")},
        {"gamepad south", button(pad, SDL_CONTROLLER_BUTTON_A), Pressed("Submit"), Released("Submit")},
        {"joystick trigger", button(stick, 0), Pressed("Submit"), Released("Submit")},
        {"escape", key(SDL_SCANCODE_ESCAPE), Pressed("Cancel"), Released("Cancel")},
        {"gamepad east", button(pad, SDL_CONTROLLER_BUTTON_B), Pressed("Cancel"), Released("Cancel")},
        {"mouse left", mouse(SDL_BUTTON_LEFT), {"Point:performed", "Click:performed"}, {"Click:performed"}},
        {"mouse right", mouse(SDL_BUTTON_RIGHT), {"RightClick:performed"}, {"RightClick:performed"}},
        {"mouse middle", mouse(SDL_BUTTON_MIDDLE), {"MiddleClick:performed"}, {"MiddleClick:performed"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // drive() has already run the frame, so the log can be taken at once.
        r.drive(true);
        EXPECT_EQ(log.Take(), r.press);
        r.drive(false);
        EXPECT_EQ(log.Take(), r.release);
    }

    // Built by hand and zeroed first, so the horizontal fields stay 0; the whole-step and the
    // precise vertical amounts are both set to one notch.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    SDL_PushEvent(&wheel);
    Frame();
    EXPECT_EQ(log.Take(), Phases{"ScrollWheel:performed"});
    // Must be read before the next frame, in which the wheel goes back to zero and that change is
    // reported as another performed.
    EXPECT_EQ(controls->UI().ScrollWheel().ReadValue<Vec2>(), (Vec2{0, 1}));
    Frame();  // the wheel rests again
    EXPECT_EQ(log.Take(), Phases{"ScrollWheel:performed"});

    // Finger positions are fractions of the screen, so the size has to be known before the touch:
    // 0.5 of 1000 by 500 gives the point (500, 250).
    system->SetScreenSize({1000, 500});
    PushFinger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(log.Take(), (Phases{"Point:performed", "Click:performed"}));
    EXPECT_EQ(controls->UI().Point().ReadValue<Vec2>(), (Vec2{500, 250}));
    // Lifted where it went down, so the position does not change and Click is the one action to
    // report.
    PushFinger(SDL_FINGERUP, 7, 0.5f, 0.5f);
    Frame();
    EXPECT_EQ(log.Take(), Phases{"Click:performed"});
}

// ---- The shared-button rule --------------------------------------------------------------------------

TEST_F(PlayerInputControlTest, RightTriggerWithAFaceButtonCastsTheSpellOnly) {
    // A face button with the two actions that share it: the spell when the right trigger is held
    // first, the plain one otherwise.
    struct Row {
        SDL_GameControllerButton button;
        std::string spell;
        std::string plain;
    };
    const Row rows[] = {{SDL_CONTROLLER_BUTTON_X, "Fashu1", "NormalAttack"},
                        {SDL_CONTROLLER_BUTTON_Y, "Fashu2", "Appel"}};
    SDL_Joystick* pad = AttachPad();
    controls->PlayerInput().Enable();
    Frame();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spell);
        // Starts each row with an empty log; for the first row this removes what the enabling
        // frame may have left.
        log.Take();
        // Modifier first: the spell, and nothing else.
        PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        PadButton(pad, r.button, true);
        // The plain action has a binding on this very button, so its absence from the log is the
        // point of the check.
        EXPECT_EQ(log.Take(), Pressed(r.spell));
        PadButton(pad, r.button, false);
        EXPECT_EQ(log.Take(), Released(r.spell));
        // A trigger rests at the minimum of its axis, unlike a stick, which rests at 0.
        PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        EXPECT_THAT(log.Take(), IsEmpty());

        // The button alone: the plain action.
        PadButton(pad, r.button, true);
        // The action is settled at the moment the button goes down. That is why pulling the
        // trigger next changes nothing, and the release still belongs to the plain action.
        EXPECT_EQ(log.Take(), Pressed(r.plain));
        // The modifier pulled afterwards neither interrupts it nor casts.
        PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
        EXPECT_THAT(log.Take(), IsEmpty());
        PadButton(pad, r.button, false);
        EXPECT_EQ(log.Take(), Released(r.plain));

        // Releasing the modifier before the button ends the spell; the button stays the spell's.
        PadButton(pad, r.button, true);
        // The trigger is still pulled from the step before, so this press counts as modifier first
        // and casts again.
        EXPECT_EQ(log.Take(), Pressed(r.spell));
        PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        EXPECT_EQ(log.Take(), Released(r.spell));
        PadButton(pad, r.button, false);
        // With the trigger gone the button was still down for a while, yet the plain action
        // neither started then nor cancels now.
        EXPECT_THAT(log.Take(), IsEmpty());
    }
}

TEST_F(PlayerInputControlTest, ADisabledSpellLeavesTheButtonToThePlainAction) {
    SDL_Joystick* pad = AttachPad();
    controls->PlayerInput().Enable();
    // Switches off one action inside an enabled map; this has to come after the map's Enable(),
    // which turns on all of its actions.
    controls->PlayerInput().Fashu1().Disable();
    Frame();
    log.Take();
    PadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    PadButton(pad, SDL_CONTROLLER_BUTTON_X, true);
    // With trigger and button both down the spell would normally win, as in the test above. A
    // disabled spell makes no claim on the button, so the press falls through to the attack.
    EXPECT_EQ(log.Take(), Pressed("NormalAttack"));
}

// ---- Hold ----------------------------------------------------------------------------------------------

TEST_F(PlayerInputControlTest, HoldingHPerformsFlowerAfterTheHoldTime) {
    controls->PlayerInput().Enable();
    Frame();
    std::vector<double> durations;
    // An additional callback next to the log, needed because the log keeps names and phases but
    // not how long the control was held.
    controls->PlayerInput().Flower().performed.Add(
        [&](const CallbackContext& c) { durations.push_back(c.duration()); });
    log.Take();
    Key(SDL_SCANCODE_H, true);
    EXPECT_EQ(log.Take(), Phases{"Flower:started"});
    // Seven frames of 0.05 s make 0.35 s, still short of the hold time; the eighth brings it to
    // 0.40 s and performs the action.
    for (int i = 0; i < 7; ++i)
        Frame(0.05);  // 0.35 s
    EXPECT_THAT(log.Take(), IsEmpty());
    Frame(0.05);  // 0.40 s
    EXPECT_EQ(log.Take(), Phases{"Flower:performed"});
    ASSERT_EQ(durations.size(), 1u);
    // The duration counts from the press: 8 * 0.05 = 0.4. The tolerance absorbs the rounding of
    // the repeated additions.
    EXPECT_NEAR(durations[0], 0.4, 1e-6);
    // Performed comes once per hold, so another half second with the key down adds nothing.
    Frame(0.5);
    EXPECT_THAT(log.Take(), IsEmpty());
    Key(SDL_SCANCODE_H, false);
    EXPECT_EQ(log.Take(), Phases{"Flower:canceled"});

    // Let go early: canceled, never performed.
    Key(SDL_SCANCODE_H, true);
    // 0.3 s is below the hold time, so the release must give canceled with no performed between.
    Frame(0.3);
    Key(SDL_SCANCODE_H, false);
    EXPECT_EQ(log.Take(), (Phases{"Flower:started", "Flower:canceled"}));
}

// ---- Enabling ------------------------------------------------------------------------------------------

TEST_F(PlayerInputControlTest, InstancesAreIndependent) {
    // Two further definitions beside the fixture's own, which stays disabled here. All of them see
    // the same keys, but each has its own enabled state and callbacks.
    PlayerInputControl character;
    PlayerInputControl uiManager;
    int characterSlot = 0, characterPause = 0, managerPause = 0;
    character.PlayerInput().One().started.Add([&](const CallbackContext&) { ++characterSlot; });
    character.PlayerInput().Esc().started.Add([&](const CallbackContext&) { ++characterPause; });
    uiManager.PlayerInput().Esc().started.Add([&](const CallbackContext&) { ++managerPause; });
    // Called on the whole definition, whereas the character below enables its player map alone.
    uiManager.Enable();
    Frame();

    // Before the battle starts, slot keys do nothing, but P still pauses.
    Key(SDL_SCANCODE_1, true);
    Key(SDL_SCANCODE_1, false);
    Key(SDL_SCANCODE_P, true);
    Key(SDL_SCANCODE_P, false);
    // The character already has its callback registered, but its map is off, so the press is lost
    // and is not made up for later.
    EXPECT_EQ(characterSlot, 0);
    EXPECT_EQ(managerPause, 1);

    character.PlayerInput().Enable();
    EXPECT_TRUE(character.PlayerInput().enabled());
    // Enabling one map leaves the other map of the same instance off.
    EXPECT_FALSE(character.UI().enabled());
    Key(SDL_SCANCODE_1, true);
    Key(SDL_SCANCODE_1, false);
    EXPECT_EQ(characterSlot, 1);

    // The character dies: its map goes off, the manager's stays.
    character.PlayerInput().Disable();
    Key(SDL_SCANCODE_1, true);
    Key(SDL_SCANCODE_P, true);
    // The slot count stays at the 1 reached while the map was on. The character's pause count is
    // still 0 because P was pressed only before its map was enabled and after it was disabled.
    EXPECT_EQ(characterSlot, 1);
    EXPECT_EQ(characterPause, 0);
    EXPECT_EQ(managerPause, 2);
}

TEST_F(PlayerInputControlTest, MoveReportsAKeyAlreadyHeldWhenEnabledButButtonsWaitForANewPress) {
    // Both keys go down in one frame while the map is still off, so neither press is seen as a new
    // one later.
    PushKey(SDL_SCANCODE_RIGHT, true);
    Key(SDL_SCANCODE_J, true);
    controls->PlayerInput().Enable();
    // Enabling logs nothing by itself; the check of controls already held happens in the next
    // frame.
    EXPECT_THAT(log.Take(), IsEmpty());
    Frame();
    // Move alone is reported, because it has the initial state check. J is down as well, but a
    // button action waits for a fresh press.
    EXPECT_EQ(log.Take(), Pressed("Move"));
    EXPECT_EQ(controls->PlayerInput().Move().ReadValue<Vec2>(), (Vec2{1, 0}));
    Key(SDL_SCANCODE_J, false);
    // NormalAttack was not started by the held key, so letting go has nothing to cancel.
    EXPECT_THAT(log.Take(), IsEmpty());
    Key(SDL_SCANCODE_J, true);
    EXPECT_EQ(log.Take(), Pressed("NormalAttack"));
}

TEST_F(PlayerInputControlTest, DisablingCancelsWhatIsInProgress) {
    controls->PlayerInput().Enable();
    Frame();
    PushKey(SDL_SCANCODE_D, true);
    Key(SDL_SCANCODE_LSHIFT, true);
    // Confirms that Run really is in progress; otherwise the cancellation checked below would
    // prove nothing.
    EXPECT_FLOAT_EQ(controls->PlayerInput().Run().ReadValue<float>(), 1.0f);
    log.Take();
    controls->PlayerInput().Disable();
    // The cancellations arrive during Disable() itself, with no frame in between, and in the order
    // Move, Run.
    EXPECT_EQ(log.Take(), (Phases{"Move:canceled", "Run:canceled"}));
    // Reads 0 although the shift key is still physically down, since a disabled action no longer
    // follows its control.
    EXPECT_FLOAT_EQ(controls->PlayerInput().Run().ReadValue<float>(), 0.0f);
    Key(SDL_SCANCODE_J, true);
    EXPECT_THAT(log.Take(), IsEmpty());
}

// ---- Listener interfaces -------------------------------------------------------------------------------

struct RecordingListener : IPlayerInputActions {
    // Entries in the order of arrival, in the same "action:phase" form the log uses.
    std::vector<std::string> calls;
    // The name comes from the handler that was called and the phase from the context, so an action
    // wired to the wrong handler shows up under the wrong name.
    void Note(const char* what, const CallbackContext& c) {
        calls.push_back(std::string(what) + ":" + std::string(PhaseName(c.phase)));
    }
    void OnMove(const CallbackContext& c) override { Note("Move", c); }
    void OnRun(const CallbackContext& c) override { Note("Run", c); }
    void OnJump(const CallbackContext& c) override { Note("Jump", c); }
    void OnEvade(const CallbackContext& c) override { Note("Evade", c); }
    void OnOne(const CallbackContext& c) override { Note("One", c); }
    void OnTwo(const CallbackContext& c) override { Note("Two", c); }
    void OnThree(const CallbackContext& c) override { Note("Three", c); }
    void OnFlower(const CallbackContext& c) override { Note("Flower", c); }
    void OnAppel(const CallbackContext& c) override { Note("Appel", c); }
    void OnFour(const CallbackContext& c) override { Note("Four", c); }
    void OnFive(const CallbackContext& c) override { Note("Five", c); }
    void OnSix(const CallbackContext& c) override { Note("Six", c); }
    void OnSeven(const CallbackContext& c) override { Note("Seven", c); }
    void OnEight(const CallbackContext& c) override { Note("Eight", c); }
    void OnNine(const CallbackContext& c) override { Note("Nine", c); }
    void OnTen(const CallbackContext& c) override { Note("Ten", c); }
    void OnEsc(const CallbackContext& c) override { Note("Esc", c); }
    void OnNormalAttack(const CallbackContext& c) override { Note("NormalAttack", c); }
    void OnFashu1(const CallbackContext& c) override { Note("Fashu1", c); }
    void OnFashu2(const CallbackContext& c) override { Note("Fashu2", c); }
    void OnDrink(const CallbackContext& c) override { Note("Drink", c); }
};

TEST_F(PlayerInputControlTest, ListenersHearAllThreePhasesOfEveryAction) {
    RecordingListener a, b;
    auto map = controls->PlayerInput();
    map.AddCallbacks(&a);
    // A second registration that took effect would double each entry, giving six calls instead of
    // the three expected for one key stroke.
    map.AddCallbacks(&a);  // already registered: ignored
    // A null listener is accepted without effect, and the calls that follow must work as before.
    map.AddCallbacks(nullptr);
    map.Enable();
    Frame();
    Key(SDL_SCANCODE_0, true);
    Key(SDL_SCANCODE_0, false);
    EXPECT_THAT(a.calls, ElementsAre("Ten:started", "Ten:performed", "Ten:canceled"));

    // SetCallbacks() replaces the listeners where AddCallbacks() adds to them: from here on a
    // stays at its 3 calls and b alone hears Drink.
    map.SetCallbacks(&b);
    Key(SDL_SCANCODE_R, true);
    EXPECT_THAT(a.calls.size(), 3u);
    EXPECT_THAT(b.calls, ElementsAre("Drink:started", "Drink:performed"));

    // Removed while R is still held, so the canceled phase of Drink no longer reaches b and its
    // count stays at 2.
    map.RemoveCallbacks(&b);
    Key(SDL_SCANCODE_R, false);
    EXPECT_THAT(b.calls.size(), 2u);
}

TEST_F(PlayerInputControlTest, FindsActionsAndBindings) {
    // Three kinds of key lead to an action: its bare name, "map/name", and its id. The addresses
    // are compared, so the very same action object must come back.
    EXPECT_EQ(controls->FindAction("Jump"), &controls->PlayerInput().Jump());
    EXPECT_EQ(controls->FindAction("UI/Submit"), &controls->UI().Submit());
    EXPECT_EQ(controls->FindAction(controls->PlayerInput().Drink().id()), &controls->PlayerInput().Drink());
    EXPECT_EQ(controls->FindAction("Nothing"), nullptr);
    // The second argument decides what a failed search does: by default it returns null, with true
    // it throws.
    EXPECT_THROW(controls->FindAction("Nothing", true), std::out_of_range);
    EXPECT_TRUE(controls->Contains(&controls->UI().Point()));
    PlayerInputControl other;
    // Membership goes by identity: an action with the same name in another instance does not
    // count.
    EXPECT_FALSE(controls->Contains(&other.UI().Point()));

    InputAction* action = nullptr;
    InputBinding mask;
    // Only the path is filled in, and the search matches on that alone.
    mask.path = "<Gamepad>/start";
    // The index counts from 0 through the player map's bindings as listed in the order test above:
    // "<Gamepad>/start" is the second Esc entry, after seventeen bindings of other actions and the
    // P key. The action it belongs to comes back through the second argument.
    EXPECT_EQ(controls->FindBinding(mask, action), 18);
    EXPECT_EQ(action, &controls->PlayerInput().Esc());
}

TEST_F(PlayerInputControlTest, ABindingMaskLimitsTheBindingsToOneScheme) {
    SDL_Joystick* pad = AttachPad();
    InputBinding mask;
    // The mask names a binding group; bindings outside that group stop responding, whatever device
    // is attached.
    mask.groups = "Keyboard&Mouse";
    controls->SetBindingMask(mask);
    controls->PlayerInput().Enable();
    Frame();
    log.Take();
    PadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
    // South and W are both bound to Jump, in different groups. The silent pad and the working key
    // together show that the mask filters single bindings and does not switch off the action.
    EXPECT_THAT(log.Take(), IsEmpty());
    Key(SDL_SCANCODE_W, true);
    EXPECT_EQ(log.Take(), Pressed("Jump"));
}

}  // namespace
}  // namespace platform::testing
