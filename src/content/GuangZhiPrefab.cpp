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

// A hit area, off until a clip switches it on.
Attack& HitArea(Object& root, const char* name, const HitBox& hitBox, bool strong) {
    Object& area = root.CreateChild(name);
    area.layer = kAreaLayer;
    area.transform.localPosition = hitBox.center;
    auto& box = area.AddComponent<platform::BoxCollider>();
    box.size = hitBox.size;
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
            applier.upAtk = &HitArea(o, "upAtk", t.upAtk, false);
            applier.downAtk = &HitArea(o, "downAtk", t.downAtk, false);
            applier.heavyAtk = &HitArea(o, "heavyAtk", t.heavyAtk, true);
            applier.heavyAtkFinal = &HitArea(o, "heavyAtkFinal", t.heavyAtkFinal, true);
            applier.dashAtk = &HitArea(o, "dashAtk", t.dashAtk, false);
            applier.distanceAtk = &HitArea(o, "distanceAtk", t.distanceAtk, false);

            // The glint: a short flash on the blade as a wind-up peaks, so blows can be read.
            Object& glint = o.CreateChild("glint");
            glint.transform.localPosition = t.glintPosition;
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
