#include "content/TigerPioneerPrefab.h"

#include <array>
#include <functional>
#include <string_view>

#include "audio/TigerPioneerAudio.h"
#include "bosses/HXF_SetData.h"
#include "bosses/HXF_ToughLevel.h"
#include "bosses/TigerPioneer.h"
#include "content/CharacterAnimations.h"
#include "content/EnemyBody.h"
#include "content/FighterEffects.h"
#include "content/MotionEffects.h"
#include "content/PhysicsLayers.h"
#include "content/sound/SoundKit.h"
#include "enemy/BossWiring.h"
#include "enemy/EnemyAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleSystem.h"
#include "player/Attack.h"
#include "player/Data.h"
#include "player/SolidStone.h"
#include "player/TigerPioneerForceManager.h"
#include "shell/Channels.h"

namespace content {
namespace {

using platform::Object;

// The cues his animations call, by the name the animation file gives the event.
struct CueEvent {
    std::string_view name;
    void (TigerPioneerAudio::*cue)();
};
using T = TigerPioneerAudio;
constexpr std::array<CueEvent, 33> kCueEvents = {{
    {"PlayEvadeAudio1", &T::PlayEvadeAudio1},
    {"PlayEvadeAudio2", &T::PlayEvadeAudio2},
    {"PlayWaterSplashLightAudio1", &T::PlayWaterSplashLightAudio1},
    {"PlayWaterSplashLightAudio2", &T::PlayWaterSplashLightAudio2},
    {"PlayBodyFallAudio", &T::PlayBodyFallAudio},
    {"PlayWaterSplashBoomAudio1", &T::PlayWaterSplashBoomAudio1},
    {"PlayWaterSplashBoomAudio2", &T::PlayWaterSplashBoomAudio2},
    {"PlayXiazaPengzhuangAudio1", &T::PlayXiazaPengzhuangAudio1},
    {"PlayXiazaPengzhuangAudio2", &T::PlayXiazaPengzhuangAudio2},
    {"PlayHeavyPunchAudio1", &T::PlayHeavyPunchAudio1},
    {"PlayHeavyPunchAudio2", &T::PlayHeavyPunchAudio2},
    {"PlayHeavyPunchAudio3", &T::PlayHeavyPunchAudio3},
    {"PlaySwordBachuAudio", &T::PlaySwordBachuAudio},
    {"PlayBadaoDuanyezhanAudio1", &T::PlayBadaoDuanyezhanAudio1},
    {"PlayBadaoDuanyezhanAudio2", &T::PlayBadaoDuanyezhanAudio2},
    {"PlayBadaozhanHitAudio1", &T::PlayBadaozhanHitAudio1},
    {"PlayBadaozhanHitAudio2", &T::PlayBadaozhanHitAudio2},
    {"PlayLightAttackAudio1", &T::PlayLightAttackAudio1},
    {"PlayLightAttackAudio2", &T::PlayLightAttackAudio2},
    {"PlayLightAttackAudio3", &T::PlayLightAttackAudio3},
    {"PlayLightAttackAudio4", &T::PlayLightAttackAudio4},
    {"PlayLightAttackEndAudio1", &T::PlayLightAttackEndAudio1},
    {"PlayLightAttackEndAudio2", &T::PlayLightAttackEndAudio2},
    {"PlayHeavyAttackAudio1", &T::PlayHeavyAttackAudio1},
    {"PlayHeavyAttackAudio2", &T::PlayHeavyAttackAudio2},
    {"PlayHeavyAttackAudio3", &T::PlayHeavyAttackAudio3},
    {"PlayKickAudio1", &T::PlayKickAudio1},
    {"PlayKickAudio2", &T::PlayKickAudio2},
    {"PlayKickAudio3", &T::PlayKickAudio3},
    {"PlayHookPunchAudio", &T::PlayHookPunchAudio},
    {"PlayVoiceStraightPunchAudio", &T::PlayVoiceStraightPunchAudio},
    {"PlayDialogueMidHurtAudio", &T::PlayDialogueMidHurtAudio},
    {"PlayDialogueBattleLoseAudio", &T::PlayDialogueBattleLoseAudio},
}};

// A puff of ink at the height of his chest, thrown out and sinking, on its own seed so that it
// never moves the game's random numbers.
platform::ParticleSystem& InkBurst(const char* name, std::uint64_t seed) {
    Object& o = platform::World::Current().CreateObject(name);
    auto& ink = o.AddComponent<platform::ParticleSystem>();
    platform::ParticleSettings& s = ink.settings;
    s.maxParticles = 48;
    s.lifetimeMin = 0.35f;
    s.lifetimeMax = 0.7f;
    s.speedMin = 18.0f;
    s.speedMax = 46.0f;
    s.spreadDegrees = 360.0f;
    s.emitRadius = 5.0f;
    s.gravity = {0.0f, -30.0f};
    s.drag = 2.5f;
    s.startSize = 7.0f;
    s.endSize = 2.0f;
    s.startColor = platform::Color::Hex(0x0C0B0A, 0.9f);
    s.endColor = platform::Color::Hex(0x2C3A3A, 0.0f);
    s.seed = seed;
    ink.SetSeed(seed);
    ink.sortingOrder = 12;
    return ink;
}

}  // namespace

TigerPioneer& BuildTigerPioneer(const TigerPioneerOptions& options) {
    const TigerPioneerTuning& t = options.tuning;
    const platform::ControllerLoadResult loaded = LoadEnemyAnimation(kTigerPioneerAnimation, "虎先锋");

    platform::ParticleSystem& vanish = InkBurst("TigerInkVanish", 0x7167'e71e'0001ull);
    platform::ParticleSystem& appear = InkBurst("TigerInkAppear", 0x7167'e71e'0002ull);

    Object& root = platform::World::Current().Instantiate(
        [&](Object& o) {
            const EnemyBody fighter = BuildEnemyBody(o, EnemyBodyOf(t, options.position), loaded);
            // The weapon's trail, the blur of his fastest moves, the parry dim, the after-image of his
            // evades and dashes, and the smog of his spells and heavy landings.
            AddFighterEffects(o, *o.GetComponent<platform::FigureRenderer>(), fighter_looks::kTigerPioneer,
                              "TigerPioneer");
            Data& data = fighter.data;
            platform::Animator& animator = fighter.animator;
            auto& forces = o.AddComponent<TigerPioneerForceManager>();
            forces.targetPos = options.target;
            auto& stone = o.AddComponent<SolidStone>();
            animator.AddEventHandler("StartChange", stone,
                                     std::function<void()>([&stone] { stone.StartChange(); }));

            // His cues come before the boss, which takes them from its own object on creation.
            auto& audio = o.AddComponent<TigerPioneerAudio>();
            sound::WireTigerPioneerAudio(audio);
            for (const CueEvent& e : kCueEvents) {
                animator.AddEventHandler(e.name, audio,
                                         std::function<void()>([&audio, cue = e.cue] { (audio.*cue)(); }));
            }

            auto& boss = o.AddComponent<TigerPioneer>();
            boss.bossScale = t.bossScale;
            boss.walkSpeed = t.walkSpeed;
            boss.appelForce = t.appelForce;
            boss.target = options.target;
            boss.cameraShakeEvent = &channels::cameraShake.Get();
            auto& table = platform::Assets::Get<HXF_ToughLevel>("tiger");
            boss.hXF_ToughLevel = &table;
            o.AddComponent<EnemyAnimation>();

            // The difficulty applier runs on creation, after the record exists and before the
            // new-game channel fills health.
            auto& applier = o.AddComponent<HXF_SetData>();
            applier.hXF_ToughLevel = &table;
            applier.data = &data;
            applier.fallAttack1 = &EnemyHitArea(o, "fallAttack1", t.fallAttack1, true);
            applier.fallAttack2 = &EnemyHitArea(o, "fallAttack2", t.fallAttack2, true);
            applier.gouQuan = &EnemyHitArea(o, "gouQuan", t.gouQuan, false);
            applier.kick = &EnemyHitArea(o, "kick", t.kick, false);
            applier.baDaoZhan = &EnemyHitArea(o, "baDaoZhan", t.baDaoZhan, true);
            applier.duanYeZhan = &EnemyHitArea(o, "duanYeZhan", t.duanYeZhan, true);
            applier.zhongCai = &EnemyHitArea(o, "zhongCai", t.zhongCai, true);
            applier.zhiQuan = &EnemyHitArea(o, "zhiQuan", t.zhiQuan, true);
            applier.huXiao1 = &EnemyHitArea(o, "huXiao1", t.huXiao1, false);
            applier.huXiao2 = &EnemyHitArea(o, "huXiao2", t.huXiao2, false);
            applier.xiaPiZhan = &EnemyHitArea(o, "xiaPiZhan", t.xiaPiZhan, false);
            applier.shangLiaoZhan = &EnemyHitArea(o, "shangLiaoZhan", t.shangLiaoZhan, false);

            // The glint: a short amber flash on fist or blade as a wind-up peaks, so blows can be
            // read; each clip places it on the weapon it is about to use.
            EnemyGlint(o, t.glintPosition, {platform::Color::Hex(0xF2B44A), 14.0f, 1.6f});
        },
        nullptr, "TigerPioneer");
    auto& boss = *root.GetComponent<TigerPioneer>();
    WireBossToRecord(boss, *root.GetComponent<Data>());
    // Blade waves from the strongest sweeps; the talisman on the brow while frozen (above the head it
    // would sit under the skill-ball row).
    AddEnemyEffects(root, *root.GetComponent<Data>(),
                    {{14.0f, 15.0f},
                     {&blade_waves::kTigerDraw, &blade_waves::kTigerCleave, nullptr},
                     34.0f * t.bossScale});
    // The teleport is instant; the ink where he vanishes and where he lands makes it read.
    const platform::Ref<platform::ParticleSystem> bursts[2] = {&vanish, &appear};
    boss.onTransport.AddListener(&boss, [bursts](platform::Vec2 from, platform::Vec2 to) {
        const platform::Vec2 places[2] = {from, to};
        for (int i = 0; i < 2; ++i) {
            if (platform::ParticleSystem* ink = bursts[i].Get()) {
                ink->transform().SetPosition(places[i] + platform::Vec2{0.0f, 15.0f});
                ink->Emit(28);
            }
        }
    });
    return boss;
}

}  // namespace content
