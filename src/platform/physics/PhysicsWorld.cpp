/*
 * Owns the b2World and keeps plain pointers to the bodies and colliders that register with it. A
 * tick runs in a fixed order: bodies prepare, colliders catch up with layer and position changes,
 * Box2D steps, bodies take the results, and triggers are collected and delivered. Bodies and
 * colliders make and destroy their Box2D parts through this class, so they must unregister before
 * they are freed.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace platform {
namespace {

// Box2D's recommended solver iterations.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))) {
    world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave before the systems go; any left must not touch the freed world.
    for (Collider* c : colliders_) {
        c->physics_ = nullptr;
        c->carrier_ = nullptr;
        c->fixtureCount_ = 0;
        c->body_ = nullptr;
        // With the serial at 0, a later Leave returns at once and does not reach for the freed
        // b2World.
        c->serial_ = 0;
    }
    for (Body* b : bodies_) {
        b->attached_.clear();
        b->physics_ = nullptr;
        b->body_ = nullptr;
    }
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        Log::Warning("physics: layers {} and {} must be within 0..{}; the collision matrix is unchanged", a,
                     b, kLayerCount - 1);
        return;
    }
    layers_.Set(a, b, collide);
    // Each fixture holds its own copy of the mask, so a change in the matrix has no effect until
    // it is copied out again.
    for (Collider* c : colliders_)
        c->ApplyFilter();
}

void PhysicsWorld::OnPhysicsStep(float step) {
    if (!(step > 0.0f) || !std::isfinite(step)) {
        WarnOnce(warnedStep_, "physics: a tick length must be positive and finite; the tick is skipped");
        return;
    }
    for (Body* b : bodies_)
        b->BeforeStep(step);
    // Done before the step, so a new layer or a moved static collider already counts in this tick.
    for (Collider* c : colliders_) {
        if (c->filteredLayer_ != c->EffectiveLayer()) c->ApplyFilter();
        c->SyncStaticBody();
    }

    world_->Step(step, kVelocityIterations, kPositionIterations);
    ++stepCount_;

    for (Body* b : bodies_)
        b->AfterStep();
    // Delivery comes last because callbacks may switch colliders on or off, which changes the
    // lists that the loops above walk through. By then AfterStep has run for each body.
    triggers_.Collect(*world_, bodies_);
    triggers_.Deliver();
}

b2Body* PhysicsWorld::CreateStaticBody(Vec2 position) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {position.x, position.y};
    return world_->CreateBody(&def);
}

void PhysicsWorld::DestroyB2Body(b2Body* body) {
    world_->DestroyBody(body);
}

void PhysicsWorld::Register(Body& body) {
    bodies_.push_back(&body);
}

void PhysicsWorld::Unregister(Body& body) {
    std::erase(bodies_, &body);
}

void PhysicsWorld::Register(Collider& collider) {
    colliders_.push_back(&collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    std::erase(colliders_, &collider);
}

// Each kind of problem has its own flag, so a bad radius does not silence the warning about a bad
// direction.
void PhysicsWorld::WarnOnce(bool& flag, const char* message) const {
    if (flag) return;
    flag = true;
    Log::Warning("{}", message);
}

}  // namespace platform
