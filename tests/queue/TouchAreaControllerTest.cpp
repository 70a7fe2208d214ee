/*
 * Feeds simulated fingers to touch areas and counts the touch, perform and cancel events they
 * raise. A finger landing in an area raises touch and begins a hold, the hold raises perform on
 * each frame, and lifting that finger raises cancel. TouchStatus acts as a gate for new touches,
 * and its state follows the pause panel. The areas also affect each other: a finger lifted
 * anywhere ends the hold of every area, although the finger an area tracks stays tracked until it
 * lifts itself.
 */
#include "queue/TouchAreaController.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/input/Touch.h"
#include "platform/ui/CanvasGroup.h"
#include "queue/TouchStatus.h"
#include "queue/TouchTestSupport.h"

namespace {

using platform::Vec2;

class TouchAreaControllerTest : public touch_testing::TouchWorldTest {
  protected:
    void SetUp() override {
        TouchWorldTest::SetUp();
        platform::Object& s = world.CreateObject("touchStatus");
        pausePanel = &world.CreateObject("pausePanel");
        pausePanel->SetActive(false);
        status = &s.AddComponent<TouchStatus>();
        // The other panels stay unset and count as closed, so the pause panel alone works the gate
        // here.
        status->pausePanel = pausePanel;
        // The movement area at the left thumb and a slot button at the right.
        move = &Area("moveRight", {100.0f, 700.0f}, {300.0f, 300.0f});
        button = &Area("slot1", {1500.0f, 800.0f}, {120.0f, 120.0f});
        Step();
    }
    // Makes an area whose three events feed the counters stored under its name. The listeners keep
    // a reference into the map, which stays valid when more areas are added because std::map does
    // not move its elements.
    TouchAreaController& Area(const std::string& name, Vec2 topLeft, Vec2 size) {
        auto& area = MakeRect(name, topLeft, size).object().AddComponent<TouchAreaController>();
        Counts& c = counts[name];
        area.touchEvent.AddListener([&c] { ++c.touch; });
        area.performEvent.AddListener([&c] { ++c.perform; });
        area.canceltouchEvent.AddListener([&c] { ++c.cancel; });
        return area;
    }
    struct Counts {
        int touch = 0, perform = 0, cancel = 0;
    };
    std::map<std::string, Counts> counts;
    platform::Object* pausePanel = nullptr;
    TouchStatus* status = nullptr;
    TouchAreaController* move = nullptr;
    TouchAreaController* button = nullptr;
};

TEST_F(TouchAreaControllerTest, HoldingAMovementAreaPressesOnceThenPerformsEveryFrame) {
    Down(1, {200.0f, 800.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].touch, 1);
    EXPECT_TRUE(move->isPerform);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "触摸在Image区域内！触发逻辑"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "执行核心逻辑"));
    // The press frame may already have performed, so the ten frames are measured from here.
    const int before = counts["moveRight"].perform;
    Step(10);
    EXPECT_EQ(counts["moveRight"].perform - before, 10);
    EXPECT_EQ(counts["moveRight"].touch, 1);
    EXPECT_EQ(counts["slot1"].touch, 0);
}

TEST_F(TouchAreaControllerTest, TheLiftOfFingerThreeIsLoggedAndCancels) {
    // Finger numbers follow the order of landing, not the SDL ids: 11, 12 and 13 become 0, 1 and
    // 2, so id 14 is finger 3.
    for (SDL_FingerID id : {11, 12, 13})  // fingers 0, 1 and 2 rest outside every area
        Down(id, {960.0f, 100.0f + static_cast<float>(id)});
    Step();
    Down(14, {150.0f, 750.0f});  // finger 3
    Step(3);
    EXPECT_TRUE(move->isPerform);
    Up(14, {150.0f, 750.0f});
    Step();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "手指 3 抬起，停止移动"));
    EXPECT_EQ(counts["moveRight"].cancel, 1);
    EXPECT_FALSE(move->isPerform);
    EXPECT_EQ(move->activeFingerCount(), 0);
}

// The rectangle covers x from 480 up to but not including 960, and y from 540 up to but not
// including 810. Two areas sharing an edge therefore cannot both claim a finger on it.
TEST_F(TouchAreaControllerTest, LowerEdgesBelongToTheAreaUpperEdgesDoNot) {
    // Edges on eighths of the screen, so that finger positions land on them exactly.
    Area("edges", {480.0f, 540.0f}, {480.0f, 270.0f});
    Step();
    struct Case {
        Vec2 px;
        bool inside;
    };
    const Case cases[] = {
        {{480.0f, 540.0f}, true},   // top-left corner
        {{959.0f, 809.0f}, true},   // just inside the far corner
        {{960.0f, 600.0f}, false},  // right edge
        {{600.0f, 810.0f}, false},  // bottom edge
        {{479.0f, 600.0f}, false}, {{600.0f, 539.0f}, false},
    };
    SDL_FingerID id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px.x << "," << c.px.y);
        // The counter runs on across the cases, so each one compares with its own starting value.
        const int before = counts["edges"].touch;
        Down(id, c.px);
        Step();
        EXPECT_EQ(counts["edges"].touch - before, c.inside ? 1 : 0);
        Up(id, c.px);
        Step();
        ++id;
    }
}

// Each tracked finger performs on its own: two fingers over five frames make ten calls.
TEST_F(TouchAreaControllerTest, TwoFingersOnOneAreaPerformTwicePerFrame) {
    Down(1, {150.0f, 750.0f});
    Down(2, {350.0f, 950.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].touch, 2);
    const int before = counts["moveRight"].perform;
    Step(5);
    EXPECT_EQ(counts["moveRight"].perform - before, 10);
}

// Lifting the second finger clears isPerform on the movement area too, so performing stops while
// the thumb still rests there. The thumb remains counted and its cancel is held back until it
// lifts, so touch and cancel still pair up.
TEST_F(TouchAreaControllerTest, ATapElsewhereEndsTheHoldButNotTheTrackedFinger) {
    Down(1, {200.0f, 800.0f});  // thumb on the movement area
    Step();
    Down(2, {1550.0f, 850.0f});  // a tap on the slot button
    Step();
    EXPECT_EQ(counts["slot1"].touch, 1);
    Up(2, {1550.0f, 850.0f});
    Step();
    EXPECT_EQ(counts["slot1"].cancel, 1);
    EXPECT_FALSE(move->isPerform);
    EXPECT_EQ(counts["moveRight"].cancel, 0);
    const int before = counts["moveRight"].perform;
    Step(5);
    EXPECT_EQ(counts["moveRight"].perform, before);  // the thumb still holds, the hold has ended
    EXPECT_EQ(move->activeFingerCount(), 1);
    Up(1, {200.0f, 800.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].cancel, 1);
}

// Cancel goes to an area that was tracking the lifted finger. This finger landed on none, so its
// release ends the hold on the movement area without a cancel from either area.
TEST_F(TouchAreaControllerTest, ATouchOutsideRaisesNothingAndItsReleaseEndsEveryHold) {
    Down(1, {200.0f, 800.0f});
    Step();
    Down(2, {960.0f, 100.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].touch, 1);
    EXPECT_EQ(counts["slot1"].touch, 0);
    Up(2, {960.0f, 100.0f});
    Step();
    EXPECT_FALSE(move->isPerform);
    EXPECT_EQ(counts["moveRight"].cancel, 0);
    EXPECT_EQ(counts["slot1"].cancel, 0);
}

TEST_F(TouchAreaControllerTest, ThePausePanelClosesTheGate) {
    pausePanel->SetActive(true);
    // TouchStatus refreshes its flags once a frame, so the gate needs this step to close before
    // the finger lands.
    Step();
    Down(1, {1550.0f, 850.0f});
    Step(3);
    EXPECT_EQ(counts["slot1"].touch, 0);
    EXPECT_FALSE(button->isPerform);
    Up(1, {1550.0f, 850.0f});
    Step();
    // The finger was refused when it landed, so there is no tracked touch for its release to
    // cancel.
    EXPECT_EQ(counts["slot1"].cancel, 0);
}

TEST_F(TouchAreaControllerTest, AnAreaUnderAnInertCanvasGroupTakesNoFinger) {
    // As the touch controls are while a battle panel hides them.
    auto& group = button->object().AddComponent<platform::CanvasGroup>();
    group.interactable = false;
    Down(1, {1550.0f, 850.0f});
    Step(2);
    EXPECT_EQ(counts["slot1"].touch, 0);
    Up(1, {1550.0f, 850.0f});
    Step();
    group.interactable = true;
    // A new finger is used because the first one landed while the group was inert.
    Down(2, {1550.0f, 850.0f});
    Step();
    EXPECT_EQ(counts["slot1"].touch, 1) << "shown again, it answers";
}

// The closed gate keeps out new touches but does not interrupt a hold that began earlier: four
// frames still give four performs.
TEST_F(TouchAreaControllerTest, AHoldOutlivesTheGateClosing) {
    Down(1, {200.0f, 800.0f});
    Step();
    pausePanel->SetActive(true);
    Step();
    const int before = counts["moveRight"].perform;
    Step(4);
    EXPECT_EQ(counts["moveRight"].perform - before, 4);
}

TEST_F(TouchAreaControllerTest, WithoutTouchStatusTheGateIsClosed) {
    status->object().Destroy();
    Step();
    // The case rests on there being no instance at all, which must count as a closed gate rather
    // than an open one.
    ASSERT_EQ(TouchStatus::Instance(), nullptr);
    Down(1, {200.0f, 800.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].touch, 0);
}

TEST_F(TouchAreaControllerTest, ADisabledAreaHearsNoFinger) {
    move->SetEnabled(false);
    // Both areas have to be off, because a single enabled one keeps the tracker running, as the
    // end of this test shows.
    button->SetEnabled(false);
    EXPECT_FALSE(platform::Touch::Tracker().tracking());
    Down(1, {200.0f, 800.0f});
    Step();
    EXPECT_EQ(counts["moveRight"].touch, 0);
    move->SetEnabled(true);
    EXPECT_TRUE(platform::Touch::Tracker().tracking());
}

}  // namespace
