#pragma once
// Frames the duel: every frame the rig's follow offset glides towards the midpoint of the player
// and the boss (and a base height lifted a little by their collider offsets), and the lens holds
// the current orthographic size. The camera-zoom channel glides size and base height between the
// normal and the close setting, the camera-shake channel kicks one of the two impulse sources, and
// the after-loaded channel binds the confiner to the new arena's "Bounce" collider.
//
// Every glide here moves a value by (target - value) * k per frame, with
// k = clamp(game frame time * xSmoothSpeed, 0, 1).
//
// Lifecycle: on creation it takes the rig on its own object as offset and confiner; while enabled
// it listens to the three channels and each enable glides back to the normal setting; on the first
// frame it snaps to the normal setting and binds the confiner. Zoom routines are never cancelled:
// overlapping ones write the same value each frame and the later target is the one left in place.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class BoxCollider;
class CameraRig;
class Collider;
class ImpulseSource;
struct Rect;
}  // namespace platform

class VoidEvent;
class BoolEventSO;

class CameraControl : public platform::Component {
  public:
    // The platform's rig carries lens, follow offset, confiner and both impulse sources; the three
    // references below name the parts this component drives.
    platform::Ref<platform::CameraRig> virtualCamera;
    platform::Ref<platform::CameraRig> confiner2D;
    platform::Ref<platform::CameraRig> cameraOffset2D;
    platform::ImpulseSource* impulseSource = nullptr;
    platform::ImpulseSource* strongImpulseSource = nullptr;
    float zoomDuration = 0.3f;  // game seconds
    float xSmoothSpeed = 5.0f;  // per second
    float normalCamera_minOrthoSize = 55.0f;
    float normalCamera_minOffsetY = 0.0f;
    float closeCamera_minOrthoSize = 42.0f;
    float closeCamera_minOffsetY = 0.0f;
    // The values applied every frame; the zoom routines move them.
    float minOrthoSize = 55.0f;
    float minOffsetY = 0.0f;
    platform::Ref<platform::BoxCollider> playerColl;
    platform::Ref<platform::BoxCollider> enemyColl;
    VoidEvent* cameraShakeEvent = nullptr;
    BoolEventSO* cameraZoomEvent = nullptr;
    VoidEvent* afterLoadedEvent = nullptr;

    void OnCameraShakeEvent();
    void OnCameraStrongShakeEvent();
    void OnCameraZoomEvent(bool zoomIn);
    void OnAfterLoadedEvent();
    // Binds the confiner to the collider of the object tagged "Bounce"; without one, nothing changes.
    void GetNewCameraBounce();

    platform::Routine ChangeCameraSize(float targetMinOrthoSize);
    platform::Routine ChangeCameraOffsetY(float targetOffsetY);

    // The world-space box around a collider (box, capsule or circle) as it stands now.
    static platform::Rect WorldBounds(const platform::Collider& collider);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    static float SmoothFactor(float speed);
};
