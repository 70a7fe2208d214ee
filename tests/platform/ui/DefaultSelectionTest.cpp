/*
 * Checks how showing and hiding a panel with a DefaultSelection moves the event system's
 * selection. SetUp builds an event system, a canvas and two hidden panels, and the tests then call
 * SetActive on a panel root and read the selection back through Selected(). Setting a root active
 * selects its first button, and setting it inactive gives the selection back or clears it.
 */
#include "platform/ui/DefaultSelection.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"

namespace platform::testing {
namespace {

// Two panels, each a column of two buttons with its default on the first; both start hidden.
class DefaultSelectionTest : public UiTest {
  protected:
    struct Panel {
        Object* root = nullptr;
        Button* first = nullptr;
        Button* second = nullptr;
    };
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        lower = MakePanel("lower", 100.0f);
        upper = MakePanel("upper", 900.0f);
    }
    // Positions of the buttons are relative to the panel, so with x = 100 the first one starts at
    // (150, 150) on the canvas and the second at (150, 350), straight below it. That layout is
    // what lets a downward Navigate reach the second button.
    Panel MakePanel(const std::string& name, float x) {
        Panel p;
        p.root = &MakeRect(canvas->object(), name, {x, 100}, {600, 600}).object();
        p.first = &MakeImage(*p.root, name + "First", {50, 50}, {300, 80}).object().AddComponent<Button>();
        p.second = &MakeImage(*p.root, name + "Second", {50, 250}, {300, 80}).object().AddComponent<Button>();
        p.root->AddComponent<DefaultSelection>().firstSelected = p.first;
        p.root->SetActive(false);
        return p;
    }
    Object* Selected() const { return es->currentSelectedGameObject(); }

    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    Panel lower, upper;
};

TEST_F(DefaultSelectionTest, ShowingAPanelFocusesItsFirstButtonAndHidingItLetsGo) {
    lower.root->SetActive(true);
    EXPECT_EQ(Selected(), &lower.first->object());
    EXPECT_TRUE(lower.first->hasSelection());
    EXPECT_TRUE(es->Navigate({0.0f, -1.0f}));  // down, as the d-pad gives it
    EXPECT_EQ(Selected(), &lower.second->object());
    lower.root->SetActive(false);
    EXPECT_EQ(Selected(), nullptr) << "no hidden control keeps the focus";
    EXPECT_FALSE(es->Submit());
    EXPECT_FALSE(es->Navigate({0.0f, -1.0f})) << "navigation finds nothing to wake up";
    lower.root->SetActive(true);
    EXPECT_EQ(Selected(), &lower.first->object()) << "every opening starts at the first button";
}

// The upper panel has to restore the object that was selected when it opened, here the lower
// panel's second button, and not that panel's default. When that object is hidden by the time the
// upper panel closes, the selection must become null.
TEST_F(DefaultSelectionTest, APanelOverAnotherGivesTheFocusBackWhenItCloses) {
    lower.root->SetActive(true);
    es->Navigate({0.0f, -1.0f});
    upper.root->SetActive(true);
    EXPECT_EQ(Selected(), &upper.first->object());
    upper.root->SetActive(false);
    EXPECT_EQ(Selected(), &lower.second->object()) << "back where the player left it";

    // Closed in the other order, the focus stays where it is.
    upper.root->SetActive(true);
    lower.root->SetActive(false);
    EXPECT_EQ(Selected(), &upper.first->object());
    upper.root->SetActive(false);
    EXPECT_EQ(Selected(), nullptr) << "the panel under it is gone too";
}

TEST_F(DefaultSelectionTest, FocusMovedOutOfThePanelIsLeftAlone) {
    Button& outside =
        MakeImage(canvas->object(), "outside", {1700, 900}, {150, 80}).object().AddComponent<Button>();
    lower.root->SetActive(true);
    es->SetSelectedGameObject(&outside.object());
    lower.root->SetActive(false);
    EXPECT_EQ(Selected(), &outside.object());
}

// Showing and hiding both happen while no event system is current, so neither may rely on one.
// Enabling it again must not bring up a selection from that time.
TEST_F(DefaultSelectionTest, WithoutAnEventSystemNothingHappens) {
    es->SetEnabled(false);
    lower.root->SetActive(true);
    lower.root->SetActive(false);
    es->SetEnabled(true);
    EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
}  // namespace platform::testing
