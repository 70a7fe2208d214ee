#pragma once
// A headless battle corner for the player's tests: an arena floor under the game's gravity, the
// player built the way its prefab builds it (body, box collider, record, ground check, forces,
// damage multiplier, rock-solid look, animator, animation driver, character), the skill-ball queue
// wired to it, a stand-in opponent with a blow to hit the player with, stand-in sound cues, and the
// real input actions fed through virtual keys.
//
// The animator plays the controller named by the test's parameter: the small controller under
// tests/player/data, or the game's own assets/animation/player.json.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLoader.h"
#include "platform/animation/StateScriptRegistry.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "player/Attack.h"
#include "player/Character.h"
#include "player/CharacterAudio.h"
#include "player/Data.h"
#include "player/FashuSkill.h"
#include "player/ForceManager.h"
#include "player/HurtAnimation.h"
#include "player/PhysicsCheck.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerDamageMultiplier.h"
#include "player/PlayerStateScripts.h"
#include "player/SolidStone.h"
#include "queue/Spawner.h"
#include "shell/CountManager.h"
#include "shell/EventChannels.h"
#include "shell/PlayerInputControl.h"
#include "support/TestPaths.h"
#include "support/TestWorld.h"

namespace player_test {

constexpr int kGroundLayer = 6;
constexpr int kFighterLayer = 8;

// Records every cue the character asks for.
class CueRecorder : public platform::Component, public CharacterAudio {
  public:
    std::vector<std::string> cues;
    std::vector<std::pair<int, int>> attacks;
    void PlayJumpUpAudio() override { cues.push_back("jump"); }
    void PlayAppelAudio() override { cues.push_back("appel"); }
    void PlayDrinkAudio() override { cues.push_back("drink"); }
    void PlayHurtAudio() override { cues.push_back("hurt"); }
    void PlayPerfectDodgeAudio() override { cues.push_back("perfectDodge"); }
    void PlayDieAudio() override { cues.push_back("die"); }
    void PlayAttackAudio(int index, int ballCount) override { attacks.emplace_back(index, ballCount); }
    int Count(const std::string& cue) const {
        int n = 0;
        for (const auto& c : cues)
            n += c == cue ? 1 : 0;
        return n;
    }

  protected:
    void OnCreate() override { BecomeCueInstance(Life()); }
    void OnDestroy() override { ResignCueInstance(); }
};

// Records the values raised on the camera-zoom channel.
struct ZoomProbe {
    std::vector<bool> raised;
    void OnZoom(bool zoomIn) { raised.push_back(zoomIn); }
};

inline std::filesystem::path TestController() {
    return platform::testing::TestSourceDir("player") / "data" / "player_test.json";
}

inline std::filesystem::path GameController() {
    const char* assets = std::getenv("QITIAN_ASSETS");
    const std::filesystem::path dir =
        assets != nullptr ? std::filesystem::path(assets) : platform::testing::TestSourceDir("..") / "assets";
    return dir / "animation" / "player.json";
}

class PlayerTest : public platform::testing::WorldTest {
  protected:
    platform::PhysicsWorld* physics = nullptr;
    platform::InputSystem* input = nullptr;
    CountManager* counts = nullptr;
    CueRecorder* cues = nullptr;
    platform::Object* player = nullptr;
    platform::Object* enemy = nullptr;
    Character* character = nullptr;
    Data* data = nullptr;
    platform::Body* body = nullptr;
    platform::Animator* animator = nullptr;
    PhysicsCheck* check = nullptr;
    FashuSkill* fashu = nullptr;
    Spawner* queue = nullptr;
    BoolEventSO zoom;
    ZoomProbe zoomProbe;
    std::vector<std::pair<int, int>> readings;
    std::vector<std::pair<int, bool>> presses;
    bool registeredHurt_ = false;

    // Builds everything with the controller file at `controllerFile` (the test's own by default).
    void Build(const std::filesystem::path& controllerFile = TestController()) {
        input = &world.EmplaceSystem<platform::InputSystem>();
        physics = &world.EmplaceSystem<platform::PhysicsWorld>(platform::Vec2{0.0f, -180.0f});
        world.EmplaceSystem<platform::AnimationSystem>();
        // Leave the registry as found: other tests check what registering adds.
        registeredHurt_ = !platform::StateScriptRegistry::Contains(HurtAnimation::kScriptName);
        RegisterHurtAnimation();
        RegisterPlayerStateScripts();
        auto loaded = platform::LoadAnimatorController(controllerFile);
        ASSERT_TRUE(loaded.ok()) << (loaded.error ? loaded.error->ToString() : "");

        counts = &world.CreateObject("counts").AddComponent<CountManager>();
        cues = &world.CreateObject("cues").AddComponent<CueRecorder>();
        world.Instantiate(
            [](platform::Object& o) {
                o.layer = kGroundLayer;
                o.transform.localPosition = {0.0f, -5.0f};
                o.AddComponent<platform::BoxCollider>().size = {320.0f, 10.0f};
            },
            nullptr, "floor");
        enemy = &world.Instantiate(
            [](platform::Object& o) {
                o.tag = "Enemy";
                o.transform.localPosition = {60.0f, 0.0f};
                platform::Object& blow = o.CreateChild("blow");
                blow.AddComponent<Attack>();
            },
            nullptr, "enemy");
        fashu = &world.CreateObject("hud").AddComponent<FashuSkill>();
        BuildPlayer(loaded.controller);
        BuildQueue();
        zoom.OnEventRaised.AddListener(&zoomProbe, &ZoomProbe::OnZoom);
        Step();
        // Settle on the floor.
        ASSERT_TRUE(tw.StepUntil([&] { return check->isGround; }, 2000));
        character->GameBegin();
        Step();
    }

    void TearDown() override {
        if (registeredHurt_) platform::StateScriptRegistry::Unregister(HurtAnimation::kScriptName);
    }

    void BuildPlayer(std::shared_ptr<const platform::AnimatorController> controller) {
        player = &world.Instantiate(
            [&](platform::Object& root) {
                root.tag = "Player";
                root.layer = kFighterLayer;
                root.transform.localPosition = {0.0f, 0.5f};
                auto& rb = root.AddComponent<platform::Body>();
                rb.SetFixedRotation(true);
                auto& box = root.AddComponent<platform::BoxCollider>();
                box.size = {9.0f, 28.0f};
                box.offset = {0.0f, 14.0f};
                box.friction = 0.0f;
                auto& d = root.AddComponent<Data>();
                auto& pc = root.AddComponent<PhysicsCheck>();
                pc.groundLayer = platform::LayerBit(kGroundLayer);
                pc.checkRadius = 1.5f;
                auto& anim = root.AddComponent<platform::Animator>(std::move(controller));
                root.AddComponent<ForceManager>().targetPos = enemy;
                root.AddComponent<PlayerDamageMultiplier>();
                auto& stone = root.AddComponent<SolidStone>();
                root.AddComponent<PlayerAnimation>();
                auto& c = root.AddComponent<Character>();
                c.rb = &rb;
                c.physicsCheck = &pc;
                c.playerAnimation = root.GetComponent<PlayerAnimation>();
                c.data = &d;
                c.boxColl = &box;
                c.fashuSkill = fashu;
                c.target = enemy;
                c.walkSpeed = 10.0f;
                c.moveFrontSpeed = 20.0f;
                c.moveBackSpeed = 14.0f;
                c.runSpeed = 42.0f;
                c.jumpForce = 88.0f;
                c.evadeForce = 45.0f;
                c.healValue = 30.0f;
                c.afterJabDuration = 0.8f;
                c.CameraZoomEvent = &zoom;
                c.canNormalAttackCombo = true;  // as the prefab authors it
                c.reading.AddListener([this](int i, int n) { readings.emplace_back(i, n); });
                c.skillBall.AddListener([this](int k, bool parry) { presses.emplace_back(k, parry); });
                // The animation events the scene routes to the record and the rock-solid look.
                anim.AddEventHandler("TriggerParryTime", d,
                                     std::function<void()>([&d] { d.TriggerParryTime(); }));
                anim.AddEventHandler("StartChange", stone,
                                     std::function<void()>([&stone] { stone.StartChange(); }));
                d.OnTakeDamage.AddListener(&c, &Character::GetHurt);
                d.OnKnockOut.AddListener(&c, &Character::BeKnockOut);
                d.OnDie.AddListener(&c, &Character::PlayerDead);
                d.OnPerfectDodge.AddListener(&c, [&c](platform::Transform&) { c.PerfectDodge(); });
            },
            nullptr, "player");
        character = player->GetComponent<Character>();
        data = player->GetComponent<Data>();
        body = player->GetComponent<platform::Body>();
        animator = player->GetComponent<platform::Animator>();
        check = player->GetComponent<PhysicsCheck>();
    }

    void BuildQueue() {
        platform::Object& q = world.CreateObject("queue");
        platform::Object& spawnPoint = q.CreateChild("spawnPoint");
        queue = &q.AddComponent<Spawner>();
        queue->spawnPoint = &spawnPoint;
        queue->character = character;
        character->skillBall.AddListener(queue, &Spawner::Check);
        queue->returnEvent.AddListener(character, &Character::AttackManager);
    }

    // Puts balls of these kinds at the tail of the row.
    void Balls(std::initializer_list<const char*> tags) {
        for (const char* tag : tags) {
            platform::Object& ball = queue->object().CreateChild(tag);
            ball.tag = tag;
            queue->spawnedChildren.emplace_back(&ball);
        }
    }

    // A key of the keyboard pressed for one frame, then released for one.
    void Tap(const std::string& key) {
        Press(key);
        Release(key);
    }
    void Press(const std::string& key) {
        ASSERT_TRUE(input->Press("<Keyboard>/" + key));
        Step();
    }
    void Release(const std::string& key) {
        ASSERT_TRUE(input->Release("<Keyboard>/" + key));
        Step();
    }

    // The enemy's blow of `damage` lands on the player through its record.
    void HitPlayer(int damage) {
        Attack* blow = enemy->FindChild("blow")->GetComponent<Attack>();
        blow->Damage = damage;
        data->TakeDamage(*blow);
    }

    bool In(std::string_view state, int layer = 0) const {
        return animator->GetCurrentState(layer).IsName(state);
    }
    float Progress(int layer = 0) const { return animator->GetCurrentState(layer).WrappedTime(); }
    // The fraction `name` of `state` as the played controller file gives it: tests compare the
    // progress with these, so retuning the file moves the tests with it.
    float Timing(std::string_view state, std::string_view name, int layer = 0) const {
        const platform::AnimatorController& c = *animator->controller();
        const auto& states = c.layers.at(static_cast<std::size_t>(layer)).states;
        const int index = c.layers.at(static_cast<std::size_t>(layer)).FindState(state);
        if (index < 0) {
            ADD_FAILURE() << "no state \"" << state << "\" in layer " << layer;
            return 1.0f;
        }
        const platform::StateTiming* timing =
            platform::FindStateTiming(states[static_cast<std::size_t>(index)].timings, name);
        if (timing == nullptr) {
            ADD_FAILURE() << "state \"" << state << "\" has no timing \"" << name << "\"";
            return 1.0f;
        }
        return timing->fraction;
    }
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 2000) {
        return tw.StepUntil(condition, maxFrames);
    }
    bool Read(int index, int count) const {
        for (const auto& r : readings)
            if (r.first == index && r.second == count) return true;
        return false;
    }
};

// The flows run on both controllers: the test's own and the game's.
class PlayerFlowTest : public PlayerTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        const bool game = std::string(GetParam()) == "game";
        const std::filesystem::path file = game ? GameController() : TestController();
        // The game's controller is part of the game: without it these flows must fail, not pass by.
        ASSERT_TRUE(!game || std::filesystem::exists(file))
            << "the game's controller is missing: " << file.string();
        Build(file);
    }
};

}  // namespace player_test
