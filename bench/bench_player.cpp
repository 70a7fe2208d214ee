// One frame of the player in a battle corner: its character, animator, state scripts, forces and
// ground check, and the skill-ball queue it spends from, under physics.

#include <benchmark/benchmark.h>

#include "content/PlayerPrefab.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Character.h"
#include "queue/Spawner.h"
#include "shell/CountManager.h"

namespace {

// The scene is built once and each iteration steps that same world further, so the timing covers a
// battle in progress and not its setting up. Nothing is put back between iterations.
void BM_PlayerFrame(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    platform::ControllerLibrary::Shared().SetDirectory(std::string(QITIAN_SOURCE_ASSETS) + "/animation");
    platform::World world;
    world.EmplaceSystem<platform::InputSystem>();
    world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
    world.EmplaceSystem<platform::AnimationSystem>();
    world.CreateObject("counts").AddComponent<CountManager>();
    // A box 10 high centred on y = -5 spans -10 to 0, so its top lies at the height where the
    // enemy is placed.
    world.Instantiate(
        [](platform::Object& o) {
            o.layer = content::kGroundLayer;
            o.transform.localPosition = {0.0f, -5.0f};
            o.AddComponent<platform::BoxCollider>().size = {320.0f, 10.0f};
        },
        nullptr, "floor");
    platform::Object& enemy = world.CreateObject("enemy");
    enemy.transform.localPosition = {60.0f, 0.0f};
    platform::Object& player = content::BuildPlayer();
    platform::Object& q = world.CreateObject("queue");
    auto& queue = q.AddComponent<Spawner>();
    queue.spawnPoint = &q.CreateChild("spawnPoint");
    // The row is filled by hand, in order: each ball becomes a child of the queue object and
    // carries its kind as its tag.
    for (const char* tag : {"slash", "stand", "jab", "slash", "slash", "jab", "stand", "ding"}) {
        platform::Object& ball = q.CreateChild(tag);
        ball.tag = tag;
        queue.spawnedChildren.emplace_back(&ball);
    }
    auto& character = *player.GetComponent<Character>();
    // The enemy and the queue are handed over before GameBegin, so the character has both when the
    // fight starts.
    content::WirePlayer(character, &enemy, nullptr, &queue);
    character.GameBegin();
    // 200 steps of 1/200 s play one second of game time untimed, which keeps first-frame work out
    // of the measurement.
    for (int i = 0; i < 200; ++i)
        world.Step(1.0 / 200.0);
    for (auto _ : state)
        world.Step(1.0 / 200.0);
}
BENCHMARK(BM_PlayerFrame);

}  // namespace
