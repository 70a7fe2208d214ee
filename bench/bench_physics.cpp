// One physics tick of a duel: three fighters on the ground, forty trigger areas (hit, parry and
// spell areas) of which twenty are switched on, several of them overlapping a fighter.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using namespace platform;

// Gives trigger callbacks a receiver with almost no work, so the step's own cost dominates.
class CountingReceiver : public Component {
  public:
    int calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
};

void BM_PhysicsStepDuel(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto& physics = world.EmplaceSystem<PhysicsWorld>(Vec2{0.0f, -180.0f});

    Object& ground = world.CreateObject("ground");
    // A box 10 high centred at -5 has its top at y = 0, where the fighters' origins are.
    ground.transform.localPosition = {0.0f, -5.0f};
    auto& floor = ground.AddComponent<BoxCollider>();
    floor.size = {320.0f, 10.0f};
    floor.Refresh();

    std::vector<Body*> fighters;
    int triggers = 0;
    for (int f = 0; f < 3; ++f) {
        Object& fighter = world.CreateObject("fighter");
        // Origins stand at -12, 0 and 12; capsules 9 wide leave gaps of 3 between them.
        fighter.transform.localPosition = {static_cast<float>(f) * 12.0f - 12.0f, 0.0f};
        fighter.transform.localScale = {f == 1 ? -1.0f : 1.0f, 1.0f};
        auto& body = fighter.AddComponent<Body>();
        body.SetFixedRotation(true);
        auto& capsule = fighter.AddComponent<CapsuleCollider>();
        capsule.size = {9.0f, 28.0f};
        // Half of the height of 28, which puts the capsule's foot at the fighter's origin.
        capsule.offset = {0.0f, 14.0f};
        capsule.Refresh();
        fighter.AddComponent<CountingReceiver>();
        fighters.push_back(&body);
        // The first fighter gets 14 areas and the others 13, making 40. The triggers count runs on
        // across fighters, unlike t.
        for (int t = 0; t < 13 + (f == 0 ? 1 : 0); ++t, ++triggers) {
            Object& area = fighter.CreateChild("area");
            // Areas sit 4 to 12 units along the fighter's local x, far enough for some to reach a
            // neighbour 12 away.
            area.transform.localPosition = {4.0f + static_cast<float>(t % 5) * 2.0f,
                                            6.0f + static_cast<float>(t) * 1.5f};
            auto& box = area.AddComponent<BoxCollider>();
            box.size = {6.0f, 3.0f};
            box.isTrigger = true;
            box.Refresh();
            area.AddComponent<CountingReceiver>();
            // Switches off the odd-numbered areas, 20 of the 40.
            if (triggers % 2 == 1) box.SetEnabled(false);
        }
    }

    // Counts steps to set the direction: it reverses every 25 ticks, or 0.5 s of simulated time,
    // so the fighters do not drift away over a long run.
    int tick = 0;
    for (auto _ : state) {
        // The fighters step towards and away from each other, as they do in a fight.
        const float speed = (tick / 25) % 2 == 0 ? 20.0f : -20.0f;
        for (Body* b : fighters)
            b->SetVelocityX(speed);
        physics.OnPhysicsStep(0.02f);
        ++tick;
    }
    // Read after the loop, so it shows the overlaps as the last tick left them, not an average.
    state.counters["triggerOverlaps"] = static_cast<double>(physics.triggerOverlapCount());
    state.counters["triggers"] = triggers;
}
BENCHMARK(BM_PhysicsStepDuel);

}  // namespace
