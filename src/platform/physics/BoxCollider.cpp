#include "platform/physics/BoxCollider.h"

#include <cmath>

namespace platform {

void BoxCollider::BuildShapes(const Matrix2D& toBody, ShapeList& out) const {
    const Vec2 axisX = toBody.ApplyVector({1.0f, 0.0f});
    const Vec2 axisY = toBody.ApplyVector({0.0f, 1.0f});
    // A box is symmetric: a mirrored axis is the same box turned by half a turn, so keep the angle
    // within a quarter turn either way (a mirror gives exactly 0, not pi).
    float angle = std::atan2(axisX.y, axisX.x);
    if (angle > kPi * 0.5f) angle -= kPi;
    if (angle < -kPi * 0.5f) angle += kPi;
    const Vec2 half{CheckedExtent(0.5f * size.x * axisX.Length()),
                    CheckedExtent(0.5f * size.y * axisY.Length())};
    out.AddBox(toBody.Apply(offset), half, angle);
}

}  // namespace platform
