// What each skill technique of the real player deals: the fighter built by its prefab with the
// game's animation file, a slot key spending a group of balls from the row, and a training post in
// reach that records every blow. A technique of n balls strikes with its own hit area at the
// damage multiplier's strength (× 1, 2, 3, or 5 for four balls), so a four-ball technique lands
// the hardest blow of its kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/PhysicsLayers.h"
#include "content/PlayerPrefab.h"
#include "content/PlayerRig.h"
#include "content/PlayerTuning.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/core/Object.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Attack.h"
#include "player/Character.h"
#include "player/Data.h"
#include "player/PhysicsCheck.h"
#include "queue/Spawner.h"
#include "shell/Channels.h"
#include "shell/CountManager.h"
#include "support/TestWorld.h"

namespace {

namespace rig = content::player_rig;
using platform::Object;

struct Blow {
    std::string area;
    int damage;
};

enum class Stance { ground, perfectDodge, air };

struct Press {
    const char* kind;  // the balls' tag
    int balls;
    Stance stance;
    const char* state;  // the technique's animation state
    std::string_view area;
    int base;  // the area's base damage
    int multiplier;
};

const content::PlayerTuning kTuning{};

// Every group size of every kind, and the four-ball techniques out of a perfect dodge and in the air.
const Press kPresses[] = {
    {"slash", 1, Stance::ground, "slash1", rig::kHitSlash, kTuning.slashDamage, 1},
    {"slash", 2, Stance::ground, "slash2", rig::kHitSlash, kTuning.slashDamage, 2},
    {"slash", 3, Stance::ground, "slash3", rig::kHitSlash, kTuning.slashDamage, 3},
    {"slash", 4, Stance::ground, "slash5", rig::kHitSlash, kTuning.slashDamage, 5},
    {"stand", 1, Stance::ground, "stand1", rig::kHitStand, kTuning.standDamage, 1},
    {"stand", 2, Stance::ground, "stand2", rig::kHitStand, kTuning.standDamage, 2},
    {"stand", 3, Stance::ground, "stand3", rig::kHitStand, kTuning.standDamage, 3},
    {"stand", 4, Stance::ground, "stand4", rig::kHitStand, kTuning.standDamage, 5},
    {"stand", 4, Stance::perfectDodge, "instantStand", rig::kHitStand, kTuning.standDamage, 5},
    {"jab", 1, Stance::ground, "jab1", rig::kHitJab, kTuning.jabDamage, 1},
    {"jab", 2, Stance::ground, "jab2", rig::kHitJab, kTuning.jabDamage, 2},
    {"jab", 3, Stance::ground, "jab3", rig::kHitJab, kTuning.jabDamage, 3},
    {"jab", 4, Stance::ground, "jab4", rig::kHitJab, kTuning.jabDamage, 5},
    {"jab", 4, Stance::perfectDodge, "instantJab", rig::kHitJab, kTuning.jabDamage, 5},
    {"slash", 4, Stance::air, "slash4", rig::kHitDownAtk, kTuning.downAtkDamage, 5},
    {"jab", 4, Stance::air, "slash4", rig::kHitDownAtk, kTuning.downAtkDamage, 5},
};

void PrintTo(const Press& p, std::ostream* os) {
    *os << p.balls << " " << p.kind << " balls playing " << p.state;
}

std::string NameOf(const ::testing::TestParamInfo<Press>& info) {
    const char* stance = info.param.stance == Stance::ground         ? ""
                         : info.param.stance == Stance::perfectDodge ? "AfterPerfectDodge"
                                                                     : "InTheAir";
    return std::string(info.param.kind) + std::to_string(info.param.balls) + "Balls" + stance;
}

class PlayerTechniqueFixture : public platform::testing::WorldTest {
  protected:
    void SetUp() override {
        platform::ControllerLibrary::Shared().SetDirectory(AssetsDir() + "/animation");
        input = &world.EmplaceSystem<platform::InputSystem>();
        auto& physics = world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
        content::SetBattleLayers(physics);
        world.EmplaceSystem<platform::AnimationSystem>();

        world.BeginBuild();
        world.CreateObject("counts").AddComponent<CountManager>();
        world.Instantiate(
            [](Object& o) {
                o.layer = content::kGroundLayer;
                o.transform.localPosition = {0.0f, -5.0f};
                o.AddComponent<platform::BoxCollider>().size = {400.0f, 10.0f};
            },
            nullptr, "floor");
        content::PlayerPrefabOptions options;
        options.position = {0.0f, 0.0f};
        player = &content::BuildPlayer(options);
        post = &BuildPost();
        Object& row = world.CreateObject("row");
        Object& spawnPoint = row.CreateChild("spawnPoint");
        queue = &row.AddComponent<Spawner>();
        queue->spawnPoint = &spawnPoint;
        world.EndBuild();

        channels::cameraShake.Get().OnHeavyAttackEventRaised.AddListener(
            this, &PlayerTechniqueFixture::OnStrongShake);
        character = player->GetComponent<Character>();
        content::WirePlayer(*character, post, nullptr, queue);
        Step();
        ASSERT_TRUE(tw.StepUntil([&] { return player->GetComponent<PhysicsCheck>()->isGround; }, 2000));
        character->GameBegin();
        Step();
    }

    static std::string AssetsDir() {
        const char* env = std::getenv("QITIAN_ASSETS");
        return env ? std::string(env) : std::string("assets");
    }

    // A post as tall as a fighter, just inside the reach of every technique; it never falls and
    // is never invulnerable, so each window of a technique lands one blow on it.
    Object& BuildPost() {
        return world.Instantiate(
            [this](Object& o) {
                o.tag = "Enemy";
                o.layer = content::kFighterLayer;
                o.transform.localPosition = {16.0f, 0.0f};
                auto& body = o.AddComponent<platform::Body>();
                body.SetKinematic(true);
                auto& box = o.AddComponent<platform::BoxCollider>();
                box.size = {9.0f, 28.0f};
                box.offset = {0.0f, 14.0f};
                auto& record = o.AddComponent<Data>();
                record.maxHealth = record.currentHealth = 100000.0f;
                record.guard = record.currentGuard = 100000.0f;
                record.invulnerableDuration = 0.0f;
                record.lightInvulnerableDuration = 0.0f;
                auto keep = [this](platform::Transform& area) {
                    blows.push_back({area.object().name, area.object().GetComponent<Attack>()->Damage});
                };
                record.OnTakeDamage.AddListener(keep);
                record.OnTakeLightDamage.AddListener(keep);
            },
            nullptr, "post");
    }

    // `count` balls of `kind` at the head of the row, spent by slot key 1.
    void SpendGroup(const char* kind, int count) {
        for (int i = 0; i < count; ++i) {
            Object& ball = queue->object().CreateChild(kind);
            ball.tag = kind;
            queue->spawnedChildren.emplace_back(&ball);
        }
        ASSERT_TRUE(input->Press("<Keyboard>/1"));
        Step();
        ASSERT_TRUE(input->Release("<Keyboard>/1"));
    }

    platform::InputSystem* input = nullptr;
    Object* player = nullptr;
    Object* post = nullptr;
    Spawner* queue = nullptr;
    Character* character = nullptr;
    std::vector<Blow> blows;
    int strongShakes = 0;
    static void OnStrongShake(PlayerTechniqueFixture* self) { ++self->strongShakes; }
};

class PlayerTechniqueDamageTest : public PlayerTechniqueFixture,
                                  public ::testing::WithParamInterface<Press> {};

TEST_P(PlayerTechniqueDamageTest, EachBlowStrikesWithTheTechniquesOwnAreaAtTheMultipliedDamage) {
    const Press& p = GetParam();
    // The flags the evade's perfect dodge and the air down-kick leave behind.
    character->isPerfectDodge = p.stance == Stance::perfectDodge;
    character->onAir = p.stance == Stance::air;
    SpendGroup(p.kind, p.balls);
    auto* animator = player->GetComponent<platform::Animator>();
    ASSERT_TRUE(tw.StepUntil([&] { return animator->GetCurrentState(0).IsName(p.state); }, 50)) << p.state;
    // The whole technique, well inside the multiplier's three seconds.
    StepSeconds(1.6);

    ASSERT_FALSE(blows.empty()) << p.state << " lands nothing on a post in reach";
    for (const Blow& b : blows) {
        EXPECT_EQ(b.area, p.area) << p.state;
        EXPECT_EQ(b.damage, p.base * p.multiplier) << p.state << " with " << b.area;
    }
}

INSTANTIATE_TEST_SUITE_P(Techniques, PlayerTechniqueDamageTest, ::testing::ValuesIn(kPresses), NameOf);

class FourBallsAgainstThree : public PlayerTechniqueFixture,
                              public ::testing::WithParamInterface<const char*> {};

// Three balls and then four of the same kind, one after the other: every four-ball blow is
// heavier than every three-ball one, and heavy enough for a boss's heavy hurt; only the four-ball
// swing shakes the camera hard, once per blow.
TEST_P(FourBallsAgainstThree, EveryFourBallBlowOutstripsEveryThreeBallBlow) {
    const char* kind = GetParam();
    SpendGroup(kind, 3);
    ASSERT_TRUE(tw.StepUntil([&] { return !blows.empty(); }, 400));
    ASSERT_TRUE(tw.StepUntil([&] { return !character->isAttack && character->allowPress; }, 600));
    const std::vector<Blow> threeBalls = blows;
    EXPECT_EQ(strongShakes, 0) << kind;
    blows.clear();
    SpendGroup(kind, 4);
    StepSeconds(1.6);

    ASSERT_FALSE(blows.empty());
    int weakestFour = blows.front().damage, strongestThree = 0;
    for (const Blow& b : blows)
        weakestFour = std::min(weakestFour, b.damage);
    for (const Blow& b : threeBalls)
        strongestThree = std::max(strongestThree, b.damage);
    EXPECT_GT(weakestFour, strongestThree) << kind;
    EXPECT_GE(weakestFour, 30) << kind;
    EXPECT_EQ(strongShakes, static_cast<int>(blows.size())) << kind;
}

INSTANTIATE_TEST_SUITE_P(Kinds, FourBallsAgainstThree, ::testing::Values("slash", "stand", "jab"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
