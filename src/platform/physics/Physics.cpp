/*
 * Forwards each static query to the PhysicsWorld of the current World, looked up anew on every
 * call, so no pointer outlives a change of world. Without one, each query answers with its own
 * empty result.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

PhysicsWorld* CurrentPhysics() {
    PhysicsWorld* physics = World::HasCurrent() ? World::Current().GetSystem<PhysicsWorld>() : nullptr;
    // One flag serves all three queries for the whole run, even if worlds come and go.
    static bool warned = false;
    if (physics == nullptr && !warned) {
        Log::Warning("physics query without a physics world: nothing is found");
        warned = true;
    }
    return physics;
}

}  // namespace

Collider* Physics::OverlapCircle(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers) {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr ? physics->OverlapCircle(point, radius, mask, triggers) : nullptr;
}

int Physics::OverlapCircleAll(Vec2 point, float radius, std::vector<Collider*>& results, LayerMask mask,
                              QueryTriggers triggers) {
    PhysicsWorld* physics = CurrentPhysics();
    if (physics == nullptr) {
        // Cleared here as well, so the caller does not take the hits of an earlier call for new
        // ones.
        results.clear();
        return 0;
    }
    return physics->OverlapCircleAll(point, radius, results, mask, triggers);
}

RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                            QueryTriggers triggers) {
    PhysicsWorld* physics = CurrentPhysics();
    return physics != nullptr ? physics->Raycast(origin, direction, distance, mask, triggers) : RaycastHit{};
}

}  // namespace platform
