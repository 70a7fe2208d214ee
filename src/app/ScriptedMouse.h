#pragma once
// The mouse device as a headless run moves it (an input script's "<Mouse>/position/x", "/y" and
// "<Mouse>/leftButton" lines, or a test pressing the virtual mouse) handed to the UI's pointer: the
// menu's buttons are hovered, clicked and held as with a real mouse. In a window SDL's own mouse
// events reach the pointer directly, so only headless runs follow the device, and nothing is sent
// twice.

#include "platform/core/Math.h"

namespace platform {
class InputDevice;
}

namespace app {

class ScriptedMouse {
  public:
    // Once a frame, after the input system has taken the frame's events: a changed position is a
    // pointer move, a changed left button a press or a release where the pointer stands.
    void Follow(const platform::InputDevice& mouse);

  private:
    platform::Vec2 position_{};
    bool down_ = false;
};

}  // namespace app
