/*
 * Feeds hand-made SDL events to the replay overlay and reads back its pause, speed and leave
 * state; no real input device takes part. The fixture builds the overlay in a test world at a
 * fixed screen size, and clicks and touches are aimed at the bounds of the bar's parts.
 * HandleEvent's result tells whether the overlay took the event. A last test, without a world,
 * checks the command line made for watching a replay.
 */
#include "app/ReplayOverlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/ReplayWatch.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using platform::testing::WorldTest;

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Pad(SDL_GameControllerButton button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

class ReplayOverlayTest : public WorldTest {
  protected:
    // The screen size is set before the bar is built, and two frames pass before a test reads the
    // bounds of its parts.
    void SetUp() override {
        platform::Canvas::SetScreenSize(kFrame);
        overlay = &app::ReplayOverlay::Build(world);
        Step(2);
    }
    // The centre of a part of the bar, in screen pixels.
    platform::Vec2 Centre(const char* name) {
        // The name has to match the child exactly, including the multiplication sign in "×0.5".
        platform::Object* o = overlay->object().FindChild(std::string("bar/") + name);
        return o->GetComponent<platform::RectTransform>()->ScreenBounds().Center();
    }
    // One size serves as the canvas and as the frame given to HandleEvent, so a part's centre can
    // be used directly as a mouse position.
    static constexpr platform::Vec2 kFrame{1280, 720};
    app::ReplayOverlay* overlay = nullptr;
};

TEST_F(ReplayOverlayTest, KeysAndPadButtonsPauseChangeTheSpeedAndLeave) {
    EXPECT_FALSE(overlay->paused());
    EXPECT_EQ(overlay->speed(), 1.0f);
    EXPECT_TRUE(overlay->HandleEvent(Key(SDLK_SPACE), kFrame));
    EXPECT_TRUE(overlay->paused());
    EXPECT_TRUE(overlay->HandleEvent(Key(SDLK_3), kFrame));
    EXPECT_EQ(overlay->speed(), 2.0f);
    overlay->HandleEvent(Pad(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), kFrame);  // already the fastest
    EXPECT_EQ(overlay->speed(), 2.0f);
    // Two presses bring 2 down to 0.5. The replay is still paused from the space key here, so
    // changing the speed does not resume it; the A button below does.
    overlay->HandleEvent(Pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), kFrame);
    overlay->HandleEvent(Pad(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), kFrame);
    EXPECT_EQ(overlay->speed(), 0.5f);
    overlay->HandleEvent(Pad(SDL_CONTROLLER_BUTTON_A), kFrame);
    EXPECT_FALSE(overlay->paused());
    EXPECT_FALSE(overlay->HandleEvent(Key(SDLK_j), kFrame)) << "the battle's keys are not the overlay's";
    EXPECT_FALSE(overlay->leaveAsked());
    overlay->HandleEvent(Key(SDLK_ESCAPE), kFrame);
    EXPECT_TRUE(overlay->leaveAsked());
}

TEST_F(ReplayOverlayTest, AClickOrATouchOnAButtonDoesWhatItSays) {
    const platform::Vec2 pause = Centre("pause");
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = static_cast<int>(pause.x);
    click.button.y = static_cast<int>(pause.y);
    EXPECT_TRUE(overlay->HandleEvent(click, kFrame));
    EXPECT_TRUE(overlay->paused());
    const platform::Vec2 slow = Centre("×0.5");
    SDL_Event touch{};
    touch.type = SDL_FINGERDOWN;
    // SDL gives finger positions as a share of the window from 0 to 1, not in pixels, hence the
    // division.
    touch.tfinger.x = slow.x / kFrame.x;
    touch.tfinger.y = slow.y / kFrame.y;
    EXPECT_TRUE(overlay->HandleEvent(touch, kFrame));
    EXPECT_EQ(overlay->speed(), 0.5f);
    // Beside the bar: nothing.
    click.button.y = 700;
    EXPECT_FALSE(overlay->HandleEvent(click, kFrame));
    const platform::Vec2 back = Centre("back");
    click.button.x = static_cast<int>(back.x);
    click.button.y = static_cast<int>(back.y);
    overlay->HandleEvent(click, kFrame);
    EXPECT_TRUE(overlay->leaveAsked());
}

TEST(ReplayWatchTest, TheWatchingRunIsTheReplayAloneInThisRunsDataFolderAndDisplay) {
    app::Options o;
    o.headless = true;
    o.font = "/fonts/f.ttc";
    o.battle = "guangzhi";  // the replay brings its own battle
    const auto args = app::WatchArguments(o, "/d/replays/a.qrp", "/d");
    // The order counts, as the whole list is compared. The battle set above must not appear in it.
    const std::vector<std::string> expected = {"qitian", "--replay",   "/d/replays/a.qrp", "--data-dir",
                                               "/d",     "--headless", "--font",           "/fonts/f.ttc"};
    EXPECT_EQ(args, expected);
    o.headless = false;
    const auto windowed = app::WatchArguments(o, "/d/replays/a.qrp", "/d");
    EXPECT_EQ(std::count(windowed.begin(), windowed.end(), "--headless"), 0);
}

}  // namespace
