/*
 * Checks how SDL events become pointer calls on the current EventSystem. Hand-made finger and
 * mouse events go into HandleEvent together with the window and frame sizes, and the recorders on
 * two images log what arrives. Fingers come in as fractions of the frame and the mouse in window
 * pixels, and both must end up as frame pixels. The screen is 1280 x 720, so the images are laid
 * out at 2/3 of their reference size.
 */
#include "platform/ui/PointerInput.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class PointerInputTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        Canvas::SetScreenSize({1280, 720});
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        // Reference (0, 540) .. (600, 1080): frame pixels (0, 360) .. (400, 720).
        MakeImage(canvas->object(), "moveArea", {0, 540}, {600, 540})
            .object()
            .AddComponent<EventRecorder>(events);
        // In frame pixels this covers x from 1000 to 1200 and y from about 467 to 667.
        MakeImage(canvas->object(), "attack", {1500, 700}, {300, 300})
            .object()
            .AddComponent<EventRecorder>(events);
    }
    // x and y are normalised from 0 to 1, as SDL reports touches, and the other fields stay zero.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    const Vec2 frame{1280, 720};
    PointerInput input;
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

// SDL's finger ids can be arbitrary numbers, so they are mapped to the lowest free index, which
// serves as the pointer id. The touch at (0.8, 0.75) becomes pixel (1024, 540), on attack. Lifting
// 9001 frees index 0 while 77 keeps 1, and finger 5 then takes 0 and starts with a new enter.
TEST_F(PointerInputTest, FingersAreNormalisedToFramePixelsAndGetSmallIndices) {
    EXPECT_EQ(PointerInput::FingerToPixels({0.5f, 0.25f}, frame), (Vec2{640, 180}));
    EXPECT_TRUE(input.HandleEvent(Finger(SDL_FINGERDOWN, 9001, 0.1f, 0.8f), frame, frame));  // move area
    EXPECT_TRUE(input.HandleEvent(Finger(SDL_FINGERDOWN, 77, 0.8f, 0.75f), frame, frame));   // attack
    EXPECT_EQ(input.FingerIndex(9001), 0);
    EXPECT_EQ(input.FingerIndex(77), 1);
    ASSERT_NE(es->GetPointer(1), nullptr);
    EXPECT_NEAR(es->GetPointer(1)->position.x, 1024.0f, 1e-3f);
    EXPECT_NEAR(es->GetPointer(1)->position.y, 540.0f, 1e-3f);
    input.HandleEvent(Finger(SDL_FINGERUP, 9001, 0.1f, 0.8f), frame, frame);
    EXPECT_EQ(input.FingerIndex(9001), -1);
    // A new finger takes the freed index.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.9f), frame, frame);
    EXPECT_EQ(input.FingerIndex(5), 0);
    EXPECT_THAT(events, ElementsAre("enter:moveArea#0", "down:moveArea#0", "enter:attack#1", "down:attack#1",
                                    "up:moveArea#0", "click:moveArea#0", "exit:moveArea#0",
                                    "enter:moveArea#0", "down:moveArea#0"));
}

// The factor is 1280 / 640 = 2, so the click at (100, 300) lands on (200, 600), inside moveArea.
// SDL can also send a touch as a mouse event marked SDL_TOUCH_MOUSEID. Taking it would press twice
// for one touch, so HandleEvent returns false and sends nothing. It also returns false for events
// that are not pointer input, such as keys.
TEST_F(PointerInputTest, MouseIsScaledFromWindowToFrameAndTouchCopiesAreSkipped) {
    const Vec2 window{640, 360};  // the frame is drawn at twice the window's size
    EXPECT_EQ(PointerInput::WindowToFrame({100, 50}, window, frame), (Vec2{200, 100}));
    EXPECT_TRUE(input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300, SDL_TOUCH_MOUSEID), window,
                                  frame) == false);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(input.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 300), window, frame));
    EXPECT_TRUE(input.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, 100, 300), window, frame));
    EXPECT_THAT(events,
                ElementsAre("enter:moveArea#-1", "down:moveArea#-1", "up:moveArea#-1", "click:moveArea#-1"));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(input.HandleEvent(key, window, frame));
}

// The static calls take frame pixels and a pointer id directly, without an SDL event. Id 2 acts as
// a finger, which is why its release ends with an exit. With the event system disabled there is no
// current one, and the call must do nothing.
TEST_F(PointerInputTest, StaticCallsGoToTheCurrentEventSystemOrNowhere) {
    PointerInput::PointerDown(2, {100, 600});
    PointerInput::PointerUp(2, {100, 600});
    EXPECT_EQ(events.size(), 5u);  // enter, down, up, click, exit
    es->SetEnabled(false);
    events.clear();
    PointerInput::PointerDown(2, {100, 600});
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace platform::testing
