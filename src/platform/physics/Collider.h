#pragma once
// The base of the box, capsule and circle colliders. A collider is a part of the Body on its own
// object or its nearest ancestor; with no Body above it, it stands on a static body of its own.
//
// It takes part in the simulation while it is enabled on an object active in the hierarchy: its
// fixtures are made in OnEnable and removed in OnDisable. Its shape is read from `offset`, its
// size and its object's placement relative to the body's object when it is enabled, again when
// the body's object changes scale (fighters turn by flipping scale x, which mirrors the offset),
// and on Refresh().
//
// A trigger (`isTrigger`) makes no collision response; its overlaps are reported to the
// components of its object and of its body's object through OnTriggerEnter / OnTriggerStay.

#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace platform {

class Body;
class PhysicsWorld;

class Collider : public Component {
  public:
    ~Collider() override;

    Vec2 offset{};
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0.0f;

    // The Body this collider is a part of; nullptr while it stands on its own static body or is
    // not in the simulation.
    Body* attachedBody() const { return body_; }
    // True while it has fixtures in the simulation.
    bool IsInSimulation() const { return serial_ != 0; }
    // Reads offset, size, trigger flag, friction and placement again (after changing them while
    // enabled). An ongoing overlap carries on.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Adds this collider's pieces. `toBody` maps the collider object's local space into the frame
    // of the body that carries it (unscaled, unrotated by the body's own scale).
    virtual void BuildShapes(const Matrix2D& toBody, ShapeList& out) const = 0;
    // Clamps an extent to what Box2D can take, warning once per collider.
    float CheckedExtent(float extent) const;

  private:
    friend class Body;
    friend class PhysicsWorld;
    friend class TriggerTracker;

    // Joins the simulation: finds its body and makes its fixtures.
    void Join();
    // Leaves the simulation: removes fixtures (and its own static body).
    void Leave();
    // Makes the fixtures again on the same body.
    void RebuildFixtures();
    // Leaves its current body and joins the nearest one again, keeping the ongoing overlaps.
    void Reattach();
    void DestroyFixtures();
    // The layer used for filtering: the object's layer, or 0 if it is out of range.
    int EffectiveLayer() const;
    void ApplyFilter();
    // For a collider on its own static body: follows its object when game code moves it.
    void SyncStaticBody();

    PhysicsWorld* physics_ = nullptr;
    Body* body_ = nullptr;       // cleared by the Body when it goes
    b2Body* carrier_ = nullptr;  // the b2Body holding the fixtures
    bool ownsCarrier_ = false;   // a static body of its own
    std::array<b2Fixture*, ShapeList::kCapacity> fixtures_{};
    int fixtureCount_ = 0;
    std::uint32_t serial_ = 0;  // fresh each time it joins; 0 when out of the simulation
    int filteredLayer_ = -1;
    Vec2 staticPosition_{};
    Vec2 builtBodyScale_{};  // the body object's scale the fixtures were made for
    mutable bool warnedShape_ = false;
    mutable bool warnedLayer_ = false;
};

}  // namespace platform
