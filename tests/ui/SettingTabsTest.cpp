#include "ui/SettingTabs.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"
#include "ui/ButtonHoverEffect.h"

namespace {

using platform::Object;

// Three tabs A, B, C under one content manager, each with its page and its highlight bar.
class SettingTabsTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        world.CreateObject("tabs").AddComponent<ContentManager>();
        for (int i = 0; i < 3; ++i) {
            Object& tab = world.CreateObject("tab");
            buttons[i] = &tab.AddComponent<platform::Button>();
            texts[i] = &tab.CreateChild("label").AddComponent<platform::Text>();
            tab.AddComponent<ButtonHoverEffect>();
            SettingLabel& label = tab.AddComponent<SettingLabel>();
            pages[i] = &world.CreateObject("page");
            bars[i] = &world.CreateObject("bar").AddComponent<platform::Image>();
            bars[i]->SetEnabled(false);
            label.content = pages[i];
            label.buttonBackImage = bars[i];
            labels[i] = &label;
        }
        Step();  // first frame: the tabs hide their pages and hear their buttons
    }
    Object* pages[3] = {};
    platform::Image* bars[3] = {};
    platform::Text* texts[3] = {};
    platform::Button* buttons[3] = {};
    SettingLabel* labels[3] = {};
};

TEST_F(SettingTabsTest, PagesStartHidden) {
    for (Object* page : pages)
        EXPECT_FALSE(page->activeSelf());
}

TEST_F(SettingTabsTest, ClickingAThenBLeavesOnlyBOpenAndSelectingCSwitchesToC) {
    platform::PointerEventData click;
    buttons[0]->OnPointerClick(click);
    EXPECT_TRUE(pages[0]->activeSelf());
    EXPECT_TRUE(bars[0]->enabled());
    buttons[1]->OnPointerClick(click);
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_FALSE(bars[0]->enabled());
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_EQ(ContentManager::Instance()->activeSetting.Get(), labels[1]);
    EXPECT_TRUE(log.Contains("activeSetting.DeactivateContent()"));
    // The focus reaching C opens it as a click would: B's page does not stay under it.
    platform::BaseEventData select;
    labels[2]->OnSelect(select);
    EXPECT_FALSE(pages[1]->activeSelf());
    EXPECT_TRUE(pages[2]->activeSelf());
    EXPECT_EQ(ContentManager::Instance()->activeSetting.Get(), labels[2]);
}

TEST_F(SettingTabsTest, AnOpenTabKeepsItsHighlightedTextWhenThePointerLeaves) {
    auto* effect = buttons[0]->GetComponent<ButtonHoverEffect>();
    ASSERT_NE(effect, nullptr);
    platform::PointerEventData pointer;
    buttons[0]->OnPointerClick(pointer);
    // The pointer leaves: the hover effect drops its highlight, then the tab restores its colour.
    effect->OnPointerExit(pointer);
    labels[0]->OnPointerExit(pointer);
    EXPECT_EQ(texts[0]->color, effect->highlightedTextColor);
    // A closed tab goes back to the normal colour when the pointer leaves it.
    effect->OnPointerExit(pointer);
    labels[1]->OnPointerExit(pointer);
    buttons[1]->GetComponent<ButtonHoverEffect>()->OnPointerExit(pointer);
    labels[1]->OnPointerExit(pointer);
    EXPECT_EQ(texts[1]->color, buttons[1]->GetComponent<ButtonHoverEffect>()->normalTextColor);
    ContentManager::Instance()->CloseActiveSetting();
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_EQ(ContentManager::Instance()->activeSetting.Get(), nullptr);
}

TEST_F(SettingTabsTest, ASecondContentManagerStepsAside) {
    ContentManager* first = ContentManager::Instance();
    world.CreateObject("other").AddComponent<ContentManager>();
    Step();
    EXPECT_EQ(ContentManager::Instance(), first);
}

}  // namespace
