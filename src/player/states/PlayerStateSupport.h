#pragma once
// What the player's state scripts share: the progress of a state, the tests they make on the
// character and the end-of-attack announcement.

#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/PhysicsCheck.h"
#include "shell/EventChannels.h"

namespace player_states {

// The state's normalized time modulo 1.
inline float Progress(const platform::AnimatorStateInfo& state) {
    return state.WrappedTime();
}

// The player pushes left or right.
inline bool HasInput(const Character& c) {
    return c.inputDirection.x != 0.0f;
}

inline bool OnGround(const Character& c) {
    return c.physicsCheck && c.physicsCheck->isGround;
}

// The player's attack is over.
inline void RaiseAttackEnd(Character& c) {
    c.reading.Invoke(99, 4);
}

inline void Stop(Character& c) {
    if (c.rb) c.rb->SetVelocity({0.0f, 0.0f});
}

// The guard technique a confirmed parry combo leads to (1 slash, 2 stand, 3 jab; a jab has only a
// second one), or nullptr when no combo was confirmed.
inline const char* GuardTrigger(int comboType, bool second) {
    switch (comboType) {
        case 1:
            return second ? "slashGuard2" : "slashGuard1";
        case 2:
            return second ? "standGuard2" : "standGuard1";
        case 3:
            return "jabGuard2";
        default:
            return nullptr;
    }
}

inline void RaiseZoom(Character& c, bool zoomIn) {
    if (c.CameraZoomEvent != nullptr) c.CameraZoomEvent->RaisedEvent(zoomIn);
}

}  // namespace player_states
