#pragma once
// A rectangle of `size` centred on `offset`, in its object's local space.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
  public:
    Vec2 size{1.0f, 1.0f};

  protected:
    void BuildShapes(const Matrix2D& toBody, ShapeList& out) const override;
};

}  // namespace platform
