/*
 * Exercises a record button that shows a separate content object together with a highlight bar.
 * The fixture wires both to the button by hand and steps one frame; the tests then call the
 * handlers directly and read back active and enabled flags and the text colour. The last step of
 * the story, a show that comes before the first frame, needs a world of its own, so that test does
 * without the fixture.
 */
#include "ui/HoverShowRecord.h"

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

// A record button with its text, hover effect, highlight bar and record content.
class HoverShowRecordTest : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        Object& o = world.CreateObject("record button");
        o.AddComponent<platform::Image>();
        clickable = &o.AddComponent<platform::Button>();
        text = &o.CreateChild("label").AddComponent<platform::Text>();
        effect = &o.AddComponent<ButtonHoverEffect>();
        show = &o.AddComponent<HoverShowRecord>();
        content = &world.CreateObject("best time");
        bar = &world.CreateObject("bar").AddComponent<platform::Image>();
        // The bar starts off, so a test that finds it on knows that showing the content did it.
        bar->SetEnabled(false);
        show->content = content;
        show->buttonBackImage = bar;
        Step();  // first frame: the content goes away, the button and the effect are taken
    }
    platform::Button* clickable = nullptr;
    platform::Text* text = nullptr;
    ButtonHoverEffect* effect = nullptr;
    HoverShowRecord* show = nullptr;
    Object* content = nullptr;
    platform::Image* bar = nullptr;
};

TEST_F(HoverShowRecordTest, TheContentStartsHiddenAndTheButtonsAreItsOwn) {
    EXPECT_FALSE(content->activeSelf());
    EXPECT_EQ(show->button.Get(), clickable);
    EXPECT_EQ(show->buttonHoverEffect.Get(), effect);
}

TEST_F(HoverShowRecordTest, ActivatingShowsTheContentWithItsBarAndDeactivatingTakesBothAndTheHighlight) {
    show->ActivateContent();
    EXPECT_TRUE(content->activeSelf());
    EXPECT_TRUE(bar->enabled());
    // Switched on by hand first; otherwise finding the highlight off at the end would prove
    // nothing.
    effect->ShowHighlight();
    show->DeactivateXontent();
    EXPECT_FALSE(content->activeSelf());
    EXPECT_FALSE(bar->enabled());
    // Stops the test here on null, because the next line dereferences the image.
    ASSERT_NE(effect->buttonImage.Get(), nullptr);
    EXPECT_FALSE(effect->buttonImage->enabled()) << "the hover highlight went with it";
}

TEST_F(HoverShowRecordTest, ThePointerLeavingColoursTheTextByTheBar) {
    platform::PointerEventData leave;
    const struct {
        bool shown;
        platform::Color expected;
    } cases[] = {{true, effect->highlightedTextColor}, {false, effect->normalTextColor}};
    for (const auto& c : cases) {
        // The shown case runs first, so the second also covers the colour going back from
        // highlighted to normal.
        c.shown ? show->ActivateContent() : show->DeactivateXontent();
        show->OnPointerExit(leave);
        EXPECT_EQ(text->color, c.expected) << c.shown;
    }
}

TEST(HoverShowRecordFirstFrameTest, ARecordShownBeforeTheFirstFrameStays) {
    platform::testing::TestWorld tw;
    Object& o = tw.world.CreateObject("record button");
    HoverShowRecord& show = o.AddComponent<HoverShowRecord>();
    Object& content = tw.world.CreateObject("best time");
    show.content = &content;
    show.ActivateContent();  // the focus reached the button as its panel opened
    tw.Step();
    EXPECT_TRUE(content.activeSelf());
}

TEST_F(HoverShowRecordTest, WithoutContentNothingSwitches) {
    show->content = nullptr;
    show->ActivateContent();
    EXPECT_FALSE(bar->enabled());
    // With no content the bar must keep whatever state it had, so it is put on before the call
    // that would normally switch it off.
    bar->SetEnabled(true);
    show->DeactivateXontent();
    EXPECT_TRUE(bar->enabled());
}

}  // namespace
