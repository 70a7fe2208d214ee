#pragma once
// A battle or UI touch area: a UI rectangle that turns the fingers on the screen into three
// scene-wired events. A press inside the area (while its gate is open) raises `touchEvent` once
// and starts the hold; while held, `performEvent` is raised every frame once per finger that
// pressed here; when such a finger lifts, `canceltouchEvent` is raised.
//
// Every area hears every finger. The lift of any finger, also one that never touched this area,
// ends the hold state (`isPerform`), while the fingers still down stay tracked: a thumb held on a
// movement area stops raising `performEvent` when another finger lifts from a button, and its
// `canceltouchEvent` comes only when that thumb itself lifts.
//
// The gate is TouchStatus: TouchAreaController opens with battleCanTouch, UITouchAreaController
// with UICanTouch. Without a TouchStatus in the game the gate is closed.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/input/ControlLayout.h"

namespace platform {
class FingerTracker;
class RectTransform;
struct Camera;
struct Finger;
}  // namespace platform

class TouchArea : public platform::Component {
  public:
    // A finger that pressed inside the area and has not lifted, with its press position.
    struct ActiveFinger {
        bool tracked = false;
        platform::Vec2 screenPosition{};
    };

    platform::Ref<platform::RectTransform> _touchAreaRect;
    const platform::Camera* _uiCamera = nullptr;
    std::array<ActiveFinger, platform::kTouchSlots> _activeFingers{};
    bool isPerform = false;
    platform::SceneEvent<> touchEvent;
    platform::SceneEvent<> performEvent;
    platform::SceneEvent<> canceltouchEvent;

    int activeFingerCount() const;

  protected:
    // Whether a press may start a touch now.
    virtual bool CanTouch() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void YourCustomFunction();
    bool IsTouchInImageArea(platform::Vec2 screenPosition);
    void OnFingerDown(const platform::Finger& finger);
    void OnFingerUp(const platform::Finger& finger);

    platform::FingerTracker* tracker_ = nullptr;
};
