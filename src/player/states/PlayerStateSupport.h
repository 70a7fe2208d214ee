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

inline void RaiseZoom(Character& c, bool zoomIn) {
    if (c.CameraZoomEvent != nullptr) c.CameraZoomEvent->RaisedEvent(zoomIn);
}

}  // namespace player_states
