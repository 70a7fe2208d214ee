#pragma once
// The value of a control or of an action: up to four floats. A button or an axis uses x, a stick
// x and y, a position in space x, y and z, an orientation all four (the identity has w = 1).

#include <cmath>

#include "platform/core/Math.h"

namespace platform {

enum class ControlKind { Button, Axis, Vector2, Vector3, Quaternion };

struct InputValue {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    static constexpr InputValue Scalar(float v) { return {v, 0.0f, 0.0f, 0.0f}; }
    static constexpr InputValue Of(Vec2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
    constexpr Vec2 AsVec2() const { return {x, y}; }
    constexpr bool operator==(const InputValue&) const = default;
};

// What a control reads when nothing touches it.
constexpr InputValue DefaultValue(ControlKind kind) {
    return kind == ControlKind::Quaternion ? InputValue{0.0f, 0.0f, 0.0f, 1.0f} : InputValue{};
}

// How far a control is from rest: |x| for buttons and axes, the length for vectors, and for an
// orientation the length of its vector part (0 at the identity).
inline float Magnitude(ControlKind kind, InputValue v) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::Axis:
            return std::fabs(v.x);
        case ControlKind::Vector2:
            return std::sqrt(v.x * v.x + v.y * v.y);
        case ControlKind::Vector3:
        case ControlKind::Quaternion:
            return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    }
    return 0.0f;
}

}  // namespace platform
