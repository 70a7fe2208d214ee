#pragma once
// The game's camera control: an orthographic view that follows a target with an offset and
// damping, stays inside a confining rectangle, and shakes from two impulse sources (a normal and a
// strong one). It updates in the late frame (after animation), and the render system looks through
// the most recently enabled rig of its world.
//
// Order: follow point (target position, damped) + follow offset → confiner → shake. The shake is
// added after the confiner, so even a camera pressed against the arena's edge visibly shakes.
// Follow damping runs on scaled time (it glides with the game); shakes on real time (ImpulseSource).

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/ImpulseSource.h"

namespace platform {

class Object;

class CameraRig : public Component {
  public:
    // Followed object; without one the rig's own object position is the follow point.
    Ref<Object> followTarget;
    Vec2 followOffset{};
    // Seconds for the follow point to close most (63%) of the gap to the target, per axis; 0 = rigid.
    Vec2 damping{};
    // Half the view height in world units; game code writes it every frame as it glides.
    float orthographicSize = 55.0f;
    ImpulseSource impulseSource;
    ImpulseSource strongImpulseSource;
    // How much of the two sources' shake reaches the view: 1 whole, 0 none (a still camera for
    // players who cannot bear the shaking). Game code sets it from the player's settings.
    float shakeScale = 1.0f;
    // Width / height of the frame; the render system keeps it current.
    float aspect = 16.0f / 9.0f;

    // Keeps the view inside `bounds` (world units); where the view is larger than the box it is centred.
    void SetConfiner(const Rect& bounds) { confiner_ = bounds; }
    void ClearConfiner() { confiner_.reset(); }
    const std::optional<Rect>& confiner() const { return confiner_; }

    // Jumps to the target on the next update, without damping.
    void SnapToTarget() { snap_ = true; }
    // Advances follow (scaled seconds) and shakes (real seconds). The late frame calls it.
    void UpdateRig(float scaledSeconds, float realSeconds);

    // The view for a frame of the given aspect, confined and shaken.
    Camera ViewFor(float frameAspect) const;
    Camera camera() const { return ViewFor(aspect); }
    // Where the view would be without confiner and shake.
    Vec2 desiredPosition() const { return followPoint_ + followOffset; }
    Vec2 ShakeOffset() const;

    // The most recently enabled rig in `world`, or nullptr.
    static CameraRig* Active(const World& world);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

  public:
    ~CameraRig() override;

  private:
    Vec2 FollowTargetPosition() const;

    std::optional<Rect> confiner_;
    Vec2 followPoint_{};
    bool snap_ = true;
    bool registered_ = false;
};

// Clamps a view of `orthographicSize` and `aspect` centred at `position` inside `bounds`.
Vec2 ConfineView(Vec2 position, float orthographicSize, float aspect, const Rect& bounds);

}  // namespace platform
