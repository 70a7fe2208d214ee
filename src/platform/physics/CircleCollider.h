#pragma once
// A circle of `radius` around `offset`. Under an uneven scale it takes the larger of the two.

#include "platform/physics/Collider.h"

namespace platform {

class CircleCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    void BuildShapes(const Matrix2D& toBody, ShapeList& out) const override;
};

}  // namespace platform
