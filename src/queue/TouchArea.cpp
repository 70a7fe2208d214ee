/*
 * Turns presses on a rectangle into three events: touchEvent at the press, performEvent on each
 * frame while isPerform is set, and canceltouchEvent at the lift. Each accepted finger is recorded
 * in the slot of its own index, which links its press to its lift. Finger callbacks are connected
 * on enable and removed on disable.
 */
#include "queue/TouchArea.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Touch.h"
#include "platform/ui/RectTransform.h"
#include "queue/TouchHitTest.h"

int TouchArea::activeFingerCount() const {
    int n = 0;
    for (const ActiveFinger& f : _activeFingers)
        n += f.tracked ? 1 : 0;
    return n;
}

void TouchArea::OnEnable() {
    tracker_ = &platform::Touch::Tracker();
    tracker_->EnableTracking();
    tracker_->fingerDown.Add(this, &TouchArea::OnFingerDown);
    tracker_->fingerUp.Add(this, &TouchArea::OnFingerUp);
}

void TouchArea::OnDisable() {
    if (tracker_ == nullptr) return;
    tracker_->DisableTracking();
    tracker_->fingerDown.RemoveOwner(this);
    tracker_->fingerUp.RemoveOwner(this);
    tracker_ = nullptr;
}

void TouchArea::OnFirstFrame() {
    if (!_touchAreaRect) _touchAreaRect = GetComponent<platform::RectTransform>();
    _uiCamera = touch::CanvasCameraOf(object());
}

void TouchArea::OnFrame() {
    if (!isPerform) return;
    for (const ActiveFinger& f : _activeFingers) {
        // Raised once per held finger, so two tracked fingers give two calls in a frame.
        if (f.tracked) performEvent.Invoke();
    }
}

void TouchArea::YourCustomFunction() {
    platform::Log::Info("执行核心逻辑");
    touchEvent.Invoke();
}

bool TouchArea::IsTouchInImageArea(platform::Vec2 screenPosition) {
    platform::RectTransform* rect = _touchAreaRect.Get();
    return rect != nullptr && touch::IsInRect(*rect, screenPosition, _uiCamera);
}

void TouchArea::OnFingerDown(const platform::Finger& finger) {
    // The index selects a slot in _activeFingers below, so values outside the array are dropped
    // first.
    if (finger.index < 0 || finger.index >= platform::kTouchSlots) return;
    if (!IsTouchInImageArea(finger.screenPosition) || !CanTouch()) return;
    platform::Log::Info("触摸在Image区域内！触发逻辑");
    // touchEvent fires before the finger is recorded, so its listeners do not yet find it in
    // activeFingerCount().
    YourCustomFunction();
    _activeFingers[static_cast<std::size_t>(finger.index)] = {true, finger.screenPosition};
    isPerform = true;
}

void TouchArea::OnFingerUp(const platform::Finger& finger) {
    if (finger.index >= 0 && finger.index < platform::kTouchSlots) {
        ActiveFinger& f = _activeFingers[static_cast<std::size_t>(finger.index)];
        // A finger whose press was not accepted has no record, so its lift raises no cancel event.
        if (f.tracked) {
            // Cleared before the event, so listeners no longer see this finger counted.
            f = {};
            platform::Log::Info("手指 {0} 抬起，停止移动", finger.index);
            canceltouchEvent.Invoke();
        }
    }
    isPerform = false;
}
