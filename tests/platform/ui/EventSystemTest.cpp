/*
 * Feeds pointer, selection and navigation input straight into an EventSystem and checks which
 * objects are told and in what order. Objects made by Target carry an EventRecorder that appends
 * to the shared events list, so a test's expected list is the full sequence since the start or the
 * last clear. Pointer entries read "kind:name#pointerId", with the mouse as -1, while select,
 * deselect, submit and cancel entries have no id. Positions are pixels with y down, but navigation
 * vectors have y up, so {0, -1} moves down the screen.
 */
#include "platform/ui/EventSystem.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EventSystemTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
    }
    // An image that records events, at `topLeft` with `size`.
    Object& Target(Object& parent, const std::string& name, Vec2 topLeft, Vec2 size) {
        Image& image = MakeImage(parent, name, topLeft, size);
        image.object().AddComponent<EventRecorder>(events);
        return image.object();
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    std::vector<std::string> events;
};

// Disabling the newest system makes the earlier one current again, so enabled systems have to be
// remembered and not just the last one.
TEST_F(EventSystemTest, CurrentIsTheLatestEnabled) {
    EXPECT_EQ(EventSystem::current(), es);
    EventSystem& second = MakeEventSystem();
    EXPECT_EQ(EventSystem::current(), &second);
    second.SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), es);
}

// The release is one pixel off the press but still over b, so it counts as a click. The mouse
// stays over b after the release, and its exit comes with the move to empty space.
TEST_F(EventSystemTest, MouseMoveEnterExitAndClick) {
    Target(canvas->object(), "a", {0, 0}, {100, 100});
    Target(canvas->object(), "b", {200, 0}, {100, 100});
    es->PointerMove(kMousePointerId, {50, 50});
    es->PointerMove(kMousePointerId, {60, 50});  // still inside: nothing new
    es->PointerMove(kMousePointerId, {250, 50});
    es->PointerDown(kMousePointerId, {250, 50});
    es->PointerUp(kMousePointerId, {251, 51});
    es->PointerMove(kMousePointerId, {500, 500});
    EXPECT_THAT(events, ElementsAre("enter:a#-1", "exit:a#-1", "enter:b#-1", "down:b#-1", "up:b#-1",
                                    "click:b#-1", "exit:b#-1"));
}

// The press comes with no move before it, so PointerDown itself has to send the enter first. The
// up goes to a, which took the press, even though the pointer is over b by then. There is no click
// because press and release ended on different objects.
TEST_F(EventSystemTest, ReleaseOverAnotherObjectIsNoClick) {
    Target(canvas->object(), "a", {0, 0}, {100, 100});
    Target(canvas->object(), "b", {200, 0}, {100, 100});
    es->PointerDown(kMousePointerId, {50, 50});
    es->PointerMove(kMousePointerId, {250, 50});
    es->PointerUp(kMousePointerId, {250, 50});
    EXPECT_THAT(events, ElementsAre("enter:a#-1", "down:a#-1", "exit:a#-1", "enter:b#-1", "up:a#-1"));
}

// Entering works on the chain of parents: moving between panel and button notifies just the
// objects that differ between the old chain and the new one. Leaving from the button back to the
// panel therefore gives one exit and no second enter for the panel.
TEST_F(EventSystemTest, EnterAndExitFollowTheHierarchy) {
    Object& panel = Target(canvas->object(), "panel", {0, 0}, {400, 400});
    Target(panel, "button", {10, 10}, {100, 100});
    es->PointerMove(kMousePointerId, {300, 300});
    es->PointerMove(kMousePointerId, {50, 50});    // onto the child: the panel stays entered
    es->PointerMove(kMousePointerId, {300, 300});  // back: only the child is left
    es->PointerMove(kMousePointerId, {900, 900});
    EXPECT_THAT(events, ElementsAre("enter:panel#-1", "enter:button#-1", "exit:button#-1", "exit:panel#-1"));
}

// The label is the topmost thing hit, but it has no recorder, so press, release and click are all
// resolved to the button above it. The click compares those resolved handlers, and a label inside
// a button does not get in the way.
TEST_F(EventSystemTest, PressOnAChildGoesToTheNearestHandlerAbove) {
    Object& button = Target(canvas->object(), "button", {0, 0}, {200, 100});
    Image& label = MakeImage(button, "label", {10, 10}, {50, 20});  // no handlers of its own
    (void)label;
    es->PointerDown(kMousePointerId, {20, 20});
    es->PointerUp(kMousePointerId, {20, 20});
    EXPECT_THAT(events, ElementsAre("enter:button#-1", "down:button#-1", "up:button#-1", "click:button#-1"));
}

// Two fingers at once: the left thumb holds one area while the right one taps a button.
TEST_F(EventSystemTest, TwoFingersAreIndependentPointers) {
    Target(canvas->object(), "move", {0, 600}, {400, 400});
    Target(canvas->object(), "jump", {1500, 700}, {200, 200});
    es->PointerDown(0, {100, 800});
    es->PointerDown(1, {1600, 800});
    es->PointerMove(0, {150, 820});  // the thumb slides inside its area
    es->PointerUp(1, {1600, 800});
    es->PointerUp(0, {150, 820});
    EXPECT_THAT(events,
                ElementsAre("enter:move#0", "down:move#0", "enter:jump#1", "down:jump#1", "up:jump#1",
                            "click:jump#1", "exit:jump#1", "up:move#0", "click:move#0", "exit:move#0"));
    EXPECT_EQ(es->GetPointer(0), nullptr);  // lifted fingers are gone
    EXPECT_EQ(es->GetPointer(1), nullptr);
}

// The delta is the step from the previous position, (40 - 10, 60 - 20) = (30, 40), while
// pressPosition stays where the finger went down. An id that has not been used, such as 4, is over
// nothing.
TEST_F(EventSystemTest, PointerDataCarriesPositionsAndPress) {
    Target(canvas->object(), "a", {0, 0}, {300, 300});
    es->PointerDown(3, {10, 20});
    es->PointerMove(3, {40, 60});
    const PointerEventData* d = es->GetPointer(3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->pointerId, 3);
    EXPECT_EQ(d->position, (Vec2{40, 60}));
    EXPECT_EQ(d->delta, (Vec2{30, 40}));
    EXPECT_EQ(d->pressPosition, (Vec2{10, 20}));
    EXPECT_TRUE(d->pressed);
    ASSERT_NE(d->pointerPress.Get(), nullptr);
    EXPECT_EQ(d->pointerPress->name, "a");
    EXPECT_TRUE(es->IsPointerOverGameObject(3));
    EXPECT_FALSE(es->IsPointerOverGameObject(4));
}

TEST_F(EventSystemTest, SelectAndDeselectCallbacks) {
    Object& a = Target(canvas->object(), "a", {0, 0}, {100, 100});
    Object& b = Target(canvas->object(), "b", {200, 0}, {100, 100});
    es->SetSelectedGameObject(&a);
    es->SetSelectedGameObject(&a);  // no change, no callbacks
    es->SetSelectedGameObject(&b);
    es->SetSelectedGameObject(nullptr);
    EXPECT_THAT(events, ElementsAre("select:a", "deselect:a", "select:b", "deselect:b"));
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
}

// Submit returns whether a handler took the call, so it is false while nothing is selected.
TEST_F(EventSystemTest, SubmitAndCancelGoToTheSelectedObject) {
    Object& a = Target(canvas->object(), "a", {0, 0}, {100, 100});
    EXPECT_FALSE(es->Submit());
    es->SetSelectedGameObject(&a);
    EXPECT_TRUE(es->Submit());
    EXPECT_TRUE(es->Cancel());
    EXPECT_THAT(events, ElementsAre("select:a", "submit:a", "cancel:a"));
}

// Selecting plain records nothing, as the select callback does not climb to the panel. Cancel does
// climb, which lets a panel close from whichever control inside it is selected. Hiding the panel
// also hides plain, and from then on both calls must return false without reaching a handler.
TEST_F(EventSystemTest, CancelGoesUpToTheNearestHandlerAndNeverToAHiddenSelection) {
    Object& panel = Target(canvas->object(), "panel", {0, 0}, {500, 500});
    Object& plain = MakeImage(panel, "plain", {10, 10}, {100, 100}).object();  // handles nothing
    es->SetSelectedGameObject(&plain);
    EXPECT_TRUE(es->Cancel());
    EXPECT_FALSE(es->Submit()) << "submit stays with the selected object";
    EXPECT_THAT(events, ElementsAre("cancel:panel"));
    events.clear();
    panel.SetActive(false);
    EXPECT_FALSE(es->Cancel());
    EXPECT_FALSE(es->Submit());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(EventSystemTest, PressingEmptySpaceClearsTheSelection) {
    Object& a = Target(canvas->object(), "a", {0, 0}, {100, 100});
    es->SetSelectedGameObject(&a);
    es->PointerDown(kMousePointerId, {900, 900});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    EXPECT_THAT(events, ElementsAre("select:a", "deselect:a"));
}

// The field is set after the system was made and before Step, so the choice is made on the first
// frame and not on creation. With the selection cleared, the first Navigate selects that object
// again instead of moving on from it, and still returns true.
TEST_F(EventSystemTest, FirstSelectedIsSelectedOnTheFirstFrameAndWhenNavigationStartsFromNothing) {
    Object& a = Target(canvas->object(), "a", {0, 0}, {100, 100});
    EventSystem& fresh = MakeEventSystem();
    fresh.firstSelectedGameObject = &a;
    Step();
    EXPECT_EQ(fresh.currentSelectedGameObject(), &a);
    fresh.SetSelectedGameObject(nullptr);
    EXPECT_TRUE(fresh.Navigate({0.0f, -1.0f}));
    EXPECT_EQ(fresh.currentSelectedGameObject(), &a);
}

// The clear drops the events of the preparation, leaving those of the shutdown: an exit for the
// mouse, an exit for the finger, then the deselect. The finger was still pressed, yet it gets
// neither an up nor a click, so disabling cannot trigger a button. No other system is enabled, so
// current() becomes null.
TEST_F(EventSystemTest, DisablingLeavesEveryPointerAndTheSelection) {
    Object& a = Target(canvas->object(), "a", {0, 0}, {100, 100});
    es->SetSelectedGameObject(&a);
    es->PointerMove(kMousePointerId, {50, 50});
    es->PointerDown(0, {60, 60});
    events.clear();
    es->SetEnabled(false);
    EXPECT_THAT(events, ElementsAre("exit:a#-1", "exit:a#0", "deselect:a"));
    EXPECT_EQ(EventSystem::current(), nullptr);
}

// The first move happens inside SetNavigateValue and the rest come from stepping time. The value
// is set once and held: b1 at once, still b1 at 0.45 s, b2 by 0.55 s and b4 by 0.75 s, so the wait
// before the first repeat is longer than the gap between later ones. The buttons are 80 high at a
// spacing of 120, and the eighth ends at y = 1020. Eight of them leave room below b4, so a repeat
// that wrongly went on would show.
TEST_F(EventSystemTest, HeldNavigationRepeatsInRealTime) {
    std::vector<Button*> buttons;
    for (int i = 0; i < 8; ++i) {
        Image& img =
            MakeImage(canvas->object(), fmt::format("b{}", i), {100.0f, 100.0f + 120.0f * i}, {200, 80});
        buttons.push_back(&img.object().AddComponent<Button>());
    }
    es->SetSelectedGameObject(&buttons[0]->object());
    // With a scale of 0 the scaled time stands still, so the repeats below can come only from
    // unscaled time.
    Time::timeScale = 0.0f;               // menus are used while the game is paused
    es->SetNavigateValue({0.0f, -1.0f});  // down, at once
    EXPECT_EQ(es->currentSelectedGameObject(), &buttons[1]->object());
    StepSeconds(0.45);
    EXPECT_EQ(es->currentSelectedGameObject(), &buttons[1]->object());
    StepSeconds(0.1);  // 0.55 s: the first repeat
    EXPECT_EQ(es->currentSelectedGameObject(), &buttons[2]->object());
    StepSeconds(0.2);  // 0.75 s: two more
    EXPECT_EQ(es->currentSelectedGameObject(), &buttons[4]->object());
    es->SetNavigateValue({0.3f, -0.2f});  // inside the dead zone: released
    StepSeconds(1.0);
    EXPECT_EQ(es->currentSelectedGameObject(), &buttons[4]->object());
    // timeScale is static and would carry over into later tests. The checks above are EXPECT,
    // which do not leave the function, so this line is reached even when one fails.
    Time::timeScale = 1.0f;
}

// The second argument, 0.6, is the dead zone. (0.5, 0.5) gives None although its length is about
// 0.71, since neither axis reaches 0.6. Positive y means Up here.
TEST(DominantDirectionTest, Table) {
    const struct {
        Vec2 v;
        MoveDirection d;
    } cases[] = {{{1, 0}, MoveDirection::Right},      {{-1, 0.2f}, MoveDirection::Left},
                 {{0, 1}, MoveDirection::Up},         {{0.3f, -0.9f}, MoveDirection::Down},
                 {{0.5f, 0.5f}, MoveDirection::None}, {{0, 0}, MoveDirection::None}};
    for (const auto& c : cases)
        EXPECT_EQ(DominantDirection(c.v, 0.6f), c.d) << c.v.x << "," << c.v.y;
}

}  // namespace
}  // namespace platform::testing
