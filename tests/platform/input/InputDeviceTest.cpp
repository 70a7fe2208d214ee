/*
 * Tests how a single device stores its controls, without an input system around it. Some controls
 * are computed from others, so one Write can change several; the indexes of those that changed are
 * put into a list the caller passes in. The cases cover sticks, the d-pad, the shared shift
 * control, and the values controls have at rest.
 */
#include "platform/input/InputDevice.h"

#include <gtest/gtest.h>

#include "platform/input/Key.h"

namespace platform {
namespace {

TEST(InputDeviceTest, ComputedControlsFollowWhatTheyAreComputedFrom) {
    InputDevice pad(DeviceLayout::Gamepad, 1, "pad", true);
    const auto& layout = GetLayout(DeviceLayout::Gamepad);
    auto at = [&](const char* name) { return pad.Value(layout.Find(name)); };
    std::vector<int> changed;

    pad.Write(layout.Find("leftStick"), InputValue::Of({-0.5f, 0.25f}), changed);
    EXPECT_FLOAT_EQ(at("leftStick/x").x, -0.5f);
    EXPECT_FLOAT_EQ(at("leftStick/left").x, 0.5f);
    EXPECT_FLOAT_EQ(at("leftStick/right").x, 0.0f);
    EXPECT_FLOAT_EQ(at("leftStick/up").x, 0.25f);
    // Right and down were 0 and stay 0, so they are not reported.
    EXPECT_EQ(changed.size(), 5u);  // the stick, x, y, left, up

    // Writing a part writes the stick.
    pad.Write(layout.Find("leftStick/y"), InputValue::Scalar(-1.0f), changed);
    // The x written earlier is kept, and the pair is not shortened although its length is now
    // above 1.
    EXPECT_EQ(at("leftStick"), (InputValue{-0.5f, -1.0f, 0, 0}));
    EXPECT_FLOAT_EQ(at("leftStick/down").x, 1.0f);

    // The d-pad's vector comes from its buttons.
    pad.Write(layout.Find("dpad/up"), InputValue::Scalar(1), changed);
    pad.Write(layout.Find("dpad/left"), InputValue::Scalar(1), changed);
    EXPECT_EQ(at("dpad"), (InputValue{-1, 1, 0, 0}));

    // Emptied first, so whatever it holds next was put there by ResetAll.
    changed.clear();
    pad.ResetAll(changed);
    EXPECT_EQ(at("leftStick"), InputValue{});
    EXPECT_EQ(at("dpad"), InputValue{});
    EXPECT_FALSE(changed.empty());
    changed.clear();
    // Everything is at rest already, so a second reset reports no change.
    pad.ResetAll(changed);
    EXPECT_TRUE(changed.empty());
}

TEST(InputDeviceTest, ShiftIsEitherShiftKey) {
    InputDevice keyboard(DeviceLayout::Keyboard, 1, "keyboard", false);
    const int shift = GetLayout(DeviceLayout::Keyboard).Find("shift");
    std::vector<int> changed;
    // The Key values serve directly as control indexes of the keyboard.
    keyboard.Write(static_cast<int>(Key::RightShift), InputValue::Scalar(1), changed);
    EXPECT_FLOAT_EQ(keyboard.Value(shift).x, 1.0f);
    keyboard.Write(static_cast<int>(Key::LeftShift), InputValue::Scalar(1), changed);
    // The left key is still down, so letting go of the right one must not end shift.
    keyboard.Write(static_cast<int>(Key::RightShift), InputValue::Scalar(0), changed);
    EXPECT_FLOAT_EQ(keyboard.Value(shift).x, 1.0f);
    keyboard.Write(static_cast<int>(Key::LeftShift), InputValue::Scalar(0), changed);
    EXPECT_FLOAT_EQ(keyboard.Value(shift).x, 0.0f);
}

TEST(InputDeviceTest, AnOrientationRestsAtTheIdentity) {
    InputDevice xr(DeviceLayout::XRController, 1, "xr", true);
    const int rotation = GetLayout(DeviceLayout::XRController).Find("deviceRotation");
    // The rest value is a quaternion with w = 1, since four zeros are no rotation. Actuation is
    // measured from that rest, so it is 0 here.
    EXPECT_EQ(xr.Value(rotation), (InputValue{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(xr.Actuation(rotation), 0.0f);
}

}  // namespace
}  // namespace platform
