#include "platform/physics/TriggerTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"

namespace platform {
namespace {

Collider* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool FiltersPass(const b2Fixture& a, const b2Fixture& b) {
    const b2Filter& fa = a.GetFilterData();
    const b2Filter& fb = b.GetFilterData();
    return (fa.maskBits & fb.categoryBits) != 0 && (fb.maskBits & fa.categoryBits) != 0;
}

// Box2D makes no contacts between kinematic and static (or kinematic) bodies, not even for
// sensors; this finds a kinematic fixture's trigger overlaps with those.
class KinematicQuery : public b2QueryCallback {
  public:
    KinematicQuery(b2Fixture& fixture, std::vector<std::pair<b2Fixture*, int>>& found)
        : fixture_(fixture), found_(found) {}

    bool ReportFixture(b2Fixture* other) override {
        const b2Body* body = other->GetBody();
        if (body == fixture_.GetBody() || body->GetType() == b2_dynamicBody) return true;
        if (!fixture_.IsSensor() && !other->IsSensor()) return true;
        found_.emplace_back(other, 0);
        return true;
    }

  private:
    b2Fixture& fixture_;
    std::vector<std::pair<b2Fixture*, int>>& found_;
};

// More overlaps than a duel ever has at once (two fighters' hit areas, guards, the rock-solid area,
// the ground): the lists keep their room from tick to tick, and with this much from the start they
// do not grow in the middle of a fight.
constexpr std::size_t kRoomForOverlaps = 64;

}  // namespace

TriggerTracker::TriggerTracker() {
    current_.reserve(kRoomForOverlaps);
    previous_.reserve(kRoomForOverlaps);
    delivering_.reserve(kRoomForOverlaps);
    kinematicFound_.reserve(kRoomForOverlaps);
}

void TriggerTracker::Collect(b2World& world, const std::vector<Body*>& bodies) {
    current_.clear();
    // Box2D tests its sensor contacts at the start of its step, before moving the bodies: an
    // overlap made by motion is reported on the tick after it (as Box2D's own listener would);
    // one made by switching a collider on or placing a body is reported on the next tick.
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
        b2Fixture& fa = *c->GetFixtureA();
        b2Fixture& fb = *c->GetFixtureB();
        if (!fa.IsSensor() && !fb.IsSensor()) continue;
        if (!c->IsTouching()) continue;
        Add(fa, fb);
    }
    CollectKinematic(world, bodies);

    std::sort(current_.begin(), current_.end(),
              [](const Overlap& x, const Overlap& y) { return x.key < y.key; });
    // A capsule's pieces overlap as one collider.
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Overlap& x, const Overlap& y) { return x.key == y.key; }),
                   current_.end());
    for (Overlap& o : current_)
        o.entered = !std::binary_search(previous_.begin(), previous_.end(), o.key);
    previous_.clear();
    for (const Overlap& o : current_)
        previous_.push_back(o.key);
}

void TriggerTracker::CollectKinematic(b2World& world, const std::vector<Body*>& bodies) {
    for (Body* body : bodies) {
        b2Body* b = body->body_;
        if (b == nullptr || b->GetType() != b2_kinematicBody || !b->IsEnabled()) continue;
        for (b2Fixture* f = b->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            kinematicFound_.clear();
            KinematicQuery query(*f, kinematicFound_);
            world.QueryAABB(&query, f->GetAABB(0));
            for (const auto& [other, child] : kinematicFound_)
                Consider(*f, 0, *other, child);
        }
    }
}

void TriggerTracker::Consider(b2Fixture& fa, int childA, b2Fixture& fb, int childB) {
    if (!FiltersPass(fa, fb)) return;
    if (!b2TestOverlap(fa.GetShape(), childA, fb.GetShape(), childB, fa.GetBody()->GetTransform(),
                       fb.GetBody()->GetTransform())) {
        return;
    }
    Add(fa, fb);
}

void TriggerTracker::Add(b2Fixture& fa, b2Fixture& fb) {
    Collider* a = ColliderOf(fa);
    Collider* b = ColliderOf(fb);
    if (a == nullptr || b == nullptr || a == b) return;
    if (b->serial_ < a->serial_) std::swap(a, b);
    const std::uint64_t key = (static_cast<std::uint64_t>(a->serial_) << 32) | b->serial_;
    current_.push_back({key, a, b, false});
}

void TriggerTracker::Deliver() {
    // Callbacks work on a copy: nothing they do can disturb the list being delivered.
    delivering_.assign(current_.begin(), current_.end());
    for (const Overlap& o : delivering_) {
        if (!StillOverlapping(o)) continue;
        DeliverSide(o, *o.a, *o.b);
        if (!StillOverlapping(o)) continue;
        DeliverSide(o, *o.b, *o.a);
    }
    delivering_.clear();
}

void TriggerTracker::DeliverSide(const Overlap& overlap, Collider& self, Collider& other) {
    Object& own = self.object();
    DeliverTo(own, overlap, other);
    Body* body = self.attachedBody();
    if (body != nullptr && &body->object() != &own && StillOverlapping(overlap)) {
        DeliverTo(body->object(), overlap, other);
    }
}

void TriggerTracker::DeliverTo(Object& receiver, const Overlap& overlap, Collider& other) {
    // By index: a callback may add components to this object.
    for (std::size_t i = 0; i < receiver.components().size(); ++i) {
        if (!StillOverlapping(overlap)) return;
        Component& c = *receiver.components()[i];
        if (!c.IsActiveAndEnabled()) continue;
        if (overlap.entered) {
            c.OnTriggerEnter(other);
        } else {
            c.OnTriggerStay(other);
        }
    }
}

bool TriggerTracker::StillOverlapping(const Overlap& o) {
    const std::uint32_t sa = static_cast<std::uint32_t>(o.key >> 32);
    const std::uint32_t sb = static_cast<std::uint32_t>(o.key & 0xFFFFFFFFu);
    return !o.a->IsDestroyed() && !o.b->IsDestroyed() && o.a->serial_ == sa && o.b->serial_ == sb;
}

}  // namespace platform
