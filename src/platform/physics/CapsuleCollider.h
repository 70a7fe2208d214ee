#pragma once
// A capsule fitting a `size` rectangle around `offset`: rounded at the ends of its `direction`. A
// vertical capsule of width w and height h is a w-wide box between two circles of radius w / 2;
// when h is not more than w it is a circle of radius w / 2 (likewise sideways).

#include "platform/physics/Collider.h"

namespace platform {

enum class CapsuleDirection { Vertical, Horizontal };

class CapsuleCollider : public Collider {
  public:
    Vec2 size{0.5f, 1.0f};
    CapsuleDirection direction = CapsuleDirection::Vertical;

  protected:
    void BuildShapes(const Matrix2D& toBody, ShapeList& out) const override;
};

}  // namespace platform
