#pragma once
// Shared set-up of the combat tests: a headless world with physics, the battle counters, fighters
// (a dynamic body with a solid 2 x 4 box and a Data, gravity off so they stay put), trigger areas
// as their children, and small stand-ins for the components later subsystems supply.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/IAlphaController.h"
#include "player/IBossController.h"
#include "player/ICharacter.h"
#include "player/IEnemyAudio.h"
#include "player/IPlayerAnimation.h"
#include "player/IPlayerAudio.h"
#include "shell/CountManager.h"
#include "support/TestWorld.h"

namespace combat_test {

class StubPlayerAudio : public IPlayerAudio {
  public:
    int knockOut = 0;
    int parry = 0;
    void PlayKnockOutAudio() override { ++knockOut; }
    void PlayParryAudio() override { ++parry; }

  protected:
    void OnCreate() override { BecomeInstance(); }
    void OnDestroy() override { ResignInstance(); }
};

class StubEnemyAudio : public IEnemyAudio {
  public:
    int knockOut = 0;
    int hurt = 0;
    void PlayKnockOutAudio() override { ++knockOut; }
    void PlayHurtAudio() override { ++hurt; }

  protected:
    void OnCreate() override { BecomeInstance(); }
    void OnDestroy() override { ResignInstance(); }
};

class StubCharacter : public ICharacter {
  public:
    int knockOuts = 0;
    void BeKnockOut() override { ++knockOuts; }
};

class StubBoss : public IBossController {
  public:
    int reKnockOuts = 0;
    void BeReKnockOut() override { ++reKnockOuts; }
};

class StubPlayerAnimation : public IPlayerAnimation {
  public:
    int downKicks = 0;
    void DownKick_2() override { ++downKicks; }
};

class StubAlpha : public IAlphaController {};

// Settings of a test fighter's record.
struct FighterStats {
    float health = 100.0f;
    float guard = 100.0f;
    float invulnerableDuration = 0.5f;
    float lightInvulnerableDuration = 0.2f;
    float frozeDuration = 2.0f;
    float parryTime = 1.0f;
};

class CombatTest : public platform::testing::WorldTest {
  protected:
    platform::PhysicsWorld& physics =
        world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
    CountManager* counts = nullptr;

    void SetUp() override {
        counts = &world.CreateObject("counts").AddComponent<CountManager>();
        Step();  // its first frame zeroes the counters
    }

    // Runs frames until `n` more physics ticks have happened.
    void Ticks(int n) {
        const auto target = platform::Time::physicsStepCount + n;
        ASSERT_TRUE(tw.StepUntil([&] { return platform::Time::physicsStepCount >= target; }, 100000));
    }

    // A fighter root tagged `tag` at `x`, its body box spanning x ± 1. `extra` adds components
    // before the Data is made (stand-ins it should find on creation).
    platform::Object& MakeFighter(const std::string& name, const std::string& tag, float x,
                                  FighterStats stats = {},
                                  const std::function<void(platform::Object&)>& extra = {}) {
        return world.Instantiate(
            [&](platform::Object& o) {
                o.tag = tag;
                o.transform.localPosition = {x, 0.0f};
                auto& body = o.AddComponent<platform::Body>();
                body.SetGravityScale(0.0f);
                body.SetFixedRotation(true);
                auto& box = o.AddComponent<platform::BoxCollider>();
                box.size = {2.0f, 4.0f};
                if (extra) extra(o);
                auto& data = o.AddComponent<Data>();
                data.maxHealth = data.currentHealth = stats.health;
                data.guard = data.currentGuard = stats.guard;
                data.invulnerableDuration = stats.invulnerableDuration;
                data.lightInvulnerableDuration = stats.lightInvulnerableDuration;
                data.frozeDuration = stats.frozeDuration;
                data.globelParryTime = stats.parryTime;
            },
            nullptr, name);
    }

    // A trigger box child of `owner`, `offset` from it, switched off until `active`. `extra`
    // adds the area's components.
    platform::Object& MakeArea(platform::Object& owner, const std::string& name, const std::string& tag,
                               platform::Vec2 offset, platform::Vec2 size, bool active,
                               const std::function<void(platform::Object&)>& extra = {}) {
        return world.Instantiate(
            [&](platform::Object& o) {
                o.tag = tag;
                o.transform.localPosition = offset;
                auto& box = o.AddComponent<platform::BoxCollider>();
                box.size = size;
                box.isTrigger = true;
                if (extra) extra(o);
                if (!active) o.SetActive(false);
            },
            &owner, name);
    }

    // A hit area reaching 3..6 units in front of its owner (a defender 6 units away is covered).
    platform::Object& MakeHitArea(platform::Object& owner, const std::string& tag, int damage,
                                  bool active = false) {
        return MakeArea(owner, "hit", tag, {4.5f, 0.0f}, {3.0f, 2.0f}, active,
                        [damage](platform::Object& o) { o.AddComponent<Attack>().Damage = damage; });
    }

    // A standalone static trigger area tagged `tag`.
    platform::Object& MakeStaticArea(const std::string& name, const std::string& tag, platform::Vec2 position,
                                     platform::Vec2 size) {
        platform::Object& o = world.CreateObject(name);
        o.tag = tag;
        o.transform.localPosition = position;
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        box.Refresh();
        return o;
    }

    // Switches `area` on and lets the physics report the overlap.
    void SwitchOn(platform::Object& area, int ticks = 2) {
        area.SetActive(true);
        Ticks(ticks);
    }
};

}  // namespace combat_test
