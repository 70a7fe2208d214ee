/*
 * Compares the mouse device with the state last passed on and sends the UI pointer only the
 * differences.
 */
#include "app/ScriptedMouse.h"

#include "platform/input/ControlLayout.h"
#include "platform/input/InputDevice.h"
#include "platform/ui/EventData.h"
#include "platform/ui/PointerInput.h"

namespace app {

void ScriptedMouse::Follow(const platform::InputDevice& mouse) {
    const platform::MouseControls& controls = platform::MouseLayoutControls();
    const platform::Vec2 at = mouse.Value(controls.position).AsVec2();
    const bool down = mouse.Value(controls.leftButton).x >= 0.5f;
    // The move goes out before the button, so the pointer already stands at the new place when a
    // press of the same frame arrives.
    if (at.x != position_.x || at.y != position_.y) {
        position_ = at;
        platform::PointerInput::PointerMove(platform::kMousePointerId, at);
    }
    if (down == down_) return;
    down_ = down;
    if (down) {
        platform::PointerInput::PointerDown(platform::kMousePointerId, at);
    } else {
        platform::PointerInput::PointerUp(platform::kMousePointerId, at);
    }
}

}  // namespace app
