/*
 * Drives a button by feeding pointer events to an event system and checks its clicks, selection,
 * state and tint. Clicks are counted as soon as the event is handled, whereas the tests run Step
 * before they read the visible state or tint. The fixture keeps one click counter, so the expected
 * numbers add up within a test.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/CanvasGroup.h"

namespace platform::testing {
namespace {

class ButtonTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        // The button covers x from 100 to 300 and y from 100 to 180, so (150, 120) is inside and
        // (50, 50) is outside.
        Image& image = MakeImage(canvas->object(), "pauseButton", {100, 100}, {200, 80});
        button = &image.object().AddComponent<Button>();
        // With no fade, the tint reaches its target within a single Step. The fading test sets its
        // own duration.
        button->colors.fadeDuration = 0.0f;
        button->onClick.AddListener([this] { ++clicks; });
    }
    // A press and a release at the same place. The default id is the mouse; other ids, such as 0,
    // stand for fingers.
    void Tap(Vec2 p, int id = kMousePointerId) {
        es->PointerDown(id, p);
        es->PointerUp(id, p);
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickByMouseAndByFinger) {
    Tap({150, 120});
    EXPECT_EQ(clicks, 1);
    Tap({150, 120}, 0);
    EXPECT_EQ(clicks, 2);
    Tap({50, 50});  // outside
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, RightButtonAndDraggingOffDoNotClick) {
    es->PointerDown(kMousePointerId, {150, 120}, PointerButton::Right);
    es->PointerUp(kMousePointerId, {150, 120}, PointerButton::Right);
    EXPECT_EQ(clicks, 0);
    es->PointerDown(kMousePointerId, {150, 120});
    // The press began on the button but the release happens elsewhere, and a click needs both on
    // the same button.
    es->PointerMove(kMousePointerId, {600, 600});
    es->PointerUp(kMousePointerId, {600, 600});
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, PressSelectsAndSubmitClicks) {
    Tap({150, 120});
    EXPECT_EQ(es->currentSelectedGameObject(), &button->object());
    EXPECT_TRUE(es->Submit());
    // One click from the tap and one from Submit, which goes to the object the tap has selected.
    EXPECT_EQ(clicks, 2);
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Pressed);  // the submit's flash
}

TEST_F(ButtonTest, NotInteractableRefusesAndShowsDisabled) {
    button->interactable = false;
    Tap({150, 120});
    // Selected by hand, so that Submit has a target and the missing click is down to the button's
    // own refusal.
    es->SetSelectedGameObject(&button->object());
    es->Submit();
    EXPECT_EQ(clicks, 0);
    Step();
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(button->GetComponent<Image>()->stateTint(), button->colors.disabledColor);

    button->interactable = true;
    // The button itself is interactable again, but a group on its object is not, and
    // IsInteractable needs the consent of both.
    button->object().AddComponent<CanvasGroup>().interactable = false;
    Tap({150, 120});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(ButtonTest, TintsFollowHoverPressAndSelection) {
    const Image& image = *button->GetComponent<Image>();
    // Each row starts from the state the one before it left, so the order counts. After the
    // release the pointer is still over the button and Highlighted wins over Selected; only when
    // the pointer leaves does the selection made by the press show.
    const struct {
        const char* step;
        std::function<void()> act;
        Selectable::State state;
        Color tint;
    } steps[] = {
        {"idle", [] {}, Selectable::State::Normal, button->colors.normalColor},
        {"hover",
         [&] {
             es->PointerMove(kMousePointerId, {150, 120});
         },
         Selectable::State::Highlighted, button->colors.highlightedColor},
        {"press",
         [&] {
             es->PointerDown(kMousePointerId, {150, 120});
         },
         Selectable::State::Pressed, button->colors.pressedColor},
        {"release",
         [&] {
             es->PointerUp(kMousePointerId, {150, 120});
         },
         Selectable::State::Highlighted, button->colors.highlightedColor},
        {"leave",
         [&] {
             es->PointerMove(kMousePointerId, {900, 900});
         },
         Selectable::State::Selected, button->colors.selectedColor},
    };
    for (const auto& s : steps) {
        s.act();
        Step();
        EXPECT_EQ(button->currentState(), s.state) << s.step;
        EXPECT_EQ(image.stateTint(), s.tint) << s.step;
    }
}

TEST_F(ButtonTest, TintFadesInRealTime) {
    button->colors.fadeDuration = 0.1f;
    button->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    // Lets the button settle in its normal state, so the fade being measured starts with the
    // hover.
    Step();
    es->PointerMove(kMousePointerId, {150, 120});
    // A quarter of the 0.1 second fade, so the tint has to be on its way without having reached
    // 0.5.
    StepSeconds(0.025);  // the fade covers the whole change in fadeDuration
    const float midway = button->GetComponent<Image>()->stateTint().r;
    EXPECT_GT(midway, 0.55f);
    EXPECT_LT(midway, 0.95f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->GetComponent<Image>()->stateTint().r, 0.5f);
}

TEST_F(ButtonTest, TwoFingersOnOneButtonKeepItPressedUntilBothLift) {
    es->PointerDown(0, {150, 120});
    es->PointerDown(1, {160, 120});
    // The first finger lifts while the second still holds, so the button has to keep track of each
    // pointer and not just of one flag.
    es->PointerUp(0, {150, 120});
    EXPECT_TRUE(button->isPointerDown());
    es->PointerUp(1, {160, 120});
    EXPECT_FALSE(button->isPointerDown());
    // A lifted finger leaves no hover behind, unlike the mouse, which still points somewhere after
    // its release.
    EXPECT_FALSE(button->isPointerInside());
    // Each finger was pressed and released on the button, so each makes its own click.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace platform::testing
