/*
 * Follows input from SDL events, virtual presses and scripts through the devices to the game's
 * actions. Events are queued and take effect at the next frame, when device values change and
 * bound actions report started, performed or canceled. The fixture enables the player's action map
 * and logs these phases; log.Take hands over what has gathered since the last call, so each check
 * sees only its own step. The keyboard poll, which asks about a key without an action, is tested
 * beside it. The last test uses its own world to separate real time from scaled time.
 */
#include "platform/input/InputSystem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/InputTestSupport.h"
#include "platform/input/Keyboard.h"
#include "shell/PlayerInputControl.h"
#include "support/TestWorld.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class InputSystemTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        controls = std::make_unique<PlayerInputControl>();
        for (InputAction* a : controls->Actions())
            log.Listen(*a);
        controls->PlayerInput().Enable();
        Frame();
    }
    void TearDown() override {
        // Reverse order of SetUp: the actions go before the base fixture is torn down.
        controls.reset();
        SdlInputTest::TearDown();
    }
    std::unique_ptr<PlayerInputControl> controls;
    PhaseLog log;
};

TEST_F(InputSystemTest, GamepadsComeAndGoWhileRunning) {
    std::vector<std::string> seen;
    system->deviceAdded.Add(
        [&](const InputDevice& d) { seen.push_back(fmt::format("+{}", LayoutName(d.layout()))); });
    system->deviceRemoved.Add(
        [&](const InputDevice& d) { seen.push_back(fmt::format("-{}", LayoutName(d.layout()))); });

    SDL_Joystick* pad = AttachPad();
    ASSERT_EQ(system->DevicesOf(DeviceLayout::Gamepad).size(), 1u);
    EXPECT_FALSE(system->DevicesOf(DeviceLayout::Gamepad)[0]->isVirtual());
    // Set without a frame of its own, so the button arrives together with the axis move below; the
    // check leaves the order of the two actions open.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    EXPECT_THAT(log.Take(),
                UnorderedElementsAre("Jump:started", "Jump:performed", "Move:started", "Move:performed"));

    // Pulled out while held: what it held is released.
    DetachPad(pad);
    EXPECT_THAT(log.Take(), UnorderedElementsAre("Jump:canceled", "Move:canceled"));
    EXPECT_TRUE(system->DevicesOf(DeviceLayout::Gamepad).empty());
    // Without the release on removal, the stick would go on reading full left.
    EXPECT_EQ(controls->PlayerInput().Move().ReadValue<Vec2>(), Vec2{});

    SDL_Joystick* again = AttachPad();
    PadButton(again, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_THAT(log.Take(), ElementsAre("Evade:started", "Evade:performed"));
    EXPECT_THAT(seen, ElementsAre("+Gamepad", "-Gamepad", "+Gamepad"));
}

TEST_F(InputSystemTest, PlainJoysticksAreJoysticksAndGoToo) {
    // False makes a joystick that is not a game controller, so it must not be listed as a gamepad.
    SDL_Joystick* stick = AttachPad(false);
    ASSERT_EQ(system->DevicesOf(DeviceLayout::Joystick).size(), 1u);
    EXPECT_TRUE(system->DevicesOf(DeviceLayout::Gamepad).empty());
    const InputDevice& device = *system->DevicesOf(DeviceLayout::Joystick)[0];
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_LEFTUP);
    PadAxis(stick, 1, SDL_JOYSTICK_AXIS_MIN);
    // Left and up together read as x -1 and y 1. In SDL the lowest value of a vertical axis points
    // up, hence stick/up at 1.
    EXPECT_EQ(device.Value(GetLayout(DeviceLayout::Joystick).Find("hat")), (InputValue{-1, 1, 0, 0}));
    EXPECT_NEAR(device.Value(GetLayout(DeviceLayout::Joystick).Find("stick/up")).x, 1.0f, 1e-4f);
    DetachPad(stick);
    EXPECT_TRUE(system->DevicesOf(DeviceLayout::Joystick).empty());
}

TEST_F(InputSystemTest, SticksHaveADeadZone) {
    SDL_Joystick* pad = AttachPad();
    const InputDevice& device = *system->DevicesOf(DeviceLayout::Gamepad)[0];
    const int stick = GetLayout(DeviceLayout::Gamepad).Find("leftStick");
    struct Row {
        Sint16 raw;
        float x;
    };
    // The usable range runs from 0.125 to 0.925, 0.8 wide, and is stretched to 0 to 1. A raw 3000
    // is about 0.09 and gives 0; 16384 is 0.5 and gives 0.375 / 0.8 = 0.469; 31000 is about 0.95
    // and gives 1.
    const Row rows[] = {{3000, 0.0f}, {16384, (0.5f - 0.125f) / 0.8f}, {31000, 1.0f}, {-32768, -1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.raw);
        PadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, r.raw);
        EXPECT_NEAR(device.Value(stick).x, r.x, 2e-3f);
    }
}

TEST_F(InputSystemTest, TheKeyPollSeesKeysDownThisFrameOnly) {
    struct Row {
        SDL_Scancode scancode;
        platform::Key key;
    };
    const Row rows[] = {{SDL_SCANCODE_ESCAPE, Key::Escape}, {SDL_SCANCODE_P, Key::P},
                        {SDL_SCANCODE_B, Key::B},           {SDL_SCANCODE_N, Key::N},
                        {SDL_SCANCODE_M, Key::M},           {SDL_SCANCODE_F11, Key::F11}};
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(KeyName(r.key)));
        EXPECT_FALSE(Keyboard::WasPressedThisFrame(r.key));
        Key(r.scancode, true);
        EXPECT_TRUE(Keyboard::WasPressedThisFrame(r.key));
        EXPECT_TRUE(Keyboard::IsPressed(r.key));
        // One more frame with the key held: it is still down, but no longer newly pressed.
        Frame();
        EXPECT_FALSE(Keyboard::WasPressedThisFrame(r.key));
        EXPECT_TRUE(Keyboard::IsPressed(r.key));
        Key(r.scancode, false);
        EXPECT_TRUE(Keyboard::WasReleasedThisFrame(r.key));
        EXPECT_FALSE(Keyboard::IsPressed(r.key));
    }
    // Down and up within one frame still counts as a press in that frame.
    PushKey(SDL_SCANCODE_ESCAPE, true);
    PushKey(SDL_SCANCODE_ESCAPE, false);
    Frame();
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Escape));
    EXPECT_FALSE(Keyboard::IsPressed(Key::Escape));
}

TEST_F(InputSystemTest, KeyRepeatsAreNotPresses) {
    Key(SDL_SCANCODE_J, true);
    // Throws away the real press, so only the repeat could show up below.
    log.Take();
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;
    repeat.key.keysym.scancode = SDL_SCANCODE_J;
    SDL_PushEvent(&repeat);
    Frame();
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_FALSE(Keyboard::WasPressedThisFrame(Key::J));
}

TEST_F(InputSystemTest, VirtualPressesGoThroughTheDevices) {
    EXPECT_TRUE(system->Press("<Keyboard>/j"));
    EXPECT_THAT(log.Take(), IsEmpty());  // queued until the next update
    Frame();
    EXPECT_THAT(log.Take(), ElementsAre("NormalAttack:started", "NormalAttack:performed"));
    EXPECT_TRUE(Keyboard::IsPressed(Key::J));

    // No gamepad connected: a virtual one takes the press.
    EXPECT_TRUE(system->Press("<Gamepad>/buttonSouth"));
    EXPECT_TRUE(system->SetValue("<Gamepad>/leftStick/x", -0.5f));
    Frame();
    EXPECT_THAT(log.Take(), ElementsAre("Jump:started", "Jump:performed", "Move:started", "Move:performed"));
    ASSERT_EQ(system->DevicesOf(DeviceLayout::Gamepad).size(), 1u);
    EXPECT_TRUE(system->DevicesOf(DeviceLayout::Gamepad)[0]->isVirtual());
    // A virtual value arrives as given: the dead zone for raw stick input would have turned 0.5
    // into about 0.47.
    EXPECT_EQ(controls->PlayerInput().Move().ReadValue<Vec2>(), (Vec2{-0.5f, 0}));

    // The stick is still held at -0.5, so Move is not canceled.
    EXPECT_TRUE(system->Release("<Gamepad>/buttonSouth"));
    Frame();
    EXPECT_THAT(log.Take(), ElementsAre("Jump:canceled"));

    // Must exist before the call whose warning it catches.
    LogCapture capture;
    EXPECT_FALSE(system->Press("<Gamepad>/nothing"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "names no control"));
}

TEST_F(InputSystemTest, TheScriptIsFedAtItsTimes) {
    // Each line holds a time in seconds, a control and its new state.
    const auto parsed = ParseInputScript(
        "0.10 <Keyboard>/j down\n"
        "0.20 <Keyboard>/j up\n"
        "0.20 <Gamepad>/rightTrigger 1\n"
        "0.30 <Gamepad>/buttonWest down\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    system->PlayScript(*parsed.script);
    std::vector<std::pair<std::string, double>> at;
    for (InputAction* a : {&controls->PlayerInput().NormalAttack(), &controls->PlayerInput().Fashu1()})
        a->started.Add([&](const CallbackContext& c) { at.emplace_back(c.action->name(), c.time); });
    while (!system->scriptFinished())
        Frame(0.01);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].first, "NormalAttack");
    // Frames are 0.01 s apart, so an event may be seen up to one frame late but not early; the
    // 1e-9 allows for rounding.
    EXPECT_NEAR(at[0].second, 0.10, 0.0101);
    EXPECT_GE(at[0].second, 0.10 - 1e-9);
    EXPECT_EQ(at[1].first, "Fashu1");  // the scripted trigger makes the west button a spell
    EXPECT_NEAR(at[1].second, 0.30, 0.0101);
}

TEST_F(InputSystemTest, DefinitionsMadeBeforeTheSystemListenOnceEnabled) {
    // The old system goes first, so these controls are built while there is none to listen to;
    // enabling them later has to connect them to the new one.
    system.reset();
    PlayerInputControl early;
    system = std::make_unique<InputSystem>();
    int jumps = 0;
    early.PlayerInput().Jump().started.Add([&](const CallbackContext&) { ++jumps; });
    early.PlayerInput().Enable();
    Key(SDL_SCANCODE_W, true);
    EXPECT_EQ(jumps, 1);
}

// The hold runs on real time: pausing (time scale 0) does not stop it.
TEST(InputSystemWorldTest, HoldCompletesInRealTimeWhilePaused) {
    Log::SetQuiet(true);
    TestWorld tw(0.05);
    auto& input = tw.world.EmplaceSystem<InputSystem>();
    PlayerInputControl controls;
    int performed = 0;
    controls.PlayerInput().Flower().performed.Add([&](const CallbackContext&) { ++performed; });
    controls.PlayerInput().Enable();
    Time::timeScale = 0.0f;
    // The press waits for the first step; the seven after it make 0.35 s, still too short, and the
    // eighth reaches 0.40 s and completes the hold.
    input.Press("<Keyboard>/h");
    tw.Step();
    tw.Step(7);
    EXPECT_EQ(performed, 0);
    tw.Step();
    EXPECT_EQ(performed, 1);
    // Scaled time never moved, so the hold cannot have been counted on it.
    EXPECT_DOUBLE_EQ(Time::time, 0.0);
}

}  // namespace
}  // namespace platform::testing
