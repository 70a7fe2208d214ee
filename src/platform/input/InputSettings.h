#pragma once
// The input facility's own defaults: actuation thresholds of buttons and sticks and the parameters
// of the "Hold" interaction when an action names it without parameters.

namespace platform {

struct InputSettings {
    // A button (or a trigger or stick direction read as a button) is pressed from this actuation on.
    static constexpr float defaultButtonPressPoint = 0.5f;
    // ... and released again below pressPoint × this factor, so a trigger resting near the press
    // point does not chatter.
    static constexpr float buttonReleaseThreshold = 0.75f;
    // "Hold" without parameters: seconds of real time the press must last, and its press point.
    static constexpr float defaultHoldTime = 0.4f;
    // Radial dead zone of gamepad and joystick sticks: below min reads 0, above max reads 1.
    static constexpr float stickDeadzoneMin = 0.125f;
    static constexpr float stickDeadzoneMax = 0.925f;
};

}  // namespace platform
