#pragma once
// Shared set-up of the generic enemy's tests: a headless world with physics and animation, the
// enemy's flag scripts registered, a wall far to the left (what the enemy's look to the left
// finds), a player object, and a sparring adept built as the scenes build it (body, box, record,
// probes, animator with a small test controller, rock-solid look, the Taros2 itself), its record
// wired to it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "enemy/EnemyFlagScripts.h"
#include "enemy/EnemyWiring.h"
#include "enemy/IEnemyDodgeCue.h"
#include "enemy/Taros2.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/PhysicsCheck.h"
#include "player/SolidStone.h"
#include "support/PlayerHit.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace adept_test {

// Counts the evade whooshes.
class CountingDodgeCue : public IEnemyDodgeCue {
  public:
    int dodges = 0;
    void PlayDodgeAudio() override { ++dodges; }
};

struct AdeptSettings {
    float x = 0.0f;
    float health = 1000.0f;
    float guard = 100.0f;
    float frozeDuration = 1.0f;
};

class AdeptTest : public platform::testing::WorldTest {
  protected:
    platform::PhysicsWorld& physics =
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
    platform::AnimationSystem& animation = world.EmplaceSystem<platform::AnimationSystem>();
    CountingDodgeCue dodgeCue;
    platform::Object* player = nullptr;
    Enemy* enemy = nullptr;
    Data* data = nullptr;
    platform::Animator* anim = nullptr;
    platform::Body* body = nullptr;

    void SetUp() override {
        RegisterEnemyFlagScripts();
        platform::Random::Seed(7);
        platform::Object& wall = world.CreateObject("wall");
        wall.transform.localPosition = {-300.0f, 0.0f};
        auto& box = wall.AddComponent<platform::BoxCollider>();
        box.size = {4.0f, 400.0f};
        box.Refresh();
        player = &world.CreateObject("player");
        player->tag = "Player";
    }

    void PlacePlayer(float x, float y = 0.0f) { player->transform.localPosition = {x, y}; }

    static std::shared_ptr<const platform::AnimatorController> Controller() {
        auto loaded = platform::LoadAnimatorController(platform::testing::TestSourceDir("enemy") / "data" /
                                                       "adept.json");
        EXPECT_TRUE(loaded.ok()) << (loaded.error ? loaded.error->ToString() : std::string());
        return loaded.controller;
    }

    // Builds an enemy of class E (Taros2 by default) at s.x, hunting the player.
    template <class E = Taros2>
    E& MakeEnemy(AdeptSettings s = {}) {
        platform::Object& o = world.Instantiate(
            [&](platform::Object& root) {
                root.tag = "Enemy";
                root.transform.localPosition = {s.x, 0.0f};
                auto& b = root.AddComponent<platform::Body>();
                b.SetGravityScale(0.0f);
                b.SetFixedRotation(true);
                root.AddComponent<platform::BoxCollider>().size = {8.0f, 28.0f};
                auto& record = root.AddComponent<Data>();
                record.maxHealth = record.currentHealth = s.health;
                record.guard = record.currentGuard = s.guard;
                record.frozeDuration = s.frozeDuration;
                root.AddComponent<PhysicsCheck>();
                root.AddComponent<platform::Animator>(Controller());
                root.AddComponent<SolidStone>();
                auto& e = root.AddComponent<E>();
                e.target = player;
                e.walkSpeed = 14.0f;
                e.runSpeed = 40.0f;
                e.hurtForce = 20.0f;
                e.evadeForce = 40.0f;
                e.appelForce = 30.0f;
                e.enemyAudio = &dodgeCue;
            },
            nullptr, "adept");
        E& e = *o.GetComponent<E>();
        enemy = &e;
        data = o.GetComponent<Data>();
        anim = o.GetComponent<platform::Animator>();
        body = o.GetComponent<platform::Body>();
        WireEnemyToRecord(e, *data);
        return e;
    }

    // A hit area of the player's, `dx` from the player, tagged `tag`, dealing `damage`.
    Attack& MakeHit(const std::string& tag, int damage, float dx = 0.0f) {
        return platform::testing::MakePlayerHit(*player, tag, damage, dx);
    }

    bool InState(NPCstate state) const { return enemy->currentState == enemy->StateOf(state); }
    std::string AnimState() const { return std::string(anim->GetCurrentState().name); }

    // A seed after which the game's stream draws `wanted` from Range(first, last + 1).
    static std::uint64_t SeedDrawing(int first, int last, int wanted) {
        for (std::uint64_t seed = 1; seed < 10000; ++seed) {
            platform::Random::Seed(seed);
            if (platform::Random::Range(first, last + 1) == wanted) return seed;
        }
        ADD_FAILURE() << "no seed draws " << wanted;
        return 0;
    }
};

}  // namespace adept_test
