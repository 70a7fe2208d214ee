#pragma once
// The 2D physics world: one b2World, 1 world unit = 1 Box2D metre. Added to the World as a
// system; each physics tick it places bodies moved by game code, steps Box2D by the tick's length
// (which may change between any two ticks), writes the results back to the transforms and then
// delivers trigger callbacks.
//
// No game code ever runs inside Box2D's step: no contact listener is installed, and every
// callback comes after b2World::Step has returned, so colliders may be switched on and off from
// any callback.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/physics/Layers.h"
#include "platform/physics/QueryTypes.h"
#include "platform/physics/TriggerTracker.h"

class b2World;
class b2Body;

namespace platform {

class Body;
class Collider;

class PhysicsWorld : public System {
  public:
    explicit PhysicsWorld(Vec2 gravity = {0.0f, -9.81f});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // Whether objects on layers a and b collide and trigger. Every pair does at first.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return layers_.Collides(a, b); }
    const LayerCollisionMatrix& layerCollisionMatrix() const { return layers_; }

    // One physics tick of `step` scaled seconds.
    void OnPhysicsStep(float step) override;

    // ---- Queries ---------------------------------------------------------------------------
    // They see the world as of the last tick (and colliders switched on since).
    //
    // The overlapping collider with the earliest join, or nullptr.
    Collider* OverlapCircle(Vec2 point, float radius, LayerMask mask = kDefaultLayers,
                            QueryTriggers triggers = QueryTriggers::Ignore) const;
    // Every overlapping collider, in join order, into `results` (cleared first); answers the count.
    int OverlapCircleAll(Vec2 point, float radius, std::vector<Collider*>& results,
                         LayerMask mask = kDefaultLayers,
                         QueryTriggers triggers = QueryTriggers::Ignore) const;
    // The nearest collider along the ray. A collider that contains the origin is not hit.
    RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance = kUnlimitedDistance,
                       LayerMask mask = kDefaultLayers, QueryTriggers triggers = QueryTriggers::Ignore) const;

    std::int64_t stepCount() const { return stepCount_; }
    // Trigger overlaps found on the last tick.
    std::size_t triggerOverlapCount() const { return triggers_.overlapCount(); }
    std::size_t bodyCount() const { return bodies_.size(); }

  private:
    friend class Body;
    friend class Collider;

    b2World& b2world() const { return *world_; }
    std::uint32_t NextSerial() { return nextSerial_++; }
    b2Body* CreateStaticBody(Vec2 position);
    void DestroyB2Body(b2Body* body);
    void Register(Body& body);
    void Unregister(Body& body);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    // Farthest distance from `origin` to anything in the world, for unlimited rays.
    float ReachFrom(Vec2 origin) const;
    void WarnOnce(bool& flag, const char* message) const;

    std::unique_ptr<b2World> world_;
    LayerCollisionMatrix layers_;
    std::vector<Body*> bodies_;
    std::vector<Collider*> colliders_;
    TriggerTracker triggers_;
    std::uint32_t nextSerial_ = 1;
    std::int64_t stepCount_ = 0;
    mutable std::vector<Collider*> queryScratch_;
    mutable bool warnedStep_ = false;
    mutable bool warnedDirection_ = false;
    mutable bool warnedDistance_ = false;
    mutable bool warnedRadius_ = false;
};

}  // namespace platform
