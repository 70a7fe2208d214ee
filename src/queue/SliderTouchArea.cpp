/*
 * Turns finger events into slider values while the component is enabled. A press inside the
 * rectangle claims the slider by storing the finger's index, moves of that finger update the
 * value, and its lift frees the slider for the next press. The slider, rectangle and camera are
 * settled on the first frame and used by both the hit test and the value calculation.
 */
#include "queue/SliderTouchArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/input/Touch.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "queue/TouchHitTest.h"

namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats.
bool Approximately(float a, float b) {
    // The tiny floor matters near zero: comparing 0 with 0 gives a relative tolerance of 0, which
    // the strict comparison below would reject.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

void SliderTouchArea::OnEnable() {
    tracker_ = &platform::Touch::Tracker();
    tracker_->EnableTracking();
    tracker_->fingerDown.Add(this, &SliderTouchArea::OnFingerDown);
    tracker_->fingerMove.Add(this, &SliderTouchArea::OnFingerMove);
    tracker_->fingerUp.Add(this, &SliderTouchArea::OnFingerUp);
}

void SliderTouchArea::OnDisable() {
    // The pointer is set only between enable and disable, so a disable without a matching enable
    // does not release tracking.
    if (tracker_ == nullptr) return;
    tracker_->DisableTracking();
    tracker_->fingerDown.RemoveOwner(this);
    tracker_->fingerMove.RemoveOwner(this);
    tracker_->fingerUp.RemoveOwner(this);
    tracker_ = nullptr;
}

void SliderTouchArea::OnFirstFrame() {
    // References already set are kept; only empty ones are looked up, the rectangle by way of the
    // slider.
    if (!_slider) _slider = GetComponent<platform::Slider>();
    if (!_sliderRect && _slider) _sliderRect = _slider->GetComponent<platform::RectTransform>();
    _uiCamera = touch::CanvasCameraOf(object());
    if (_slider) _lastValue = _slider->value();
}

bool SliderTouchArea::IsTouchInSliderArea(platform::Vec2 screenPosition) {
    platform::RectTransform* rect = _sliderRect.Get();
    return rect != nullptr && touch::IsInRect(*rect, screenPosition, _uiCamera);
}

void SliderTouchArea::UpdateSliderValue(platform::Vec2 screenPosition) {
    platform::RectTransform* rect = _sliderRect.Get();
    platform::Slider* slider = _slider.Get();
    if (rect == nullptr || slider == nullptr) return;
    platform::Vec2 local{};
    platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPosition, _uiCamera,
                                                                       local);
    const float width = rect->rect().width;
    if (width <= 0.0f) return;  // a collapsed slider has no positions
    // With sensitivity 1, width 200 and local x 50 the ratio is 0.25, which the offset below turns
    // into 0.75 on a left-to-right slider.
    float ratio = sensitivity * local.x / width;
    if (slider->direction != platform::Slider::Direction::LeftToRight) ratio = 1.0f - ratio;
    if (clampValue) ratio = std::clamp(ratio, 0.0f, 1.0f);
    // A move that leaves the ratio practically unchanged stops here, so listeners are not told
    // again.
    if (Approximately(ratio, _lastValue)) return;
    const float value = ratio + 0.5f;
    platform::Log::Info("{}", value);
    slider->SetValue(value);
    OnValueChanged.Invoke(value);
    _lastValue = ratio;
}

void SliderTouchArea::OnFingerDown(const platform::Finger& finger) {
    // While one finger owns the slider, further presses are ignored, even inside the rectangle.
    if (_activeFingerId != -1) return;
    if (!IsTouchInSliderArea(finger.screenPosition)) return;
    _activeFingerId = finger.index;
    UpdateSliderValue(finger.screenPosition);
}

void SliderTouchArea::OnFingerMove(const platform::Finger& finger) {
    if (finger.index != _activeFingerId || _activeFingerId == -1) return;
    UpdateSliderValue(finger.screenPosition);
}

void SliderTouchArea::OnFingerUp(const platform::Finger& finger) {
    if (finger.index == _activeFingerId) _activeFingerId = -1;
}
