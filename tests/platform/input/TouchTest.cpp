/*
 * Pushes SDL finger events through the queue and compares the notes that the FingerDown, FingerUp
 * and FingerMove listeners leave in events. Nothing is reported until Frame has handed the queue
 * to the input system, and then only while tracking is enabled.
 */
#include "platform/input/Touch.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/input/InputTestSupport.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class TouchTest : public SdlInputTest {
  protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        // SDL gives finger positions as fractions of the window, so with this size 0.25, 0.5 is
        // noted as 480,540.
        system->SetScreenSize({1920, 1080});
        auto note = [this](const char* what) {
            return [this, what](const Finger& f) {
                events.push_back(fmt::format("{} {} {:.0f},{:.0f}", what, f.index, f.screenPosition.x,
                                             f.screenPosition.y));
            };
        };
        Touch::FingerDown().Add(note("down"));
        Touch::FingerUp().Add(note("up"));
        Touch::FingerMove().Add(note("move"));
    }
    std::vector<std::string> events;
};

// Index 0 goes to finger 103 although 102 still holds 1: an index stays with its finger until that
// finger goes up.
TEST_F(TouchTest, FingersGetTheLowestFreeIndexAndReportDownMoveUp) {
    Touch::EnableTracking();
    PushFinger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 102, 0.75f, 0.5f);
    Frame();
    PushFinger(SDL_FINGERMOTION, 102, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 101, 0.25f, 0.5f);
    Frame();
    PushFinger(SDL_FINGERDOWN, 103, 0.1f, 0.1f);  // takes the index the first finger freed
    PushFinger(SDL_FINGERUP, 102, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 999, 0.5f, 0.5f);  // never went down: ignored
    Frame();
    EXPECT_THAT(events, ElementsAre("down 0 480,540", "down 1 1440,540", "move 1 960,270", "up 0 480,540",
                                    "down 0 192,108", "up 1 960,270"));
    EXPECT_EQ(Touch::Tracker().activeCount(), 1);
    Touch::DisableTracking();
}

TEST_F(TouchTest, NotificationsNeedTracking) {
    // Goes down before tracking starts, so it is not announced, but it still gets index 0, as the
    // later "up 0" shows.
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    Frame();
    EXPECT_TRUE(events.empty());
    Touch::EnableTracking();
    Touch::EnableTracking();
    Touch::DisableTracking();  // still one area tracking
    PushFinger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    Frame();
    EXPECT_THAT(events, ElementsAre("up 0 960,540"));
    Touch::DisableTracking();
}

TEST_F(TouchTest, TheMouseEventsSdlMakesFromTouchesAreIgnored) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    // Marks a mouse event that SDL made from a touch; counting it would press the left button on
    // top of the finger.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&e);
    Frame();
    EXPECT_FLOAT_EQ(system->mouse().Value(MouseLayoutControls().leftButton).x, 0.0f);
}

}  // namespace
}  // namespace platform::testing
