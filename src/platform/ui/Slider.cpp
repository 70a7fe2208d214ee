/*
 * Keeps a number within a range and moves a fill and a handle to match it. Pointer presses and
 * drags become a fraction of the rectangle, navigation moves add or subtract one step, and both
 * end in Set, which clamps, stores, updates the visuals and then notifies. The range fields are
 * public and can change without a call, so value() clamps again at each read.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

float Slider::ClampValue(float v) const {
    // minValue may lie above maxValue; the bounds are sorted because std::clamp needs the lower
    // one first.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // NaN fails every ordering comparison and would pass through std::clamp unchanged.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding can step outside the range: between 0 and 2.5, the value 2.5 rounds to 3 and this
    // clamp brings it back to 2.
    if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(fraction));
}

void Slider::Set(float v, bool notify) {
    const float old = value();
    value_ = ClampValue(v);
    UpdateVisuals();
    // Listeners run last, so they find the new value stored and the visuals updated. Setting an
    // equal value tells them nothing.
    if (notify && value_ != old) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = isHorizontal() ? 0 : 1;
    // The minimum end in UI space (y down): left for LeftToRight, top for TopToBottom.
    const bool fromFar = isReversed();
    const auto setAxis = [axis](Vec2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    if (RectTransform* fill = fillRect.Get()) {
        Image* image = fill->GetComponent<Image>();
        if (image != nullptr && image->type == Image::Type::Filled) {
            image->SetFillAmount(n);
        } else {
            // At n = 0.25 the fill spans the anchors 0 to 0.25, or 0.75 to 1 when reversed.
            setAxis(fill->anchorMin, fromFar ? 1.0f - n : 0.0f);
            setAxis(fill->anchorMax, fromFar ? 1.0f : n);
        }
    }
    if (RectTransform* handle = handleRect.Get()) {
        setAxis(handle->anchorMin, fromFar ? 1.0f - n : n);
        setAxis(handle->anchorMax, fromFar ? 1.0f - n : n);
    }
}

bool Slider::FractionAt(Vec2 screenPoint, float& fraction) {
    fraction = 0.0f;
    auto* rt = GetComponent<RectTransform>();
    Vec2 local;
    if (rt == nullptr ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, nullptr, local)) {
        return false;
    }
    const Rect& r = rt->lastRect();
    // With r.x = -100 and a width of 200, local x 50 gives 150 / 200 = 0.75, which becomes 0.25
    // when reversed. A rectangle without extent gives 0 here instead of dividing by zero.
    const float along = isHorizontal() ? (r.width > 0.0f ? (local.x - r.x) / r.width : 0.0f)
                                       : (r.height > 0.0f ? (local.y - r.y) / r.height : 0.0f);
    fraction = isReversed() ? 1.0f - along : along;
    return true;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    float fraction;
    if (FractionAt(eventData.position, fraction)) SetNormalizedValue(fraction);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    UpdateDrag(eventData);
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const MoveDirection d = eventData.moveDir;
    const bool alongAxis = isHorizontal() ? (d == MoveDirection::Left || d == MoveDirection::Right)
                                          : (d == MoveDirection::Up || d == MoveDirection::Down);
    // With Explicit navigation even moves along the axis go to the references, so they do not step
    // the value.
    if (!alongAxis || navigation.mode == Navigation::Mode::Explicit) {
        Selectable::OnMove(eventData);
        return;
    }
    // Towards the maximum: right or down on screen for the plain directions, the other way reversed.
    const bool towardsScreenPositive = d == MoveDirection::Right || d == MoveDirection::Down;
    // For RightToLeft, Left gives false != true and so increases the value.
    const bool increase = towardsScreenPositive != isReversed();
    SetValue(value() + (increase ? stepSize() : -stepSize()));
    // Used even at the end of the range, where the value no longer changes; the selection is not
    // moved on from there.
    eventData.Use();
}

}  // namespace platform
