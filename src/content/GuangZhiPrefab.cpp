#include "content/GuangZhiPrefab.h"

#include "bosses/GuangZhi.h"
#include "bosses/GuangZhi_SetData.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "content/CharacterAnimations.h"
#include "content/PlayerPrefab.h"
#include "enemy/BossWiring.h"
#include "enemy/EnemyAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light2D.h"
#include "player/Attack.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/PhysicsCheck.h"
#include "player/SolidStone.h"
#include "player/StrongAttack.h"
#include "shell/Channels.h"

namespace content {
namespace {

using platform::Object;
using platform::Vec2;

// A hit area: a trigger box in front of the boss (x forward, y up from the feet), off until a clip
// switches it on.
Attack& HitArea(Object& root, const char* name, Vec2 center, Vec2 size, bool strong) {
    Object& area = root.CreateChild(name);
    area.layer = kAreaLayer;
    area.transform.localPosition = center;
    auto& box = area.AddComponent<platform::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    auto& attack = area.AddComponent<Attack>();
    if (strong) area.AddComponent<StrongAttack>().cameraShakeEvent = &channels::cameraShake.Get();
    area.SetActive(false);
    return attack;
}

}  // namespace

GuangZhi& BuildGuangZhi(const GuangZhiOptions& options) {
    const GuangZhiTuning& t = options.tuning;
    auto loaded = platform::ControllerLibrary::Shared().Load(kGuangZhiAnimation);
    if (!loaded)
        platform::Log::Warning("广智动画控制器加载失败: {}", loaded.error ? loaded.error->ToString() : "");

    Object& root = platform::World::Current().Instantiate(
        [&](Object& o) {
            o.tag = std::string(combat_tags::kEnemy);
            o.layer = kFighterLayer;
            o.transform.localPosition = options.position;
            o.transform.localScale = {-t.bossScale, t.bossScale};  // it enters facing the player

            auto& body = o.AddComponent<platform::Body>();
            body.SetFixedRotation(true);
            auto& box = o.AddComponent<platform::BoxCollider>();
            box.size = t.bodySize;
            box.offset = {0.0f, t.bodySize.y * 0.5f};
            box.friction = 0.0f;
            AddFeet(o, t.bodySize);

            auto& data = o.AddComponent<Data>();
            data.newGameEvent = &channels::newGame.Get();
            data.invulnerableDuration = t.invulnerableDuration;
            data.lightInvulnerableDuration = t.lightInvulnerableDuration;
            data.frozeDuration = t.frozeDuration;
            data.globelParryTime = t.globelParryTime;

            auto& check = o.AddComponent<PhysicsCheck>();
            check.groundLayer = platform::LayerBit(kGroundLayer);

            o.AddComponent<platform::Animator>(loaded.controller);
            o.AddComponent<platform::FigureRenderer>(loaded.controller ? loaded.controller->figure : nullptr)
                .sortingOrder = 10;
            auto& forces = o.AddComponent<ForceManager>();
            forces.targetPos = options.target;
            o.AddComponent<SolidStone>();

            auto& boss = o.AddComponent<GuangZhi>();
            boss.bossScale = t.bossScale;
            boss.walkSpeed = t.walkSpeed;
            boss.appelForce = t.appelForce;
            boss.target = options.target;
            boss.cameraShakeEvent = &channels::cameraShake.Get();
            o.AddComponent<EnemyAnimation>();

            // The difficulty applier runs on creation, after the record exists and before the
            // new-game channel fills health.
            auto& applier = o.AddComponent<GuangZhi_SetData>();
            applier.guangZhi_ToughLevel = &platform::Assets::Get<GuangZhi_ToughLevel>("guangzhi");
            applier.data = &data;
            applier.upAtk = &HitArea(o, "upAtk", {17, 24}, {24, 26}, false);
            applier.downAtk = &HitArea(o, "downAtk", {19, 5}, {28, 12}, false);
            applier.heavyAtk = &HitArea(o, "heavyAtk", {20, 14}, {30, 30}, true);
            applier.heavyAtkFinal = &HitArea(o, "heavyAtkFinal", {24, 11}, {38, 24}, true);
            applier.dashAtk = &HitArea(o, "dashAtk", {16, 14}, {28, 22}, false);
            applier.distanceAtk = &HitArea(o, "distanceAtk", {12, 14}, {14, 14}, false);

            // The glint: a short flash on the blade as a wind-up peaks, so blows can be read.
            Object& glint = o.CreateChild("glint");
            glint.transform.localPosition = {14, 27};
            auto& light = glint.AddComponent<platform::Light2D>();
            light.lightColor = platform::Color::Hex(0xFFB060);
            light.radius = 14.0f;
            light.intensity = 1.6f;
            glint.SetActive(false);
        },
        nullptr, "GuangZhi");
    auto& boss = *root.GetComponent<GuangZhi>();
    WireBossToRecord(boss, *root.GetComponent<Data>());
    return boss;
}

}  // namespace content
