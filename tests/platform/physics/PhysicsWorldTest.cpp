/*
 * Checks the physics step itself: it has to stay stable when the tick length changes, skip ticks
 * without length, obey the layer matrix, and repeat exactly for the same input. Most tests run
 * frames through the fixture, with frame and tick length kept equal. The skipping test and
 * RunScenario call OnPhysicsStep directly instead, so they choose the length of each step
 * themselves. RunScenario reduces a whole run to one hash, which the last test compares between
 * runs.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

namespace platform {
namespace {

using testing::PhysicsTest;

class PhysicsWorldTest : public PhysicsTest {
  protected:
    // Runs `ticks` physics ticks of `length` seconds each.
    void TicksOf(float length, int ticks) {
        // Both lengths change together so that one frame still makes one tick. The new length
        // stays in force after the call.
        Time::fixedDeltaTime = length;
        tw.frameSeconds = length;
        Ticks(ticks);
    }
};

TEST_F(PhysicsWorldTest, StepLengthChangesKeepTheSimulationSane) {
    MakeGround();
    Object& resting = MakeBox("resting", {-20.0f, 1.0f});
    Object& faller = MakeBox("faller", {20.0f, 60.0f});
    Object& glider = MakeBox("glider", {0.0f, 40.0f});
    // Without gravity the glider keeps its speed, so its position measures the simulated time.
    glider.GetComponent<Body>()->SetGravityScale(0.0f);
    glider.GetComponent<Body>()->SetVelocity({10.0f, 0.0f});

    double elapsed = 0.0;
    struct Phase {
        float length;
        int ticks;
    };
    // The phases last 0.5, 0.5, 0.48 and 0.5 seconds, 1.98 in all. The faller needs about 0.81
    // seconds for its 59 units, so it lands during the 0.002 phase.
    const Phase phases[] = {{0.02f, 25}, {0.002f, 250}, {0.012f, 40}, {0.02f, 25}};
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.length);
        TicksOf(p.length, p.ticks);
        elapsed += static_cast<double>(p.length) * p.ticks;
        EXPECT_NEAR(resting.transform.position().y, 1.0f, 0.03f);
        EXPECT_NEAR(resting.transform.position().x, -20.0f, 1e-3f);
        EXPECT_GT(faller.transform.position().y, 0.9f);  // never through the floor
        // At 10 units per second the glider stands at x = 5 after the first phase and 19.8 after
        // the last; time lost or counted twice at a change of length would show here.
        EXPECT_NEAR(glider.transform.position().x, 10.0 * elapsed, 1e-3);
    }
    EXPECT_NEAR(faller.transform.position().y, 1.0f, 0.03f);

    // A move is a move at any tick length.
    TicksOf(0.002f, 1);
    // Moving 1.5 units in one tick of 0.002 seconds takes 750 units per second, and the move must
    // not be cut short. The glider's own speed would add 0.02, more than the tolerance, so it must
    // not be added on top.
    glider.GetComponent<Body>()->MovePosition(glider.transform.position() + Vec2{1.5f, 0.0f});
    const float before = glider.transform.position().x;
    TicksOf(0.002f, 1);
    EXPECT_NEAR(glider.transform.position().x, before + 1.5f, 1e-3f);
}

TEST_F(PhysicsWorldTest, TicksOfNoLengthAreSkipped) {
    const auto before = physics.stepCount();
    physics.OnPhysicsStep(0.0f);
    physics.OnPhysicsStep(-0.02f);
    EXPECT_EQ(physics.stepCount(), before);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "tick length must be positive"));
    // A valid tick after the rejected ones still counts, so they leave the world usable.
    physics.OnPhysicsStep(0.02f);
    EXPECT_EQ(physics.stepCount(), before + 1);
}

TEST_F(PhysicsWorldTest, LayerMatrixDecidesWhatCollides) {
    struct Case {
        int boxLayer;
        int groundLayer;
        bool collide;
    };
    // The second and third boxes are on layers 3 and 4, neither of which collides with layer 4.
    // They drop through their own floor and also through the wide ground below it.
    const Case cases[] = {{0, 0, true}, {3, 4, false}, {4, 4, false}, {5, 9, true}};
    float x = -150.0f;
    MakeGround(200.0f, 4);
    physics.SetLayerCollision(4, 4, false);
    physics.SetLayerCollision(3, 4, false);
    // Asked in the opposite order to the call that set it, since a pair has no direction.
    EXPECT_FALSE(physics.GetLayerCollision(4, 3));
    std::vector<Object*> boxes;
    for (const Case& c : cases) {
        Object& floor = MakeGround(5.0f, c.groundLayer);
        floor.transform.localPosition = {x, 20.0f};
        boxes.push_back(&MakeBox("box", {x, 26.0f}, c.boxLayer));
        x += 50.0f;
    }
    // 40 ticks are 0.8 seconds, time for a free fall of over 50 units, so a box that is not held
    // ends far below its floor.
    Ticks(40);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const float y = boxes[i]->transform.position().y;
        if (cases[i].collide) {
            EXPECT_NEAR(y, 26.0f, 0.05f);  // resting on its floor, whose top is at 25
        } else {
            EXPECT_LT(y, 20.0f);
        }
    }
    physics.SetLayerCollision(-1, 3, false);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "must be within 0..15"));
}

// Runs a busy little scene through ticks of mixed lengths and hashes where everything ended up.
std::uint64_t RunScenario(float slowTick) {
    testing::TestWorld tw(0.02);
    auto& physics = tw.world.EmplaceSystem<PhysicsWorld>(Vec2{0.0f, testing::kGravity});
    Object& ground = tw.Create("ground");
    ground.transform.localPosition = {0.0f, -5.0f};
    // The collider is fetched again after its size is set, because the new size counts only after
    // Refresh.
    ground.AddComponent<BoxCollider>().size = {400.0f, 10.0f};
    ground.GetComponent<BoxCollider>()->Refresh();
    std::vector<Body*> bodies;
    for (int i = 0; i < 6; ++i) {
        Object& o = tw.Create("body");
        o.transform.localPosition = {static_cast<float>(i) * 3.1f - 9.0f,
                                     10.0f + static_cast<float>(i) * 4.0f};
        auto& body = o.AddComponent<Body>();
        // Bodies with an even index stay upright and the odd ones may tumble, so the hash covers
        // rotation as well.
        body.SetFixedRotation(i % 2 == 0);
        auto& capsule = o.AddComponent<CapsuleCollider>();
        capsule.size = {2.0f, 5.0f};
        capsule.Refresh();
        body.AddImpulse({static_cast<float>(i - 3) * 7.0f, 20.0f});
        bodies.push_back(&body);
    }
    Object& area = tw.Create("area");
    area.AddComponent<CircleCollider>().isTrigger = true;
    area.GetComponent<CircleCollider>()->Refresh();

    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // Feeds the four bytes of the float, lowest first, into the hash. Working on the bits rather
    // than the value makes even a difference in the last digit visible.
    auto mix = [&hash](float f) {
        const auto bits = std::bit_cast<std::uint32_t>(f);
        for (int b = 0; b < 4; ++b) {
            hash ^= (bits >> (8 * b)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    };
    // Short phases, so that things are still flying and tumbling when the tick length changes.
    const float lengths[] = {0.02f, slowTick, 0.012f, 0.02f};
    for (int phase = 0; phase < 4; ++phase) {
        Time::fixedDeltaTime = lengths[phase];
        for (int i = 0; i < 20; ++i) {
            // Halfway through each phase a different body is moved, so that position moves are
            // tested at each tick length too.
            if (i == 10) bodies[phase]->MovePosition(bodies[phase]->position() + Vec2{1.0f, 0.5f});
            physics.OnPhysicsStep(lengths[phase]);
        }
        // Hashing after each phase, not just at the end, also catches runs that drift apart and
        // later come to rest alike.
        for (Body* b : bodies) {
            mix(b->position().x);
            mix(b->position().y);
            mix(b->velocity().x);
            mix(b->velocity().y);
            mix(b->transform().localRotation);
        }
    }
    return hash;
}

TEST(PhysicsDeterminismTest, SameTicksGiveTheSameWorld) {
    // Each run builds its own world and must not be influenced by the one before; equality is
    // exact, with no tolerance.
    const std::uint64_t first = RunScenario(0.002f);
    EXPECT_EQ(first, RunScenario(0.002f));
    EXPECT_NE(first, RunScenario(0.003f));  // and the hash does see a difference
}

}  // namespace
}  // namespace platform
