/*
 * Builds a capsule from a box and two end circles, or from a single circle when hardly any
 * straight part is left. Lengths are measured along the transformed axes, so the object's scale
 * ends up in the shapes.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

namespace platform {

void CapsuleCollider::BuildShapes(const Matrix2D& toBody, ShapeList& out) const {
    const Vec2 axisX = toBody.ApplyVector({1.0f, 0.0f});
    const Vec2 axisY = toBody.ApplyVector({0.0f, 1.0f});
    const bool vertical = direction == CapsuleDirection::Vertical;
    // In body space: `along` runs between the rounded ends, `across` is the width.
    const Vec2 along = vertical ? axisY : axisX;
    const float length = (vertical ? size.y : size.x) * along.Length();
    const float width = (vertical ? size.x : size.y) * (vertical ? axisX : axisY).Length();

    const Vec2 center = toBody.Apply(offset);
    const float radius = CheckedExtent(0.5f * width);
    const float straight = length - 2.0f * radius;
    if (straight <= 2.0f * kMinShapeExtent) {
        out.AddCircle(center, radius);
        return;
    }
    const Vec2 unit = along.Normalized();
    float angle = std::atan2(unit.y, unit.x) - kPi * 0.5f;  // the box's local y runs along the capsule
    // Half a turn leaves the box unchanged, so mirrored capsules fold back: an axis of (0, -1)
    // gives -pi here and becomes 0, the same as (0, 1).
    if (angle > kPi * 0.5f) angle -= kPi;
    if (angle < -kPi * 0.5f) angle += kPi;
    out.AddBox(center, {radius, 0.5f * straight}, angle);
    out.AddCircle(center + unit * (0.5f * straight), radius);
    out.AddCircle(center - unit * (0.5f * straight), radius);
}

}  // namespace platform
