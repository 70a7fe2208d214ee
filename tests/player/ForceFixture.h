#pragma once
// Shared set-up of the force and ground-check tests: an arena under the game's heavy gravity with
// a floor whose top is y = 0, and fighters built the way the prefabs build them: the object's origin
// at the feet, a dynamic body of mass 1, a frictionless 9 x 28 capsule above the origin, the combat
// record, then the components under test.

#include <functional>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Data.h"
#include "support/TestWorld.h"

namespace forcetest {

constexpr int kGroundLayer = 6;
constexpr int kFighterLayer = 8;
constexpr platform::LayerMask kGroundMask = platform::LayerBit(kGroundLayer);
// Fighters stand about 28 tall; their middle is this far above the feet.
constexpr float kHalfHeight = 14.0f;

// Lets a test read what only subclasses of a force manager see.
template <class Manager>
class Exposed : public Manager {
  public:
    using Manager::constantDistance;
    using Manager::dir;
    using Manager::FMFaceDir;
};

class ArenaTest : public platform::testing::WorldTest {
  protected:
    ArenaTest() : physics(world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0, -180})) {}

    // A box on `layer` with its centre at `centre`, solid unless `trigger`.
    platform::Object& Block(std::string name, platform::Vec2 centre, platform::Vec2 size,
                            int layer = kGroundLayer, bool trigger = false) {
        return world.Instantiate(
            [&](platform::Object& o) {
                o.layer = layer;
                o.transform.localPosition = centre;
                auto& box = o.AddComponent<platform::BoxCollider>();
                box.size = size;
                box.isTrigger = trigger;
            },
            nullptr, std::move(name));
    }
    // The arena floor from x = -160 to 160, its top at y = 0.
    platform::Object& Floor(int layer = kGroundLayer) { return Block("floor", {0, -5}, {320, 10}, layer); }
    // A wall 2 wide and 60 tall whose inner face is at `face`, on the side given by `side`.
    platform::Object& Wall(float face, int side) {
        return Block(side < 0 ? "leftWall" : "rightWall", {face + 1.0f * static_cast<float>(side), 30},
                     {2, 60});
    }

    // A fighter with its feet at `position`, facing by the sign of `scaleX`, with `extra` adding the
    // components under test after the body, its capsule and its combat record.
    platform::Object& Fighter(platform::Vec2 position, float scaleX,
                              const std::function<void(platform::Object&)>& extra) {
        return world.Instantiate(
            [&](platform::Object& o) {
                o.layer = kFighterLayer;
                o.transform.localPosition = position;
                o.transform.localScale = {scaleX, 1};
                auto& body = o.AddComponent<platform::Body>();
                body.SetFixedRotation(true);
                auto& capsule = o.AddComponent<platform::CapsuleCollider>();
                capsule.size = {9, 2 * kHalfHeight};
                capsule.offset = {0, kHalfHeight};
                // Frictionless, so that a velocity set on a tick is the velocity the fighter moves at.
                capsule.friction = 0.0f;
                o.AddComponent<Data>();
                extra(o);
            },
            nullptr, "fighter");
    }
    // An opponent standing on the floor at x.
    platform::Object& Opponent(float x) {
        platform::Object& o = world.CreateObject("opponent");
        o.transform.localPosition = {x, 0};
        return o;
    }

    // Nothing here should make the platform warn: no cut moves, no unhandled animation events.
    void TearDown() override { EXPECT_EQ(log.Count(platform::LogLevel::Warning), 0); }

    // Runs frames until `count` more physics ticks have passed.
    void Ticks(int count) {
        const auto until = physics.stepCount() + count;
        while (physics.stepCount() < until)
            Step();
    }

    platform::PhysicsWorld& physics;
};

}  // namespace forcetest
