/*
 * Checks how a finger on a slider becomes a value. The finger's x, measured from the pivot and
 * divided by the width, gives a ratio; the options act on that ratio, and 0.5 is added before the
 * value goes to the slider and the listeners. _lastValue keeps the ratio without the offset, and
 * an equal ratio is not reported again. One finger at a time owns the slider, from a press inside
 * its rectangle until it lifts.
 */
#include "queue/SliderTouchArea.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "queue/TouchTestSupport.h"

namespace {

using platform::Vec2;

// A volume slider 400 wide from x = 760 to 1160, centred pivot, at y 500..540.
class TouchSliderAreaTest : public touch_testing::TouchWorldTest {
  protected:
    void SetUp() override {
        TouchWorldTest::SetUp();
        platform::RectTransform& rt = MakeRect("volume", {760.0f, 500.0f}, {400.0f, 40.0f});
        // A centred pivot makes the ratio run from -0.5 to 0.5. The position then moves to the
        // centre, 760 + 200 and 500 + 20, so the rectangle stays where it was.
        rt.pivot = {0.5f, 0.5f};
        rt.anchoredPosition = {960.0f, 520.0f};
        slider = &rt.object().AddComponent<platform::Slider>();
        // Gives a starting value that differs from the ratios used in the tests, so a first press
        // is seen as a change.
        slider->SetValueWithoutNotify(0.8f);
        area = &rt.object().AddComponent<SliderTouchArea>();
        area->OnValueChanged.AddListener([this](float v) { values.push_back(v); });
        Step();
    }
    platform::Slider* slider = nullptr;
    SliderTouchArea* area = nullptr;
    std::vector<float> values;
};

TEST_F(TouchSliderAreaTest, FirstFrameFindsTheSliderAndItsValue) {
    EXPECT_EQ(area->_slider.Get(), slider);
    EXPECT_NE(area->_sliderRect.Get(), nullptr);
    EXPECT_FLOAT_EQ(area->_lastValue, 0.8f);
    EXPECT_EQ(area->_activeFingerId, -1);
}

// With the pivot at 960 and a width of 400, x 760 gives -200 / 400 = -0.5, and the offset lifts it
// to 0. In the same way 960 gives 0.5 and 1160 gives 1.
TEST_F(TouchSliderAreaTest, LeftEdgeCentreAndRightEdgeGiveZeroHalfAndOne) {
    Down(1, {760.0f, 520.0f});
    Step();
    Move(1, {960.0f, 520.0f});
    Step();
    Move(1, {1160.0f, 520.0f});
    Step();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[0], 0.0f, 1e-5f);
    EXPECT_NEAR(values[1], 0.5f, 1e-5f);
    EXPECT_NEAR(values[2], 1.0f, 1e-5f);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-5f);
    EXPECT_NEAR(area->_lastValue, 0.5f, 1e-5f);  // the ratio, without the offset
}

TEST_F(TouchSliderAreaTest, ARatioEqualToTheLastOneChangesNothing) {
    Down(1, {960.0f, 520.0f});
    Step();
    Up(1, {960.0f, 520.0f});
    Step();
    Down(2, {960.0f, 520.0f});
    Step();
    // The first press changes the ratio from 0.8 to 0 and is reported; the second finds 0 already
    // stored.
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(TouchSliderAreaTest, ASecondFingerIsIgnoredWhileTheFirstDrags) {
    Down(1, {800.0f, 520.0f});
    Step();
    Down(2, {1100.0f, 520.0f});
    Step();
    Move(2, {1000.0f, 520.0f});
    Step();
    ASSERT_EQ(values.size(), 1u);
    // (800 - 960) / 400 + 0.5 = 0.1. The second finger's positions would have given 0.85 and 0.6.
    EXPECT_NEAR(values[0], 0.1f, 1e-5f);
    // Holds the finger's index, which counts from 0, and not the SDL id 1 passed to Down. A value
    // of -1 means that no finger owns the slider.
    EXPECT_EQ(area->_activeFingerId, 0);
    Up(1, {800.0f, 520.0f});
    Step();
    EXPECT_EQ(area->_activeFingerId, -1);
    Down(3, {1060.0f, 520.0f});  // now a new finger takes over
    Step();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NEAR(values[1], 0.75f, 1e-5f);
}

// Once a finger owns the slider, leaving the rectangle does not release it, and its y plays no
// part. At x 560 the value is -400 / 400 + 0.5 = -0.5, and at 1260 it is 300 / 400 + 0.5 = 1.25.
// Listeners receive these raw values.
TEST_F(TouchSliderAreaTest, DraggingBeyondTheRectangleKeepsUpdatingUnclamped) {
    Down(1, {960.0f, 520.0f});
    Step();
    Move(1, {560.0f, 900.0f});
    Step();
    Move(1, {1260.0f, 100.0f});
    Step();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_NEAR(values[1], -0.5f, 1e-5f);
    EXPECT_NEAR(values[2], 1.25f, 1e-5f);
    EXPECT_NEAR(slider->value(), 1.0f, 1e-5f);  // the slider keeps to its range
}

// Clamping turns the left edge's -0.5 into 0, so 0.5 comes out instead of 0. Flipping takes 1
// minus the ratio: the centre gives 1 + 0.5 = 1.5, the left edge 1.5 + 0.5 = 2. Sensitivity 2
// doubles 0.25 to 0.5, which ends as 1.
TEST_F(TouchSliderAreaTest, OptionsActBeforeTheHalfOffset) {
    struct Case {
        const char* name;
        platform::Slider::Direction direction;
        bool clamp;
        float sensitivity;
        float x;
        float expect;
    };
    const Case cases[] = {
        {"clamped left edge", platform::Slider::Direction::LeftToRight, true, 1.0f, 760.0f, 0.5f},
        {"clamped right", platform::Slider::Direction::LeftToRight, true, 1.0f, 1060.0f, 0.75f},
        {"flipped centre", platform::Slider::Direction::RightToLeft, false, 1.0f, 960.0f, 1.5f},
        {"flipped left edge", platform::Slider::Direction::RightToLeft, false, 1.0f, 760.0f, 2.0f},
        {"double sensitivity", platform::Slider::Direction::LeftToRight, false, 2.0f, 1060.0f, 1.0f},
    };
    SDL_FingerID id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slider->direction = c.direction;
        area->clampValue = c.clamp;
        area->sensitivity = c.sensitivity;
        // No case produces this ratio, so each press counts as a change and is reported.
        area->_lastValue = 99.0f;
        values.clear();
        Down(id, {c.x, 520.0f});
        Step();
        Up(id, {c.x, 520.0f});
        Step();
        ++id;
        ASSERT_EQ(values.size(), 1u);
        EXPECT_NEAR(values[0], c.expect, 1e-5f);
    }
}

TEST_F(TouchSliderAreaTest, APressOutsideTheSliderDoesNothing) {
    Down(1, {960.0f, 600.0f});
    Step();
    // Sliding into the rectangle afterwards does not claim the slider; the place where the finger
    // landed decides.
    Move(1, {1000.0f, 520.0f});
    Step();
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(area->_activeFingerId, -1);
}

}  // namespace
