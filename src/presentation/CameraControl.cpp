/*
 * Frames the two fighters, eases the zoom, passes shake events to the impulse sources and confines
 * the view to the level's bounds. Zoom routines write the wanted size and height to minOrthoSize
 * and minOffsetY, and OnFrame carries these to the rig. The routines in turn start each step from
 * the rig's current values, so the two sides form a loop. The bounds are read on the first frame
 * and again after each load event.
 */
#include "presentation/CameraControl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/CameraRig.h"
#include "shell/Accessibility.h"
#include "shell/EventChannels.h"

using platform::Vec2;

// The share of the remaining distance to cover this frame: 0.02 seconds at speed 5 gives 0.1. The
// upper limit keeps a long frame from overshooting the target, and a zero deltaTime gives no
// movement.
float CameraControl::SmoothFactor(float speed) {
    return std::clamp(platform::Time::deltaTime * speed, 0.0f, 1.0f);
}

void CameraControl::OnCreate() {
    // Without a virtual camera both references stay empty, and the code for the offset and the
    // confiner then skips its work.
    if (!virtualCamera) return;
    cameraOffset2D = GetComponent<platform::CameraRig>();
    confiner2D = GetComponent<platform::CameraRig>();
}

void CameraControl::OnEnable() {
    if (cameraShakeEvent != nullptr) {
        cameraShakeEvent->OnEventRaised.AddListener(this, &CameraControl::OnCameraShakeEvent);
        cameraShakeEvent->OnHeavyAttackEventRaised.AddListener(this,
                                                               &CameraControl::OnCameraStrongShakeEvent);
    }
    if (afterLoadedEvent != nullptr)
        afterLoadedEvent->OnEventRaised.AddListener(this, &CameraControl::OnAfterLoadedEvent);
    if (cameraZoomEvent != nullptr)
        cameraZoomEvent->OnEventRaised.AddListener(this, &CameraControl::OnCameraZoomEvent);
    // Each enable eases the view back to the normal zoom, whatever it was when the camera was
    // disabled.
    OnCameraZoomEvent(false);
}

// Mirrors OnEnable: a listener added there needs its removal here, or the event would still call a
// disabled camera.
void CameraControl::OnDisable() {
    if (cameraShakeEvent != nullptr) {
        cameraShakeEvent->OnEventRaised.RemoveListener(this, &CameraControl::OnCameraShakeEvent);
        cameraShakeEvent->OnHeavyAttackEventRaised.RemoveListener(this,
                                                                  &CameraControl::OnCameraStrongShakeEvent);
    }
    if (afterLoadedEvent != nullptr)
        afterLoadedEvent->OnEventRaised.RemoveListener(this, &CameraControl::OnAfterLoadedEvent);
    if (cameraZoomEvent != nullptr)
        cameraZoomEvent->OnEventRaised.RemoveListener(this, &CameraControl::OnCameraZoomEvent);
}

void CameraControl::OnFirstFrame() {
    if (virtualCamera) virtualCamera->shakeScale = Accessibility().shake;
    // Size and height are set directly, so the view starts at the normal framing instead of easing
    // towards it.
    if (cameraOffset2D) cameraOffset2D->followOffset.y = normalCamera_minOffsetY;
    if (virtualCamera) virtualCamera->orthographicSize = normalCamera_minOrthoSize;
    GetNewCameraBounce();
}

void CameraControl::OnFrame() {
    // The player's shake setting reaches every impulse, whoever kicked it, from the next frame on.
    if (virtualCamera) virtualCamera->shakeScale = Accessibility().shake;
    platform::BoxCollider* player = playerColl.Get();
    platform::BoxCollider* enemy = enemyColl.Get();
    // A missing or switched-off fighter (the boss after its death) holds the last framing.
    if (player == nullptr || enemy == nullptr || !player->enabled() || !enemy->enabled()) return;
    const float k = SmoothFactor(xSmoothSpeed);
    // Not smoothed here, because the zoom routine already eases minOrthoSize. The write comes
    // after the early return, so a zoom does not reach the lens while a fighter is missing.
    if (virtualCamera) virtualCamera->orthographicSize = minOrthoSize;
    if (!cameraOffset2D) return;
    Vec2& offset = cameraOffset2D->followOffset;
    // The x offset heads for the fighters' midpoint in world space. With fighters at 2 and 8 the
    // target is 5, and a factor of 0.1 moves an offset of 0 to 0.5.
    const float midX = (player->transform().position().x + enemy->transform().position().x) * 0.5f;
    offset.x += (midX - offset.x) * k;
    // The colliders' own offsets lift the view a little: 1 and 2 add 0.3 to the base height.
    const float targetY = minOffsetY + (player->offset.y + enemy->offset.y) / 10.0f;
    offset.y += (targetY - offset.y) * k;
}

void CameraControl::OnCameraShakeEvent() {
    if (impulseSource != nullptr) impulseSource->GenerateImpulse();
}

void CameraControl::OnCameraStrongShakeEvent() {
    if (strongImpulseSource != nullptr) strongImpulseSource->GenerateImpulse();
}

void CameraControl::OnCameraZoomEvent(bool zoomIn) {
    StartRoutine(ChangeCameraSize(zoomIn ? closeCamera_minOrthoSize : normalCamera_minOrthoSize));
    StartRoutine(ChangeCameraOffsetY(zoomIn ? closeCamera_minOffsetY : normalCamera_minOffsetY));
}

void CameraControl::OnAfterLoadedEvent() {
    GetNewCameraBounce();
}

void CameraControl::GetNewCameraBounce() {
    platform::Object* bounce = world().FindWithTag("Bounce");
    // Without a tagged object or a collider on it, the confiner keeps its previous box.
    if (bounce == nullptr || !confiner2D) return;
    const platform::Collider* shape = bounce->GetComponent<platform::Collider>();
    if (shape == nullptr) return;
    // Setting the box is the rebuild: the rig keeps no other cached shape.
    confiner2D->SetConfiner(WorldBounds(*shape));
}

platform::Routine CameraControl::ChangeCameraSize(float targetMinOrthoSize) {
    float elapsed = 0.0f;
    for (;;) {
        // Easing only approaches the target, so the last step sets it exactly. A duration of zero
        // does so without any easing.
        if (elapsed >= zoomDuration) {
            minOrthoSize = targetMinOrthoSize;
            co_return;
        }
        elapsed += platform::Time::deltaTime;
        const float current = virtualCamera ? virtualCamera->orthographicSize : minOrthoSize;
        // Each step covers a share of the gap left on the lens. From 5 towards 3 with a factor of
        // 0.1 it goes to 4.8, then 4.62 once OnFrame has applied the first step.
        minOrthoSize = current + (targetMinOrthoSize - current) * SmoothFactor(xSmoothSpeed);
        co_await platform::NextFrame();
    }
}

platform::Routine CameraControl::ChangeCameraOffsetY(float targetOffsetY) {
    float elapsed = 0.0f;
    for (;;) {
        if (elapsed >= zoomDuration) {
            minOffsetY = targetOffsetY;
            co_return;
        }
        elapsed += platform::Time::deltaTime;
        // Starts from the height on the rig, which also holds the colliders' share that OnFrame
        // adds, and not from the last minOffsetY.
        const float current = cameraOffset2D ? cameraOffset2D->followOffset.y : minOffsetY;
        minOffsetY = current + (targetOffsetY - current) * SmoothFactor(xSmoothSpeed);
        co_await platform::NextFrame();
    }
}

// Gives the axis-aligned world box around a collider. A capsule counts as its full size box, and a
// shape of another type shrinks to a rectangle of zero size at its offset.
platform::Rect CameraControl::WorldBounds(const platform::Collider& collider) {
    const platform::Matrix2D toWorld = collider.transform().LocalToWorld();
    Vec2 half{0.0f, 0.0f};
    if (const auto* box = dynamic_cast<const platform::BoxCollider*>(&collider)) {
        half = box->size * 0.5f;
    } else if (const auto* capsule = dynamic_cast<const platform::CapsuleCollider*>(&collider)) {
        half = capsule->size * 0.5f;
    } else if (const auto* circle = dynamic_cast<const platform::CircleCollider*>(&collider)) {
        const Vec2 scale = collider.transform().lossyScale();
        // The larger axis scale is used, without its sign so that mirroring cannot make the radius
        // negative. Radius 3 at scale (-2, 1) gives 6 and a box 12 wide.
        const float r = circle->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        const Vec2 c = toWorld.Apply(collider.offset);
        return {c.x - r, c.y - r, 2.0f * r, 2.0f * r};
    }
    const Vec2 o = collider.offset;
    // All four corners are transformed because rotation changes which of them lie outermost. A 2
    // by 2 box turned by 45 degrees gives bounds about 2.83 wide.
    const Vec2 corners[4] = {
        toWorld.Apply({o.x - half.x, o.y - half.y}), toWorld.Apply({o.x + half.x, o.y - half.y}),
        toWorld.Apply({o.x + half.x, o.y + half.y}), toWorld.Apply({o.x - half.x, o.y + half.y})};
    Vec2 lo = corners[0], hi = corners[0];
    for (const Vec2& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}
