/*
 * Checks a slider's value from its three sources: direct calls, the pointer and navigation input.
 * The fixture builds a track with a fill child and records each notified value in changes, so
 * tests can compare the value, the notifications and the fill's anchors. Pointer and navigation
 * input go through the event system, as in a running scene, while FractionAt is also called
 * directly to test the mapping from point to fraction.
 */
#include "platform/ui/Slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class SliderTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        // The volume slider: 400 x 40 at (100, 100) of the reference canvas.
        Image& track = MakeImage(canvas->object(), "volumeSlider", {100, 100}, {400, 40});
        slider = &track.object().AddComponent<Slider>();
        // Offset and size are zero, so the fill's extent comes from its anchors alone: full height
        // through anchorMax.y, and a width the slider sets by moving the x anchors.
        RectTransform& fill = MakeRect(track.object(), "fill", {0, 0}, {0, 0});
        fill.anchorMin = {0, 0};
        fill.anchorMax = {0, 1};
        slider->fillRect = &fill;
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndChangesAreNotified) {
    slider->SetValue(0.8f);
    slider->SetValue(0.8f);  // no change, no notification
    slider->SetValue(1.5f);
    slider->SetValue(-3.0f);
    slider->SetValueWithoutNotify(0.25f);
    // The list holds the clamped values, not the requested ones: 1.5 arrives as 1 and -3 as 0. The
    // repeated 0.8 and the silent 0.25 leave no entry.
    EXPECT_THAT(changes, ElementsAre(0.8f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
}

TEST_F(SliderTest, RangeAndWholeNumbers) {
    slider->minValue = 10.0f;
    slider->maxValue = 20.0f;
    slider->wholeNumbers = true;
    // Whole numbers round to the nearest, and values outside 10 to 20 stop at the ends.
    const float cases[][2] = {{12.4f, 12.0f}, {12.6f, 13.0f}, {25.0f, 20.0f}, {-1.0f, 10.0f}};
    for (const auto& c : cases) {
        slider->SetValue(c[0]);
        EXPECT_FLOAT_EQ(slider->value(), c[1]) << c[0];
    }
    slider->SetValue(15.0f);
    // The position within the range, (15 - 10) / (20 - 10), not value over maximum.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(slider->stepSize(), 1.0f);
    // Assigning this plain field runs no slider code, so value() has to apply the range itself to
    // the 15 set earlier.
    slider->maxValue = 12.0f;  // a narrowed range is honoured when read
    EXPECT_FLOAT_EQ(slider->value(), 12.0f);
}

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheSlider) {
    // The track starts at x = 100 and is 400 wide: (200 - 100) / 400 = 0.25. The later move to 400
    // gives 0.75, and 900 would give 2 before clamping.
    es->PointerDown(0, {200, 120});  // a quarter along
    EXPECT_NEAR(slider->value(), 0.25f, 1e-5f);
    es->PointerMove(0, {400, 130});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-5f);
    es->PointerMove(0, {900, 130});  // beyond the end: clamped
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    es->PointerUp(0, {900, 130});
    es->PointerMove(kMousePointerId, {200, 120});  // no longer pressed: no change
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // One entry for the press and one for each of the two drags; the release and the later hover
    // add none.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 0.25f, 1e-5f);
    EXPECT_NEAR(changes[1], 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(changes[2], 1.0f);
    // The fill stretches from the left to the value.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

TEST_F(SliderTest, DirectionsDecideWhereTheMinimumIs) {
    const struct {
        Slider::Direction direction;
        Vec2 point;
        float expected;
    } cases[] = {
        {Slider::Direction::LeftToRight, {200, 120}, 0.25f},
        {Slider::Direction::RightToLeft, {200, 120}, 0.75f},
        {Slider::Direction::TopToBottom, {300, 110}, 0.25f},
        {Slider::Direction::BottomToTop, {300, 110}, 0.75f},
    };
    // Across, (200 - 100) / 400 = 0.25; down, (110 - 100) / 40 = 0.25. The two reversed directions
    // give one minus that.
    for (const auto& c : cases) {
        slider->direction = c.direction;
        float fraction;
        // The fraction is uninitialised until the call succeeds, so a failure must end the test
        // before it is read.
        ASSERT_TRUE(slider->FractionAt(c.point, fraction));
        EXPECT_NEAR(fraction, c.expected, 1e-5f) << static_cast<int>(c.direction);
    }
}

TEST_F(SliderTest, FillFollowsTheValueInEveryDirection) {
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.0f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.3f);
    slider->direction = Slider::Direction::RightToLeft;
    // A new value is set after the direction because the plain field does not move the anchors by
    // itself. From the right, 0.4 fills from 1 - 0.4 = 0.6 to 1.
    slider->SetValue(0.4f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.6f);
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
    // An image in Filled mode takes the fraction as its fill amount instead.
    Image& fillImage = slider->fillRect->object().AddComponent<Image>();
    // The type has to be set before the next SetValue, which then passes its fraction to the
    // image.
    fillImage.type = Image::Type::Filled;
    slider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(fillImage.fillAmount(), 0.9f);
}

TEST_F(SliderTest, NavigationStepsAlongTheAxisAndLeavesAcrossIt) {
    Image& below = MakeImage(canvas->object(), "closeButton", {100, 300}, {200, 60});
    below.object().AddComponent<Button>();
    slider->SetValue(0.5f);
    es->SetSelectedGameObject(&slider->object());
    // One step here is a tenth of the 0 to 1 range, so one step right and two left go 0.5, 0.6,
    // 0.5, 0.4, with the slider still selected.
    es->Navigate({1, 0});
    EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
    es->Navigate({-1, 0});
    es->Navigate({-1, 0});
    EXPECT_NEAR(slider->value(), 0.4f, 1e-5f);
    // Input's y points up, so -1 means down.
    es->Navigate({0, -1});  // down, across the axis: to the button
    EXPECT_EQ(es->currentSelectedGameObject(), &below.object());
}

TEST_F(SliderTest, NotInteractableIgnoresThePointer) {
    slider->interactable = false;
    es->PointerDown(0, {200, 120});
    // The press would have given 0.25, so zero shows that it was ignored.
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace platform::testing
