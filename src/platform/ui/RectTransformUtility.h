#pragma once
// Screen points and UI rectangles. Screen points are pixels of the frame, origin top-left, y down
// (as pointer and finger positions arrive); local points are canvas units in the rectangle's own
// space, measured from its pivot (see RectTransform.h).
//
// `camera` is the canvas's camera for camera-mode canvases, or nullptr. Our camera-mode canvases
// fill the frame exactly as overlays do, so the conversion is the same either way; the parameter is
// there so that callers written for both modes pass what they have.

#include "platform/core/Math.h"

namespace platform {

class RectTransform;
struct Camera;

class RectTransformUtility {
  public:
    // Answers false, with `localPoint` = (0, 0), when the rectangle cannot be inverted (scaled to
    // nothing) or is not on a canvas.
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    // Inside when xMin <= x < xMax and yMin <= y < yMax in the rectangle's local space: lower edges
    // belong to the rectangle, upper edges to its neighbour, so touching areas never both claim a point.
    static bool RectangleContainsScreenPoint(RectTransform& rect, Vec2 screenPoint,
                                             const Camera* camera = nullptr);
    static bool Contains(const Rect& rect, Vec2 localPoint) {
        return localPoint.x >= rect.x && localPoint.x < rect.x + rect.width && localPoint.y >= rect.y &&
               localPoint.y < rect.y + rect.height;
    }
};

}  // namespace platform
