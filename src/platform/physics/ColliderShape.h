#pragma once
// The pieces a collider is made of, in the frame of the body that carries it. A box or a circle
// is one piece; a capsule is a box between two circles. Kept free of Box2D types so that collider
// headers stay light.

#include <array>

#include "platform/core/Math.h"

namespace platform {

enum class ShapeKind { Box, Circle };

struct ShapePiece {
    ShapeKind kind = ShapeKind::Box;
    Vec2 center{};
    Vec2 halfSize{};      // boxes
    float angle = 0.0f;   // boxes, radians
    float radius = 0.0f;  // circles
};

struct ShapeList {
    static constexpr int kCapacity = 3;
    std::array<ShapePiece, kCapacity> pieces{};
    int count = 0;

    void AddBox(Vec2 center, Vec2 halfSize, float angle) {
        if (count < kCapacity) pieces[count++] = {ShapeKind::Box, center, halfSize, angle, 0.0f};
    }
    void AddCircle(Vec2 center, float radius) {
        if (count < kCapacity) pieces[count++] = {ShapeKind::Circle, center, {}, 0.0f, radius};
    }
};

// Smallest half extent or radius Box2D can take without degenerating.
constexpr float kMinShapeExtent = 0.01f;

}  // namespace platform
