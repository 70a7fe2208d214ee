#pragma once
// Position, depth, scale and rotation of an object relative to its parent. The sign of the
// horizontal scale is the facing: a figure with a negative x scale is drawn mirrored.

#include "platform/core/Math.h"

namespace platform {

class Object;

// A world matrix read back as a position, a turn and a scale. A mirrored chain answers a negative
// horizontal scale and the turn the mirrored picture shows, so an object given this pose at the
// top level lands exactly where the original is drawn.
struct WorldPose {
    Vec2 position{};
    float rotation = 0.0f;  // degrees, counter-clockwise
    Vec2 scale{1.0f, 1.0f};
};

class Transform {
  public:
    explicit Transform(Object& owner) : owner_(owner) {}

    Vec2 localPosition{};
    float z = 0.0f;  // drawing depth hint; not part of the 2D transform
    Vec2 localScale{1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees, counter-clockwise

    Matrix2D LocalMatrix() const { return Matrix2D::TRS(localPosition, localRotation, localScale); }
    Matrix2D LocalToWorld() const;
    Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }

    Vec2 position() const { return LocalToWorld().Apply({}); }
    void SetPosition(Vec2 world);
    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }
    // Product of the scales up the chain (exact without rotation, as our fighters are).
    Vec2 lossyScale() const;
    float rotation() const;
    // Exact for chains of turns, mirrors and scales that do not skew (rotation() only adds the turns).
    WorldPose ReadWorldPose() const;
    // +1 when the object faces right in the world, -1 when mirrored.
    float FacingSign() const { return lossyScale().x < 0.0f ? -1.0f : 1.0f; }

    Object& object() const { return owner_; }

  private:
    Object& owner_;
};

}  // namespace platform
