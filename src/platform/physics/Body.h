#pragma once
// A rigid body (dynamic or kinematic) over a b2Body. Colliders on its object and on descendants
// that have no nearer Body become its fixtures.
//
// The body and its object's transform stay one: after each physics tick the simulated position
// (and rotation, unless fixed) is written to the object's world transform; if game code moved the
// transform between ticks, the body is placed there before the next tick.
//
// Box2D moves a body at most b2_maxTranslation = 2 units per tick, whatever its velocity: 100
// units/s at the 0.02 s tick, 1000 units/s at 0.002 s. Faster velocities are cut to that, and a
// MovePosition farther than 2 units arrives only over several ticks; use Teleport for jumps.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace platform {

class Collider;
class PhysicsWorld;

class Body : public Component {
  public:
    ~Body() override;

    // Dynamic bodies feel gravity, impulses and contacts; kinematic ones move only by velocity and
    // MovePosition, push dynamic bodies and are not pushed.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);
    // Mass in game units; an impulse of 40 on a mass of 1 changes the velocity by 40 units/s.
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);
    // An unsimulated body keeps its settings but moves not and touches nothing; its overlaps end.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    // Sets the horizontal velocity and keeps the vertical one.
    void SetVelocityX(float x);
    void SetVelocityY(float y);
    // Changes the velocity by impulse / mass at once. Kinematic bodies ignore impulses.
    void AddImpulse(Vec2 impulse);

    // The body travels to `target` during the next physics tick, colliding on the way (a wall stops
    // it short). Its velocity is the same after that tick as before it. The last call before a
    // tick wins.
    void MovePosition(Vec2 target);
    bool hasPendingMove() const { return hasMove_; }
    // Places the body (and its object) at `position` now, keeping its velocity.
    void Teleport(Vec2 position);
    // Where the simulation has the body: its object's world position as of the last tick.
    Vec2 position() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class Collider;
    friend class PhysicsWorld;
    friend class TriggerTracker;

    // The b2Body, made on first need; nullptr without a physics world.
    b2Body* EnsureB2Body();
    // Places the b2Body where the object's transform is, if game code moved it.
    void PushTransformIfMoved();
    // The frame fixtures are expressed in: the object's world position and rotation, no scale.
    Matrix2D FrameInverse() const;
    void ApplyMass();
    void ApplyEnabled();
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void ReleaseB2Body();
    // Physics tick, before and after Box2D's step.
    void BeforeStep(float step);
    void AfterStep();

    PhysicsWorld* physics_ = nullptr;
    b2Body* body_ = nullptr;
    std::vector<Collider*> attached_;

    bool kinematic_ = false;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    bool fixedRotation_ = false;
    bool simulated_ = true;
    Vec2 velocity_{};  // kept until the b2Body exists

    bool hasMove_ = false;
    Vec2 moveTarget_{};
    bool restoreVelocity_ = false;
    Vec2 savedVelocity_{};
    bool warnedLongMove_ = false;

    // The transform as last written or read, to notice moves by game code.
    Vec2 syncedPosition_{};
    float syncedRotation_ = 0.0f;
};

}  // namespace platform
