#include "content/GuangZhiPrefab.h"

#include "bosses/GuangZhi.h"
#include "bosses/GuangZhi_SetData.h"
#include "bosses/GuangZhi_ToughLevel.h"
#include "content/CharacterAnimations.h"
#include "content/EnemyBody.h"
#include "content/FighterEffects.h"
#include "content/MotionEffects.h"
#include "content/PlayerPrefab.h"
#include "enemy/BossWiring.h"
#include "enemy/EnemyAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/SolidStone.h"
#include "shell/Channels.h"

namespace content {
namespace {

using platform::Object;

}  // namespace

GuangZhi& BuildGuangZhi(const GuangZhiOptions& options) {
    const GuangZhiTuning& t = options.tuning;
    const platform::ControllerLoadResult loaded = LoadEnemyAnimation(kGuangZhiAnimation, "广智");

    Object& root = platform::World::Current().Instantiate(
        [&](Object& o) {
            const EnemyBody fighter = BuildEnemyBody(o, EnemyBodyOf(t, options.position), loaded);
            // The weapon's trail, the blur of his fastest moves, the parry dim, the after-image of his
            // evades and dashes, and the smog of his spells and heavy landings.
            AddFighterEffects(o, *o.GetComponent<platform::FigureRenderer>(), fighter_looks::kGuangZhi,
                              "GuangZhi");
            Data& data = fighter.data;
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
            applier.upAtk = &EnemyHitArea(o, "upAtk", t.upAtk, false);
            applier.downAtk = &EnemyHitArea(o, "downAtk", t.downAtk, false);
            applier.heavyAtk = &EnemyHitArea(o, "heavyAtk", t.heavyAtk, true);
            applier.heavyAtkFinal = &EnemyHitArea(o, "heavyAtkFinal", t.heavyAtkFinal, true);
            applier.dashAtk = &EnemyHitArea(o, "dashAtk", t.dashAtk, false);
            applier.distanceAtk = &EnemyHitArea(o, "distanceAtk", t.distanceAtk, false);

            // The glint: a short flash on the blade as a wind-up peaks, so blows can be read.
            EnemyGlint(o, t.glintPosition, {platform::Color::Hex(0xFFB060), 14.0f, 1.6f});
        },
        nullptr, "GuangZhi");
    auto& boss = *root.GetComponent<GuangZhi>();
    WireBossToRecord(boss, *root.GetComponent<Data>());
    // Blade waves from the strongest sweeps; the talisman on the brow while frozen (above the head it
    // would sit under the skill-ball row).
    AddEnemyEffects(root, *root.GetComponent<Data>(),
                    {{14.0f, 16.0f},
                     {&blade_waves::kGuangZhiSweep, &blade_waves::kGuangZhiReach, nullptr},
                     29.0f * t.bossScale});
    return boss;
}

}  // namespace content
