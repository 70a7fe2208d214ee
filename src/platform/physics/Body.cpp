/*
 * Keeps a component's settings and transform in step with a lazily created b2Body. Setters store
 * their value first and forward it if the b2Body exists; otherwise EnsureB2Body applies the stored
 * values on creation. Around each physics step, BeforeStep pushes outside transform changes and a
 * pending move into Box2D, and AfterStep writes the result back. The synced position and rotation
 * tell a change by game code from the body's own write, so code that writes both sides must update
 * them too.
 */
#include "platform/physics/Body.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

}  // namespace

Body::~Body() {
    ReleaseB2Body();
}

// ---- Settings -------------------------------------------------------------------------------

void Body::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (body_ == nullptr) return;
    body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
    // Box2D recomputes mass data when the type changes, so the authored mass has to be put back.
    // SetFixedRotation needs the same.
    ApplyMass();
}

void Body::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused too; mass_ is a divisor in AddImpulse
    // and must stay positive.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("body on \"{}\": mass {} must be positive; keeping {}", object().name, mass, mass_);
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Body::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) body_->SetGravityScale(scale);
}

void Body::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_ == nullptr) return;
    body_->SetFixedRotation(fixed);
    ApplyMass();
}

void Body::SetSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    ApplyEnabled();
}

// ---- Motion ---------------------------------------------------------------------------------

Vec2 Body::velocity() const {
    return body_ != nullptr ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Body::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) body_->SetLinearVelocity(ToB2(velocity));
}

void Body::SetVelocityX(float x) {
    // Reads the other component through velocity(), since velocity_ goes stale once Box2D is
    // moving the body.
    SetVelocity({x, velocity().y});
}

void Body::SetVelocityY(float y) {
    SetVelocity({velocity().x, y});
}

void Body::AddImpulse(Vec2 impulse) {
    if (kinematic_) return;
    if (body_ != nullptr) {
        body_->ApplyLinearImpulseToCenter(ToB2(impulse), true);
    } else {
        velocity_ += impulse / mass_;
    }
}

void Body::MovePosition(Vec2 target) {
    // Only records the target; BeforeStep turns it into a velocity. While the body is disabled the
    // request stays pending.
    moveTarget_ = target;
    hasMove_ = true;
}

void Body::Teleport(Vec2 position) {
    hasMove_ = false;
    transform().SetPosition(position);
    // Read back from the transform rather than copied from the argument, so that the exact
    // comparison in PushTransformIfMoved finds no difference.
    syncedPosition_ = transform().position();
    if (body_ != nullptr) body_->SetTransform(ToB2(syncedPosition_), body_->GetAngle());
}

Vec2 Body::position() const {
    return body_ != nullptr ? FromB2(body_->GetPosition()) : transform().position();
}

// ---- Lifecycle ------------------------------------------------------------------------------

void Body::OnEnable() {
    if (EnsureB2Body() == nullptr) {
        Log::Warning("body on \"{}\": no physics world, it is not simulated", object().name);
        return;
    }
    PushTransformIfMoved();
    ApplyEnabled();
    // Colliders below that joined before this body existed (or stood on another) come over.
    for (Collider* c : object().GetComponentsInChildren<Collider>()) {
        // Takes only colliders whose nearest Body upwards is this one; those under a nested Body
        // stay with that one.
        if (c->IsInSimulation() && c->body_ != this && c->object().GetComponentInParent<Body>() == this) {
            c->Reattach();
        }
    }
}

void Body::OnDisable() {
    ApplyEnabled();
}

void Body::OnDestroy() {
    // Its colliders move to the next body up, or stand on their own.
    const std::vector<Collider*> colliders = attached_;
    // Walks a copy, because Detach erases from attached_ and would upset a loop running over it.
    for (Collider* c : colliders)
        c->Reattach();
    ReleaseB2Body();
}

b2Body* Body::EnsureB2Body() {
    if (body_ != nullptr) return body_;
    // Stops a late request from building a new b2Body for a component that is already destroyed.
    if (IsDestroyed()) return nullptr;
    if (physics_ == nullptr) physics_ = world().GetSystem<PhysicsWorld>();
    if (physics_ == nullptr) return nullptr;

    b2BodyDef def;
    def.type = kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
    def.position = ToB2(syncedPosition_);
    def.angle = syncedRotation_ * kDegToRad;
    def.linearVelocity = ToB2(velocity_);
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    def.allowSleep = false;  // a few fighters: sleeping saves nothing and hides moves
    def.enabled = simulated_ && IsActiveAndEnabled();
    // Lets code that is handed only the b2Body find its way back to this object.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics_->b2world().CreateBody(&def);
    physics_->Register(*this);
    ApplyMass();
    return body_;
}

void Body::ReleaseB2Body() {
    for (Collider* c : attached_) {
        // Only reached with colliders still attached when the world is torn down out of order.
        c->DestroyFixtures();
        c->body_ = nullptr;
        c->carrier_ = nullptr;
    }
    attached_.clear();
    if (body_ == nullptr) return;
    // Saved before the b2Body goes, so velocity() still answers and a b2Body made later starts
    // with the same motion.
    velocity_ = FromB2(body_->GetLinearVelocity());
    if (physics_ != nullptr) {
        physics_->Unregister(*this);
        physics_->DestroyB2Body(body_);
    }
    body_ = nullptr;
}

void Body::ApplyEnabled() {
    if (body_ == nullptr) return;
    const bool want = simulated_ && IsActiveAndEnabled();
    if (want == body_->IsEnabled()) return;
    if (want) {
        // BeforeStep skips disabled bodies, so transform changes made meanwhile are still unsent.
        // They must go in before enabling, or the body would come back at its old place.
        PushTransformIfMoved();
        // Its overlaps ended when it stopped; coming back starts them afresh.
        for (Collider* c : attached_) {
            if (c->IsInSimulation()) c->serial_ = physics_->NextSerial();
        }
    }
    body_->SetEnabled(want);
}

void Body::ApplyMass() {
    if (body_ == nullptr || body_->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from the solid fixtures' areas; keep their centre and spread, but the
    // authored mass.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // Rotational inertia scales with mass: if the fixtures give 1.5 and mass_ is 3, the ratio is 2
    // and the inertia doubles. Without solid fixtures the derived mass can be 0, and the ratio of
    // 1 avoids dividing by it.
    const float ratio = data.mass > 0.0f ? mass_ / data.mass : 1.0f;
    data.mass = mass_;
    data.I *= ratio;
    body_->SetMassData(&data);
}

void Body::Attach(Collider& collider) {
    if (std::find(attached_.begin(), attached_.end(), &collider) == attached_.end()) {
        attached_.push_back(&collider);
    }
}

void Body::Detach(Collider& collider) {
    std::erase(attached_, &collider);
}

Matrix2D Body::FrameInverse() const {
    return Matrix2D::TRS(transform().position(), transform().rotation(), {1.0f, 1.0f}).Inverse();
}

void Body::PushTransformIfMoved() {
    if (body_ == nullptr) return;
    const Vec2 p = transform().position();
    const float r = transform().rotation();
    if (p == syncedPosition_ && r == syncedRotation_) return;
    syncedPosition_ = p;
    syncedRotation_ = r;
    body_->SetTransform(ToB2(p), r * kDegToRad);
}

// ---- Physics tick ---------------------------------------------------------------------------

void Body::BeforeStep(float step) {
    if (body_ == nullptr || !body_->IsEnabled()) return;
    // Comes before the move below, so that the distance is measured from where game code left the
    // transform.
    PushTransformIfMoved();

    // Fighters turn by flipping scale x: their colliders' offsets flip with it.
    const Vec2 scale = transform().lossyScale();
    for (Collider* c : attached_) {
        if (c->builtBodyScale_ != scale) c->RebuildFixtures();
    }

    if (hasMove_) {
        hasMove_ = false;
        const Vec2 delta = moveTarget_ - FromB2(body_->GetPosition());
        if (delta.LengthSquared() > b2_maxTranslationSquared && !warnedLongMove_) {
            Log::Warning("body on \"{}\": a move of {} units in one tick is cut to {} per tick; use Teleport",
                         object().name, delta.Length(), b2_maxTranslation);
            warnedLongMove_ = true;
        }
        // The velocity that covers the distance in exactly one step: 0.5 units in 0.02 s needs 25
        // units/s. For a dynamic body under gravity of -50 with scale 2, the correction adds 2
        // units/s upwards, which the step's own gravity then cancels.
        Vec2 v = delta / step;
        if (body_->GetType() == b2_dynamicBody) {
            // Box2D adds gravity to the velocity before moving: take it out in advance.
            v -= physics_->gravity() * (gravityScale_ * step);
        }
        // The travel velocity is only a means to reach the target. AfterStep puts this one back,
        // which also discards whatever contacts did to the velocity during the step.
        savedVelocity_ = FromB2(body_->GetLinearVelocity());
        restoreVelocity_ = true;
        body_->SetLinearVelocity(ToB2(v));
    }
}

void Body::AfterStep() {
    if (body_ == nullptr || !body_->IsEnabled()) return;
    if (restoreVelocity_) {
        restoreVelocity_ = false;
        body_->SetLinearVelocity(ToB2(savedVelocity_));
    }
    transform().SetPosition(FromB2(body_->GetPosition()));
    syncedPosition_ = transform().position();
    if (!fixedRotation_) {
        // Box2D knows only the world angle, so the parent's share is taken off. With a world
        // rotation of 30 and a local one of 10 the parent has 20; a body now at 50 degrees gives a
        // local rotation of 30.
        const float parentRotation = transform().rotation() - transform().localRotation;
        transform().localRotation = body_->GetAngle() / kDegToRad - parentRotation;
        syncedRotation_ = transform().rotation();
    }
}

}  // namespace platform
