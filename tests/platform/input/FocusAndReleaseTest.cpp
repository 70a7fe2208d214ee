// The window's focus as the input system hears it, letting everything go at once, and which pad
// the player holds.
#include <gmock/gmock.h>

#include "platform/input/InputActionAsset.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputTestSupport.h"
#include "platform/input/PadPrompt.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Run can be held from the keyboard or a pad and Click from the mouse, so a test can hold actions
// on several devices at once. The log gathers the phases of both, and focusLog each change of
// focus the system announces.
class FocusAndReleaseTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        map = &asset.AddActionMap("Test");
        run = &map->AddAction("Run", ActionType::Button);
        click = &map->AddAction("Click", ActionType::Button);
        map->AddBinding("<Keyboard>/shift", "Run");
        map->AddBinding("<Gamepad>/rightShoulder", "Run");
        map->AddBinding("<Mouse>/leftButton", "Click");
        // Listening begins before the map is enabled, so no phase can slip by unseen.
        log.Listen(*run);
        log.Listen(*click);
        map->Enable();
        system->focusChanged.Add([this](bool focused) { focusLog.push_back(focused); });
        Frame();
    }

    // SDL copies the event into its queue, so the local may go; the tests run a Frame() before
    // they look for the effect.
    static void PushFocus(bool focused) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    }

    InputActionAsset asset{"Test"};
    InputActionMap* map = nullptr;
    InputAction *run = nullptr, *click = nullptr;
    PhaseLog log;
    std::vector<bool> focusLog;
};

TEST_F(FocusAndReleaseTest, LosingTheFocusLetsGoOfTheKeyboardAndMouseButtonsButNotThePointer) {
    Key(SDL_SCANCODE_LSHIFT, true);
    PushMouseButton(SDL_BUTTON_LEFT, true, 300, 200);
    Frame();
    // Throws away the phases of the presses, so that the next Take() shows only what losing the
    // focus did.
    log.Take();
    ASSERT_TRUE(system->IsKeyPressed(Key::LeftShift));

    PushFocus(false);
    Frame();
    EXPECT_FALSE(system->focused());
    EXPECT_THAT(focusLog, ElementsAre(false));
    EXPECT_FALSE(system->IsKeyPressed(Key::LeftShift));
    // The key counts as released in this frame, so code that waits for a release sees one although
    // no key event came.
    EXPECT_TRUE(system->WasKeyReleasedThisFrame(Key::LeftShift));
    EXPECT_THAT(log.Take(), ElementsAre("Run:canceled", "Click:canceled"));
    const Vec2 pointer = system->mouse().Value(MouseLayoutControls().position).AsVec2();
    // A position is not something held, so it stays where the press at (300, 200) put it.
    EXPECT_EQ(pointer, Vec2(300, 200));

    // Told once per change: a second loss says nothing, the gain does.
    PushFocus(false);
    PushFocus(true);
    Frame();
    EXPECT_TRUE(system->focused());
    EXPECT_THAT(focusLog, ElementsAre(false, true));
    // Getting the focus back does not press again what was held when it was lost.
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(FocusAndReleaseTest, TheMouseIsKeptInFramePixelsOnAHighDensityDisplay) {
    // A window of 640 x 360 points drawn with 1280 x 720 pixels.
    system->SetWindowScale({2.0f, 2.0f});
    // Events come in points and are multiplied by the scale: (100, 50) becomes (200, 100).
    PushMouseButton(SDL_BUTTON_LEFT, true, 100, 50);
    Frame();
    EXPECT_EQ(system->mouse().Value(MouseLayoutControls().position).AsVec2(), Vec2(200, 100));
    // Motion goes through the same scaling as a button press: (320, 180) becomes (640, 360), the
    // middle of the frame.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 320;
    motion.motion.y = 180;
    SDL_PushEvent(&motion);
    Frame();
    EXPECT_EQ(system->mouse().Value(MouseLayoutControls().position).AsVec2(), Vec2(640, 360));
}

TEST_F(FocusAndReleaseTest, ReleaseAllEndsEveryHeldActionOfEveryDevice) {
    SDL_Joystick* pad = AttachPad();
    PadButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    PushMouseButton(SDL_BUTTON_LEFT, true, 10, 10);
    Frame();
    log.Take();
    // Takes effect at once: the cancels are read with no Frame() in between. Their order across
    // devices is left open.
    system->ReleaseAll();
    EXPECT_THAT(log.Take(), UnorderedElementsAre("Run:canceled", "Click:canceled"));
    EXPECT_FALSE(run->IsPressed());
    // Nothing is left to let go the second time.
    system->ReleaseAll();
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(FocusAndReleaseTest, APadCountsAsUsedOnceAControlIsPressedAndNamesTheCurrentType) {
    SDL_Joystick* first = AttachPad();
    SDL_Joystick* second = AttachPad();
    const auto& pads = system->DevicesOf(DeviceLayout::Gamepad);
    ASSERT_EQ(pads.size(), 2u);
    EXPECT_FALSE(pads[0]->used());
    EXPECT_FALSE(pads[1]->used());
    // A little stick drift is no use.
    PadAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 2000);
    EXPECT_FALSE(pads[0]->used());
    PadButton(first, SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(pads[0]->used());
    // Use is counted for each pad by itself, so the press on the first leaves the second unused.
    EXPECT_FALSE(pads[1]->used());
    // SDL's virtual pads are of no known kind: their prompts are the positions' own words.
    EXPECT_EQ(system->currentPadType(), PadType::Generic);
    EXPECT_EQ(PadPrompt("buttonSouth"), "南键");
    DetachPad(first);
    DetachPad(second);
    // With both pads gone the type is Xbox rather than Generic, so prompts show letters again.
    EXPECT_EQ(system->currentPadType(), PadType::Xbox);
    EXPECT_EQ(PadPrompt("buttonSouth"), "A");
}

TEST_F(FocusAndReleaseTest, AReplayLosesTheFocusInTheFrameItWasLost) {
    // The f line holds a frame and the new state: in frame 4 the focus becomes 0, which is lost.
    auto read = ParseInputReplay("qitian-replay 1\nversion 1\nf 4 0\nend 10\n");
    ASSERT_TRUE(read.ok()) << read.error;
    system->PlayReplay(std::move(*read.replay));
    std::vector<std::int64_t> lostIn;
    system->focusChanged.Add([&](bool focused) {
        // The count is read inside the callback, so it is the number of the update that announced
        // the loss.
        if (!focused) lostIn.push_back(system->updateCount());
    });
    // Six frames go past frame 4 but stop short of the end at 10, so the replay is still running
    // when the focus is checked.
    for (int i = 0; i < 6; ++i)
        Frame();
    // Frames are the input updates: the one numbered 4 is where the recorded run lost it.
    EXPECT_THAT(lostIn, ElementsAre(4));
    EXPECT_FALSE(system->focused());
}

// Parsing needs no input system, so this test does without the fixture.
TEST(ReplayFocus, AChangeOfFocusIsAReplayLineOfItsOwn) {
    const auto read = ParseInputReplay(
        "qitian-replay 1\nversion 1\n+ 0 1 Keyboard device Keyboard\nf 5 0\nf 9 1\nend 12\n");
    ASSERT_TRUE(read.ok()) << read.error;
    // The device line and the two focus lines; the header and the end line are not events.
    ASSERT_EQ(read.replay->events.size(), 3u);
    EXPECT_EQ(read.replay->events[1].kind, ReplayEvent::Kind::Focus);
    EXPECT_EQ(read.replay->events[1].frame, 5);
    EXPECT_FALSE(read.replay->events[1].focused);
    EXPECT_TRUE(read.replay->events[2].focused);

    const auto bad = ParseInputReplay("qitian-replay 1\nf 5 2\nend 6\n");
    EXPECT_FALSE(bad.ok());
    EXPECT_EQ(bad.errorLine, 2);
}

}  // namespace
}  // namespace platform::testing
