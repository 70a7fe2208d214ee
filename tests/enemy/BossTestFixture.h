#pragma once
// Shared set-up of the boss tests: a headless world with physics and animation, the boss state
// scripts registered, a wall far to the left (what the boss's look to the left finds), a player
// object, and a boss built like the scenes build it (body, box, record, animator, force manager,
// rock-solid look, probes, the boss controller, EnemyAnimation), its record wired to it.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "enemy/BossController.h"
#include "enemy/BossStateScripts.h"
#include "enemy/BossWiring.h"
#include "enemy/EnemyAnimation.h"
#include "enemy/IBossVoice.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/IEnemyAudio.h"
#include "player/PhysicsCheck.h"
#include "player/SolidStone.h"
#include "support/PlayerHit.h"
#include "support/TestWorld.h"

namespace boss_test {

// The enemy cues: counts the boss's be-hit voices.
class StubEnemyAudio : public IEnemyAudio, public IBossVoice {
  public:
    int beHit = 0;
    void PlayKnockOutAudio() override {}
    void PlayHurtAudio() override {}
    void PlayBeHitVoice() override { ++beHit; }

  protected:
    void OnCreate() override { BecomeInstance(); }
    void OnDestroy() override { ResignInstance(); }
};

// A controller file beside the tests: tests/<folder>/data/<file>.
inline std::shared_ptr<const platform::AnimatorController> LoadTestController(
    const std::filesystem::path& dir, const std::string& file) {
    auto loaded = platform::LoadAnimatorController(dir / "data" / file);
    EXPECT_TRUE(loaded.ok()) << (loaded.error ? loaded.error->ToString() : std::string());
    return loaded.controller;
}

struct BossSettings {
    float x = 0.0f;
    float health = 1000.0f;
    float guard = 100.0f;
    float bossScale = 1.0f;
    float walkSpeed = 20.0f;
    float frozeDuration = 1.0f;
};

class BossTest : public platform::testing::WorldTest {
  protected:
    platform::PhysicsWorld& physics =
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
    platform::AnimationSystem& animation = world.EmplaceSystem<platform::AnimationSystem>();
    StubEnemyAudio* audio = nullptr;
    platform::Object* player = nullptr;
    platform::Object* wall = nullptr;
    BossController* boss = nullptr;
    Data* data = nullptr;
    platform::Animator* anim = nullptr;
    ForceManager* forces = nullptr;

    void SetUp() override {
        RegisterBossStateScripts();
        audio = &world.CreateObject("audio").AddComponent<StubEnemyAudio>();
        wall = &world.CreateObject("wall");
        wall->transform.localPosition = {-300.0f, 0.0f};
        auto& box = wall->AddComponent<platform::BoxCollider>();
        box.size = {4.0f, 400.0f};
        box.Refresh();
        player = &world.CreateObject("player");
        player->tag = "Player";
    }

    void PlacePlayer(float x) { player->transform.localPosition = {x, 0.0f}; }

    // Builds the boss of class B from a controller; `extra` adds components before the boss.
    template <class B>
    B& MakeBoss(std::shared_ptr<const platform::AnimatorController> controller, BossSettings s = {},
                const std::function<void(platform::Object&)>& extra = {}) {
        platform::Object& o = world.Instantiate(
            [&](platform::Object& root) {
                root.tag = "Enemy";
                root.transform.localPosition = {s.x, 0.0f};
                auto& body = root.AddComponent<platform::Body>();
                body.SetGravityScale(0.0f);
                body.SetFixedRotation(true);
                root.AddComponent<platform::BoxCollider>().size = {8.0f, 30.0f};
                auto& record = root.AddComponent<Data>();
                record.maxHealth = record.currentHealth = s.health;
                record.guard = record.currentGuard = s.guard;
                record.frozeDuration = s.frozeDuration;
                root.AddComponent<platform::Animator>(std::move(controller));
                root.AddComponent<ForceManager>();
                root.AddComponent<SolidStone>();
                root.AddComponent<PhysicsCheck>();
                if (extra) extra(root);
                auto& b = root.AddComponent<B>();
                b.bossScale = s.bossScale;
                b.walkSpeed = s.walkSpeed;
                b.target = player;
                root.AddComponent<EnemyAnimation>();
            },
            nullptr, "boss");
        B& b = *o.GetComponent<B>();
        boss = &b;
        data = o.GetComponent<Data>();
        anim = o.GetComponent<platform::Animator>();
        forces = o.GetComponent<ForceManager>();
        forces->targetPos = player;
        WireBossToRecord(b, *data);
        return b;
    }

    // A hit area of the player's, `dx` from the player, tagged `tag`, dealing `damage`.
    Attack& MakeHit(const std::string& tag, int damage, float dx = 0.0f) {
        return platform::testing::MakePlayerHit(*player, tag, damage, dx);
    }

    bool InState(BossState state) const { return boss->currentState == boss->StateOf(state); }
    std::string AnimState() const { return std::string(anim->GetCurrentState().name); }
};

}  // namespace boss_test
