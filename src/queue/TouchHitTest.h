#pragma once
// The hit test every touch area shares: a finger's screen position is converted to the area
// rectangle's local point (with the canvas camera, if any) and is inside when
// xMin <= x < xMin + width and yMin <= y < yMin + height. The conversion's success flag is not
// consulted: a rectangle that cannot be converted sees every finger at its pivot.

#include "platform/core/Math.h"

namespace platform {
class Object;
class RectTransform;
struct Camera;
}  // namespace platform

namespace touch {

// The camera of the canvas `object` is drawn on when that canvas renders in camera mode, else none.
const platform::Camera* CanvasCameraOf(const platform::Object& object);

bool IsInRect(platform::RectTransform& rect, platform::Vec2 screenPosition, const platform::Camera* camera);

}  // namespace touch
