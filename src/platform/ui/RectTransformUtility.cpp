/*
 * Maps screen points into a rectangle's local space by inverting the matrix that takes local
 * points to the screen, and builds the hit test on that conversion.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                              const Camera* /*camera*/, Vec2& localPoint) {
    localPoint = {};
    Matrix2D m;
    Rect r;
    if (!RectTransform::ResolveFromRoot(rect.object(), m, r)) return false;
    // A zero scale on either axis makes the determinant 0, and such a matrix has no inverse.
    if (std::fabs(m.Determinant()) < 1e-12f) return false;
    localPoint = m.Inverse().Apply(screenPoint);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return Contains(rect.lastRect(), local);
}

}  // namespace platform
