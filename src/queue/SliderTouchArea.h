#pragma once
// Drives a UI slider by one finger: the finger that presses inside the slider's rectangle owns it
// until it lifts, and every position it reports sets the slider to the finger's horizontal place.
// The ratio is sensitivity × local x ÷ width, with local x measured from the rectangle's pivot,
// flipped for sliders that do not run left to right, optionally clamped to 0..1, and then offset by
// 0.5: a left-to-right slider with a centred pivot, no clamping and sensitivity 1 spans exactly 0
// (left edge) to 1 (right edge). Dragging beyond the rectangle keeps going; the value told to
// OnValueChanged is the one computed, the slider itself keeps to its range.
//
// Not gated by TouchStatus.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"

namespace platform {
class FingerTracker;
class RectTransform;
class Slider;
struct Camera;
struct Finger;
}  // namespace platform

class SliderTouchArea : public platform::Component {
  public:
    float sensitivity = 1.0f;
    bool clampValue = false;
    platform::SceneEvent<float> OnValueChanged;
    platform::Ref<platform::Slider> _slider;
    platform::Ref<platform::RectTransform> _sliderRect;
    const platform::Camera* _uiCamera = nullptr;
    int _activeFingerId = -1;
    float _lastValue = 0.0f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;

  private:
    bool IsTouchInSliderArea(platform::Vec2 screenPosition);
    void UpdateSliderValue(platform::Vec2 screenPosition);
    void OnFingerDown(const platform::Finger& finger);
    void OnFingerMove(const platform::Finger& finger);
    void OnFingerUp(const platform::Finger& finger);

    platform::FingerTracker* tracker_ = nullptr;
};
