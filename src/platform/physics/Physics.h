#pragma once
// Queries on the current World's physics: what game code calls from anywhere, as in
// `Physics::OverlapCircle(position + bottomOffset, checkRadius, groundLayer)`.
// Without a physics world they find nothing (and say so once in the log).

#include <vector>

#include "platform/physics/Layers.h"
#include "platform/physics/QueryTypes.h"

namespace platform {

class Collider;

class Physics {
  public:
    static Collider* OverlapCircle(Vec2 point, float radius, LayerMask mask = kDefaultLayers,
                                   QueryTriggers triggers = QueryTriggers::Ignore);
    static int OverlapCircleAll(Vec2 point, float radius, std::vector<Collider*>& results,
                                LayerMask mask = kDefaultLayers,
                                QueryTriggers triggers = QueryTriggers::Ignore);
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimitedDistance,
                              LayerMask mask = kDefaultLayers,
                              QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace platform
