#pragma once
// Which UI element is under a screen point: the topmost graphic, over every enabled root canvas
// (topmost canvas first, then the last-drawn element first), that accepts the pointer:
//   - its object is active and the graphic enabled, with `raycastTarget` set;
//   - no canvas group at or above it has `blocksRaycasts` off (such a subtree is transparent to
//     the pointer; a group with `interactable` off still catches it, its buttons just refuse);
//   - the point lies in its rectangle (lower edges in, upper edges out).
// A transparent image still catches the pointer: switch `raycastTarget` off to let it through.

#include "platform/core/Math.h"

namespace platform {

class Graphic;
class Object;

struct RaycastResult {
    Graphic* graphic = nullptr;
    Object* object = nullptr;  // the graphic's object
    Vec2 localPoint{};         // in the graphic's local space
};

class Raycaster {
  public:
    static RaycastResult RaycastTopmost(Vec2 screenPoint);
};

}  // namespace platform
