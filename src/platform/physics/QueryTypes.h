#pragma once
// What physics queries take and give.

#include <limits>

#include "platform/core/Math.h"

namespace platform {

class Collider;

// Whether a query sees trigger colliders too.
enum class QueryTriggers { Ignore, Include };

// A ray with this length reaches everything in the world.
constexpr float kUnlimitedDistance = std::numeric_limits<float>::infinity();

struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0.0f;  // from the ray's origin to `point`

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace platform
