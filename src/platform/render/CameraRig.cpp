/*
 * Follows a target in two stages. Once per late frame UpdateRig moves the stored follow point and
 * ages both impulse sources; ViewFor then derives a camera from that state without changing it.
 * Enabled rigs register in one list shared by all worlds, which Active searches from the newest
 * end.
 */
#include "platform/render/CameraRig.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace platform {

namespace {
std::vector<CameraRig*>& Rigs() {
    static std::vector<CameraRig*> rigs;
    return rigs;
}

float ConfineAxis(float value, float halfView, float lo, float hi) {
    // Centring a view that does not fit also keeps clamp's limits in order. For bounds 0 to 100, a
    // half view of 30 allows 30 to 70, while 60 gives 50.
    if (hi - lo <= 2.0f * halfView) return (lo + hi) * 0.5f;
    return std::clamp(value, lo + halfView, hi - halfView);
}

float Approach(float current, float target, float damping, float dt) {
    if (damping <= 0.0f) return target;
    return current + (target - current) * (1.0f - std::exp(-dt / damping));
}
}  // namespace

Vec2 ConfineView(Vec2 position, float orthographicSize, float aspect, const Rect& bounds) {
    const float halfH = std::max(orthographicSize, 0.0f);
    const float halfW = halfH * std::max(aspect, 0.0f);
    return {ConfineAxis(position.x, halfW, bounds.x, bounds.xMax()),
            ConfineAxis(position.y, halfH, bounds.y, bounds.yMax())};
}

// The list holds raw pointers, so a rig must leave it before it dies; OnDisable does nothing if
// that has already happened.
CameraRig::~CameraRig() {
    CameraRig::OnDisable();
}

Vec2 CameraRig::FollowTargetPosition() const {
    if (Object* target = followTarget.Get()) return target->transform.position();
    return object().transform.position();
}

void CameraRig::UpdateRig(float scaledSeconds, float realSeconds) {
    const Vec2 target = FollowTargetPosition();
    // A snap is honoured even at zero scaled time, whereas the damped follow point stands still
    // while no scaled time passes.
    if (snap_) {
        followPoint_ = target;
        snap_ = false;
    } else if (scaledSeconds > 0.0f) {
        followPoint_ = {Approach(followPoint_.x, target.x, damping.x, scaledSeconds),
                        Approach(followPoint_.y, target.y, damping.y, scaledSeconds)};
    }
    impulseSource.Advance(realSeconds);
    strongImpulseSource.Advance(realSeconds);
}

Camera CameraRig::ViewFor(float frameAspect) const {
    Camera cam;
    cam.orthographicSize = std::max(orthographicSize, 1e-3f);
    cam.position = desiredPosition();
    if (confiner_) cam.position = ConfineView(cam.position, cam.orthographicSize, frameAspect, *confiner_);
    cam.position += ShakeOffset();
    return cam;
}

Vec2 CameraRig::ShakeOffset() const {
    const float scale = std::clamp(shakeScale, 0.0f, 1.0f);
    if (scale <= 0.0f) return {};
    return (impulseSource.Offset() + strongImpulseSource.Offset()) * scale;
}

CameraRig* CameraRig::Active(const World& world) {
    auto& rigs = Rigs();
    for (auto it = rigs.rbegin(); it != rigs.rend(); ++it) {
        if (&(*it)->world() == &world) return *it;
    }
    return nullptr;
}

void CameraRig::OnEnable() {
    if (registered_) return;
    Rigs().push_back(this);
    registered_ = true;
    // A rig enabled again starts at its target instead of gliding there from a stale follow point.
    snap_ = true;
}

void CameraRig::OnDisable() {
    if (!registered_) return;
    std::erase(Rigs(), this);
    registered_ = false;
}

void CameraRig::OnLateFrame() {
    UpdateRig(Time::deltaTime, Time::unscaledDeltaTime);
}

}  // namespace platform
