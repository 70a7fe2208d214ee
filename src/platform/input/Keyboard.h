#pragma once
// The direct key poll, for the few places that read a key outside the input actions (Escape for
// pause, the training keys). "This frame" is the input update of the current frame: a key pressed
// and released within one frame still reads as pressed this frame. Without an input system every
// answer is false.

#include "platform/input/Key.h"

namespace platform {

class Keyboard {
  public:
    static bool IsPressed(Key key);
    static bool WasPressedThisFrame(Key key);
    static bool WasReleasedThisFrame(Key key);
};

}  // namespace platform
