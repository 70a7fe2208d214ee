/*
 * Compares the changed touch controls with the stored record of each slot and turns the difference
 * into a finger going down, lifting or moving. The records are updated whether or not tracking is
 * on, and the tracking count gates only the notifications. Tracking enabled in mid-touch therefore
 * first reports a move or a lift, with no down before it.
 */
#include "platform/input/Touch.h"

#include <algorithm>

#include "platform/input/InputDevice.h"
#include "platform/input/InputSettings.h"
#include "platform/input/InputSystem.h"

namespace platform {

int FingerTracker::activeCount() const {
    return static_cast<int>(
        std::count_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.isActive; }));
}

void FingerTracker::OnTouchControls(const InputDevice& touchscreen, const std::vector<int>& changed,
                                    double now) {
    const TouchControls& t = TouchLayoutControls();
    for (int slot = 0; slot < kTouchSlots; ++slot) {
        const bool concerned = std::any_of(changed.begin(), changed.end(), [&](int c) {
            return c == t.press[slot] || c == t.position[slot];
        });
        if (!concerned) continue;
        Finger& f = fingers_[static_cast<std::size_t>(slot)];
        const bool pressed = touchscreen.Value(t.press[slot]).x >= InputSettings::defaultButtonPressPoint;
        const Vec2 position = touchscreen.Value(t.position[slot]).AsVec2();
        // A press and a position that change in the same batch give one down event already holding
        // the new position, with no extra move.
        if (pressed && !f.isActive) {
            f = Finger{slot, position, position, now, true};
            if (tracking()) fingerDown.Invoke(f);
        } else if (!pressed && f.isActive) {
            f.isActive = false;
            f.screenPosition = position;
            if (tracking()) fingerUp.Invoke(f);
        } else if (pressed && !(position == f.screenPosition)) {
            f.screenPosition = position;
            if (tracking()) fingerMove.Invoke(f);
        }
    }
}

FingerTracker& Touch::Tracker() {
    static FingerTracker idle;
    InputSystem* system = InputSystem::Current();
    return system != nullptr ? system->touch() : idle;
}

}  // namespace platform
