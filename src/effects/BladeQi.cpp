/*
 * Carries a launched wave forward a little each frame while a timer routine, started on its first
 * frame, waits to destroy it. The launcher must have set speed, duration and direction by then.
 */
#include "effects/BladeQi.h"

#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void BladeQi::SetSpeedAndDuration(float speed, float time) {
    movementSpeed = speed;
    duration = time;
}

void BladeQi::SetDirection(float faceDirection) {
    faceDir.x = faceDirection;
    transform().localScale = {-faceDirection, kArtScale};
}

void BladeQi::OnFirstFrame() {
    StartRoutine(DestroyAfterDuration());
}

void BladeQi::OnFrame() {
    // Along the wave's own axes: its rotation turns the step, its scale does not stretch it.
    const float step = movementSpeed * platform::Time::deltaTime;
    // At rotation 90 with faceDir (1, 0) and a step of 0.5, the local step (0.5, 0) becomes (0,
    // 0.5).
    const float radians = transform().rotation() * platform::kDegToRad;
    const float c = std::cos(radians), s = std::sin(radians);
    const platform::Vec2 local{faceDir.x * step, faceDir.y * step};
    transform().Translate({local.x * c - local.y * s, local.x * s + local.y * c});
}

platform::Routine BladeQi::DestroyAfterDuration() {
    co_await platform::WaitSeconds(duration);
    object().Destroy();
}
