#pragma once
// Follows which trigger overlaps exist from one physics tick to the next and reports them after
// Box2D's step: OnTriggerEnter on the first tick of an overlap, OnTriggerStay on each later tick.
//
// An overlap is the pair of the two colliders' join serials, so a collider that was switched off
// and on again starts a new overlap, while one whose fixtures were only rebuilt keeps its own.

#include <cstdint>
#include <utility>
#include <vector>

class b2World;
class b2Fixture;

namespace platform {

class Body;
class Collider;
class Object;

class TriggerTracker {
  public:
    TriggerTracker();

    // Gathers this tick's overlaps of the world (after its step).
    void Collect(b2World& world, const std::vector<Body*>& bodies);
    // Calls the callbacks for what Collect gathered. Callbacks may switch colliders and objects off
    // or destroy them: each call first checks that both colliders still take part.
    void Deliver();
    // Overlaps found by the last Collect.
    std::size_t overlapCount() const { return current_.size(); }

  private:
    struct Overlap {
        std::uint64_t key;
        Collider* a;  // the collider with the lower serial
        Collider* b;
        bool entered;
    };

    void Consider(b2Fixture& fa, int childA, b2Fixture& fb, int childB);
    void Add(b2Fixture& fa, b2Fixture& fb);
    void CollectKinematic(b2World& world, const std::vector<Body*>& bodies);
    void DeliverSide(const Overlap& overlap, Collider& self, Collider& other);
    void DeliverTo(Object& receiver, const Overlap& overlap, Collider& other);
    static bool StillOverlapping(const Overlap& overlap);

    std::vector<Overlap> current_;
    std::vector<std::uint64_t> previous_;  // sorted keys of the last tick's overlaps
    std::vector<Overlap> delivering_;
    std::vector<std::pair<b2Fixture*, int>> kinematicFound_;
};

}  // namespace platform
