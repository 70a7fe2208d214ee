#include "platform/ui/Selectable.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/NavigationScope.h"

namespace platform::testing {
namespace {

// A menu laid out as a plus sign around a centre button:
//            up
//   left   centre   right
//           down
class SelectableTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        centre = &Make("centre", {860, 500});
        up = &Make("up", {860, 300});
        down = &Make("down", {860, 700});
        left = &Make("left", {500, 520});
        right = &Make("right", {1220, 480});
        far = &Make("farRight", {1700, 500});
    }
    Button& Make(const std::string& name, Vec2 topLeft) {
        return MakeImage(canvas->object(), name, topLeft, {200, 80}).object().AddComponent<Button>();
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    Button *centre = nullptr, *up = nullptr, *down = nullptr, *left = nullptr, *right = nullptr,
           *far = nullptr;
};

TEST_F(SelectableTest, AutomaticNavigationPicksTheNearestInEachDirection) {
    EXPECT_EQ(centre->FindSelectableOnUp(), up);
    EXPECT_EQ(centre->FindSelectableOnDown(), down);
    EXPECT_EQ(centre->FindSelectableOnLeft(), left);
    EXPECT_EQ(centre->FindSelectableOnRight(), right);  // not the farther one
    EXPECT_EQ(right->FindSelectableOnRight(), far);
    EXPECT_EQ(far->FindSelectableOnRight(), nullptr);
}

// A button straight ahead wins over a nearer one off to the side; a scope keeps the search inside.
TEST_F(SelectableTest, NavigationPrefersWhatIsStraightAheadAndStaysInsideItsScope) {
    // Above and to the left of `centre`, nearer to it than `left` is, but not level with it.
    Button& aside = Make("aside", {640, 380});
    EXPECT_EQ(centre->FindSelectableOnLeft(), left) << "the level button, not the nearer one above";
    EXPECT_EQ(left->FindSelectableOnRight(), centre);
    // With nothing level, the nearest off to the side still answers.
    EXPECT_EQ(up->FindSelectableOnLeft(), &aside);

    // A panel over the buttons: from inside it, only what is inside it.
    Object& panel = MakeRect(canvas->object(), "panel", {0, 0}, {1920, 1080}).object();
    panel.AddComponent<NavigationScope>();
    Button& inside = MakeImage(panel, "inside", {1220, 700}, {200, 80}).object().AddComponent<Button>();
    Button& alsoInside =
        MakeImage(panel, "alsoInside", {860, 900}, {200, 80}).object().AddComponent<Button>();
    EXPECT_EQ(inside.FindSelectableOnLeft(), &alsoInside) << "down-left inside, not `down` outside";
    EXPECT_EQ(inside.FindSelectableOnUp(), nullptr) << "`right` lies above, outside the panel";
    EXPECT_EQ(down->FindSelectableOnRight(), &inside) << "from outside, the panel's buttons are there";
}

TEST_F(SelectableTest, NavigationSkipsWhatCannotBeSelected) {
    right->interactable = false;
    EXPECT_EQ(centre->FindSelectableOnRight(), far);
    far->object().SetActive(false);
    EXPECT_EQ(centre->FindSelectableOnRight(), nullptr);
    up->navigation.mode = Navigation::Mode::None;
    EXPECT_NE(centre->FindSelectableOnUp(), up);
    down->object().AddComponent<CanvasGroup>().interactable = false;
    EXPECT_NE(centre->FindSelectableOnDown(), down);
}

TEST_F(SelectableTest, NavigationModes) {
    centre->navigation.mode = Navigation::Mode::Horizontal;
    EXPECT_EQ(centre->FindSelectableOnUp(), nullptr);
    EXPECT_EQ(centre->FindSelectableOnRight(), right);
    centre->navigation.mode = Navigation::Mode::Vertical;
    EXPECT_EQ(centre->FindSelectableOnRight(), nullptr);
    EXPECT_EQ(centre->FindSelectableOnDown(), down);
    centre->navigation.mode = Navigation::Mode::Explicit;
    centre->navigation.selectOnRight = far;
    EXPECT_EQ(centre->FindSelectableOnRight(), far);
    EXPECT_EQ(centre->FindSelectableOnLeft(), nullptr);
}

TEST_F(SelectableTest, NavigateAndSubmitThroughTheEventSystem) {
    int clicks = 0;
    down->onClick.AddListener([&] { ++clicks; });
    std::vector<std::string> events;
    down->object().AddComponent<EventRecorder>(events);
    centre->object().AddComponent<EventRecorder>(events);
    es->SetSelectedGameObject(&centre->object());
    EXPECT_TRUE(centre->hasSelection());
    EXPECT_TRUE(es->Navigate({0.0f, -1.0f}));  // input's y points up: this is down
    EXPECT_EQ(es->currentSelectedGameObject(), &down->object());
    EXPECT_FALSE(centre->hasSelection());
    EXPECT_TRUE(down->hasSelection());
    es->Submit();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events,
              (std::vector<std::string>{"select:centre", "deselect:centre", "select:down", "submit:down"}));
    es->Navigate({0.0f, -1.0f});  // nothing further down: the selection stays
    EXPECT_EQ(es->currentSelectedGameObject(), &down->object());
}

TEST_F(SelectableTest, DisabledSelectableLeavesTheRegistry) {
    const auto count = Selectable::AllSelectables().size();
    far->SetEnabled(false);
    EXPECT_EQ(Selectable::AllSelectables().size(), count - 1);
    far->SetEnabled(true);
    EXPECT_EQ(Selectable::AllSelectables().size(), count);
}

}  // namespace
}  // namespace platform::testing
