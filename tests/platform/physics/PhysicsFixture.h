#pragma once
// Shared set-up of the physics tests: a world with physics at the game's scale, one physics tick
// per frame, and helpers to build grounds, fighters and trigger areas.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/TestWorld.h"

namespace platform::testing {

constexpr float kGravity = -180.0f;

// Writes the trigger callbacks it receives as "enter:other" / "stay:other".
class TriggerRecorder : public Component {
  public:
    std::vector<std::string> events;
    std::function<void(Collider&)> onEnter;
    // Also written here as "self:enter:other", for checks that outlive the recorder.
    std::vector<std::string>* journal = nullptr;

    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events)
            n += e == event ? 1 : 0;
        return n;
    }
    void OnTriggerEnter(Collider& other) override {
        Note("enter:" + other.object().name);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay:" + other.object().name); }

  private:
    void Note(const std::string& event) {
        events.push_back(event);
        if (journal != nullptr) journal->push_back(object().name + ":" + event);
    }
};

class PhysicsTest : public WorldTest {
  protected:
    PhysicsWorld& physics = world.EmplaceSystem<PhysicsWorld>(Vec2{0.0f, kGravity});

    void SetUp() override { tw.frameSeconds = Time::fixedDeltaTime; }

    // Runs frames until `n` more physics ticks have happened.
    void Ticks(int n) {
        const auto target = Time::physicsStepCount + n;
        ASSERT_TRUE(tw.StepUntil([&] { return Time::physicsStepCount >= target; }, 100000));
    }

    // A static floor whose top is at y = 0.
    Object& MakeGround(float halfWidth = 200.0f, int layer = 0) {
        Object& g = tw.Create("ground");
        g.layer = layer;
        g.transform.localPosition = {0.0f, -5.0f};
        g.AddComponent<BoxCollider>().size = {2.0f * halfWidth, 10.0f};
        g.GetComponent<BoxCollider>()->Refresh();
        return g;
    }

    // A dynamic body with a solid 2 x 2 box, fixed rotation.
    Object& MakeBox(std::string name, Vec2 position, int layer = 0) {
        Object& o = tw.Create(std::move(name));
        o.layer = layer;
        o.transform.localPosition = position;
        o.AddComponent<Body>().SetFixedRotation(true);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = {2.0f, 2.0f};
        box.Refresh();
        return o;
    }

    // A static trigger circle with a recorder.
    Object& MakeTriggerArea(std::string name, Vec2 position, float radius = 3.0f) {
        Object& o = tw.Create(std::move(name));
        o.transform.localPosition = position;
        auto& circle = o.AddComponent<CircleCollider>();
        circle.radius = radius;
        circle.isTrigger = true;
        circle.Refresh();
        o.AddComponent<TriggerRecorder>();
        return o;
    }
};

}  // namespace platform::testing
