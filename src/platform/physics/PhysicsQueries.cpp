// The queries of PhysicsWorld: circle overlaps and rays against layer masks.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {

// Reads back the pointer that Collider::RebuildFixtures stored in the fixture's user data.
Collider* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

// The layer comes from the object, not from the fixture's filter, so a changed layer counts in
// queries at once, before the next tick refilters. With kDefaultLayers, layer 2 gives bit 4, which
// that mask lacks, so the fixture is refused.
bool Accepts(const b2Fixture& fixture, const Collider& collider, LayerMask mask, QueryTriggers triggers) {
    if (fixture.IsSensor() && triggers == QueryTriggers::Ignore) return false;
    const int layer = collider.object().layer;
    return (LayerBit(IsValidLayer(layer) ? layer : 0) & mask) != 0;  // as the collider filters
}

class CircleQuery : public b2QueryCallback {
  public:
    CircleQuery(Vec2 point, float radius, LayerMask mask, QueryTriggers triggers,
                std::vector<Collider*>& found)
        : mask_(mask), triggers_(triggers), found_(found) {
        circle_.m_p = {point.x, point.y};
        circle_.m_radius = radius;
        identity_.SetIdentity();
    }

    // QueryAABB only offers fixtures whose boxes meet the circle's box, so the exact shape test is
    // still needed. Each path returns true because false would end the search before the other
    // candidates are seen.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider* collider = ColliderOf(*fixture);
        if (collider == nullptr || !Accepts(*fixture, *collider, mask_, triggers_)) return true;
        // A capsule has three fixtures but must be listed once.
        if (std::find(found_.begin(), found_.end(), collider) != found_.end()) return true;
        for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
            if (b2TestOverlap(&circle_, 0, fixture->GetShape(), child, identity_,
                              fixture->GetBody()->GetTransform())) {
                found_.push_back(collider);
                break;
            }
        }
        return true;
    }

  private:
    b2CircleShape circle_;
    b2Transform identity_;
    LayerMask mask_;
    QueryTriggers triggers_;
    std::vector<Collider*>& found_;
};

// Box2D reports fixtures along a ray in no set order. Returning -1 skips a fixture and leaves the
// ray as it is; returning the fraction cuts the ray there, so what lies beyond is no longer
// offered.
class NearestRay : public b2RayCastCallback {
  public:
    NearestRay(LayerMask mask, QueryTriggers triggers) : mask_(mask), triggers_(triggers) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* collider = ColliderOf(*fixture);
        if (collider == nullptr || !Accepts(*fixture, *collider, mask_, triggers_)) return -1.0f;
        // The first hit is taken whatever its fraction, so one at the very end of the ray, at 1.0,
        // is not lost to the strict comparison.
        if (hit.collider == nullptr || fraction < fraction_) {
            hit.collider = collider;
            hit.point = {point.x, point.y};
            hit.normal = {normal.x, normal.y};
            fraction_ = fraction;
        }
        return fraction;  // only nearer fixtures from here on
    }

    RaycastHit hit;
    float fraction_ = 1.0f;

  private:
    LayerMask mask_;
    QueryTriggers triggers_;
};

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

int PhysicsWorld::OverlapCircleAll(Vec2 point, float radius, std::vector<Collider*>& results, LayerMask mask,
                                   QueryTriggers triggers) const {
    results.clear();
    // Negating the comparison also catches a NaN radius. A radius of 0 is allowed and tests a
    // point.
    if (!(radius >= 0.0f) || !std::isfinite(radius) || !IsFinite(point)) {
        WarnOnce(warnedRadius_,
                 "physics: OverlapCircle needs a finite point and radius >= 0; nothing is found");
        return 0;
    }
    CircleQuery query(point, radius, mask, triggers, results);
    // The box just encloses the circle: point (2, 1) with radius 0.5 gives (1.5, 0.5) to (2.5,
    // 1.5).
    b2AABB box;
    box.lowerBound = {point.x - radius, point.y - radius};
    box.upperBound = {point.x + radius, point.y + radius};
    world_->QueryAABB(&query, box);
    // Join order does not depend on where things sit in Box2D's tree.
    std::sort(results.begin(), results.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return static_cast<int>(results.size());
}

Collider* PhysicsWorld::OverlapCircle(Vec2 point, float radius, LayerMask mask,
                                      QueryTriggers triggers) const {
    // The scratch vector keeps its room between calls, so repeated queries need not allocate;
    // clearing it afterwards leaves no collider pointers behind.
    OverlapCircleAll(point, radius, queryScratch_, mask, triggers);
    Collider* first = queryScratch_.empty() ? nullptr : queryScratch_.front();
    queryScratch_.clear();
    return first;
}

RaycastHit PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                                 QueryTriggers triggers) const {
    const float directionLength = direction.Length();
    // A direction this short cannot be normalised reliably, and one whose length overflows to
    // infinity is refused too.
    if (!IsFinite(origin) || !std::isfinite(directionLength) || directionLength < 1e-6f) {
        WarnOnce(warnedDirection_,
                 "physics: Raycast needs a finite origin and a non-zero direction; nothing is hit");
        return {};
    }
    // NaN is refused here, while infinity passes and is cut to the reach of the world below.
    if (!(distance >= 0.0f)) {
        WarnOnce(warnedDistance_, "physics: Raycast distance must be >= 0 (or unlimited); nothing is hit");
        return {};
    }
    // Box2D takes a segment: an unlimited ray ends just past the farthest thing in the world.
    const float length = std::min(distance, ReachFrom(origin));
    // A zero distance or a world without fixtures ends here, since Box2D asserts that a ray has
    // some length.
    if (!(length > 0.0f)) return {};
    // Direction (3, 4) has length 5 and becomes (0.6, 0.8). With a length of 10 the ray ends at
    // origin + (6, 8), and a hit at fraction 0.25 lies at distance 2.5.
    const Vec2 unit = direction / directionLength;
    const Vec2 end = origin + unit * length;

    NearestRay ray(mask, triggers);
    world_->RayCast(&ray, {origin.x, origin.y}, {end.x, end.y});
    if (ray.hit.collider != nullptr) ray.hit.distance = ray.fraction_ * length;
    return ray.hit;
}

float PhysicsWorld::ReachFrom(Vec2 origin) const {
    // The square root is taken once, of the farthest square: it keeps the order of the distances.
    float farthestSquared = 0.0f;
    for (const b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext()) {
        // A disabled body's fixtures have no boxes in Box2D's tree, so GetAABB must not be asked
        // for them.
        if (!body->IsEnabled()) continue;
        for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
            const int children = f->GetShape()->GetChildCount();
            for (int child = 0; child < children; ++child) {
                const b2AABB& box = f->GetAABB(child);
                // On each axis the farther side of the box counts, which together gives its
                // farthest corner. From (0, 0), a box from (2, -1) to (6, 1) gives dx = 6 and dy =
                // 1, so 37 squared and a reach of about 7.08.
                const float dx =
                    std::max(std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x));
                const float dy =
                    std::max(std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y));
                farthestSquared = std::max(farthestSquared, dx * dx + dy * dy);
            }
        }
    }
    const float farthest = std::sqrt(farthestSquared);
    // The extra unit puts the end of the ray beyond the farthest corner instead of on it. Zero
    // tells Raycast that there is nothing to hit.
    return farthest > 0.0f ? farthest + 1.0f : 0.0f;
}

}  // namespace platform
