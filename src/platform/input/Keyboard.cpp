/*
 * Forwards each key question to the current input system, looked up anew on every call, so a
 * change of current system takes effect at once.
 */
#include "platform/input/Keyboard.h"

#include "platform/input/InputSystem.h"

namespace platform {

bool Keyboard::IsPressed(Key key) {
    const InputSystem* s = InputSystem::Current();
    return s != nullptr && s->IsKeyPressed(key);
}

bool Keyboard::WasPressedThisFrame(Key key) {
    const InputSystem* s = InputSystem::Current();
    return s != nullptr && s->WasKeyPressedThisFrame(key);
}

bool Keyboard::WasReleasedThisFrame(Key key) {
    const InputSystem* s = InputSystem::Current();
    return s != nullptr && s->WasKeyReleasedThisFrame(key);
}

}  // namespace platform
