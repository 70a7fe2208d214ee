#pragma once
// A slider: a value between `minValue` and `maxValue`, optionally whole numbers only, set by
// pressing or dragging a pointer along it, or by navigation steps while it is selected (a tenth of
// the range, or 1 with whole numbers). `onValueChanged` is told every change of the value, whoever
// made it; SetValueWithoutNotify changes it silently.
//
// `direction` says where the minimum is: LeftToRight has it at the left edge, TopToBottom at the
// top. The fill (a rectangle stretched from the minimum end, or an image in Filled mode, which then
// takes the fraction as its fill amount) and the handle (a rectangle anchored at the fraction) follow
// the value. Navigation along the slider's axis steps the value; across it, it moves the selection.

#include "platform/core/Ref.h"
#include "platform/core/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler {
  public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SceneEvent<float> onValueChanged;

    // Always within the current range (and whole when asked).
    float value() const { return ClampValue(value_); }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    float stepSize() const { return wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f; }
    bool isHorizontal() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    }
    bool isReversed() const {
        return direction == Direction::RightToLeft || direction == Direction::BottomToTop;
    }

    // The fraction of the slider's rectangle at a screen point (along its axis, minimum end = 0),
    // unclamped; false when the rectangle cannot be converted.
    bool FractionAt(Vec2 screenPoint, float& fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

  protected:
    void OnEnable() override;

  private:
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float value_ = 0.0f;
};

}  // namespace platform
