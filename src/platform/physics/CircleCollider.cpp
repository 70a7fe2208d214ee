/*
 * Adds one circle in the body's frame, its radius multiplied by the longer image of the two unit
 * axes.
 */
#include "platform/physics/CircleCollider.h"

#include <algorithm>

namespace platform {

void CircleCollider::BuildShapes(const Matrix2D& toBody, ShapeList& out) const {
    const float scale =
        std::max(toBody.ApplyVector({1.0f, 0.0f}).Length(), toBody.ApplyVector({0.0f, 1.0f}).Length());
    out.AddCircle(toBody.Apply(offset), CheckedExtent(radius * scale));
}

}  // namespace platform
