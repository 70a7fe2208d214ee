#include "content/TarosPrefab.h"

#include <functional>
#include <string>
#include <string_view>

#include "audio/EnemyAudio.h"
#include "content/CharacterAnimations.h"
#include "content/EnemyBody.h"
#include "content/FighterEffects.h"
#include "content/MotionEffects.h"
#include "content/PhysicsLayers.h"
#include "content/sound/SoundKit.h"
#include "effects/MultiAttack.h"
#include "enemy/EnemyFlagScripts.h"
#include "enemy/EnemyWiring.h"
#include "enemy/Taros2.h"
#include "platform/animation/Animator.h"
#include "platform/animation/FigureRenderer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "player/Attack.h"
#include "player/Character.h"
#include "player/CombatTags.h"
#include "player/Data.h"
#include "player/PhysicsCheck.h"
#include "player/SolidStone.h"
#include "player/Spell.h"
#include "player/StrongAttack.h"
#include "shell/Channels.h"

namespace content {
namespace {

using platform::Object;
using platform::Vec2;

// The adept's cues: a temple monk's voice (GuangZhi's) and the staff on flesh. (The set's spell
// clip is one no cue of the generic enemy plays.)
constexpr const sound::BossSoundSet& kTarosSounds = sound::kGuangZhiSounds;

// The adept's effects: waves from its two heavy swings, a jade glow as each attack starts, the
// talisman on its brow when frozen.
const EnemyEffectsLook kAdeptEffects{
    {10.0f, 15.0f}, {&blade_waves::kAdeptSlash, &blade_waves::kAdeptStand, nullptr}, 25.0f};
constexpr Vec2 kAdeptAuraPoint{0.0f, 14.0f};

// A trigger area under `parent`, switched off until a clip switches it on.
Object& Area(Object& parent, std::string_view name, Vec2 offset, Vec2 size) {
    Object& area = parent.CreateChild(std::string(name));
    area.layer = kAreaLayer;
    auto& box = area.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.offset = offset;
    box.size = size;
    area.SetActive(false);
    return area;
}

void HitArea(Object& root, std::string_view name, const TarosTuning& t, int damage) {
    Area(root, name, t.hitOffset, t.hitSize).AddComponent<Attack>().Damage = damage;
}

}  // namespace

Taros2& BuildTaros(const TarosOptions& options) {
    RegisterEnemyFlagScripts();
    const TarosTuning& t = options.tuning;
    const platform::ControllerLoadResult loaded = LoadEnemyAnimation(kTarosAnimation, "陪练武僧");

    Object& root = platform::World::Current().Instantiate(
        [&](Object& o) {
            const EnemyBody fighter = BuildEnemyBody(o, EnemyBodyOf(t, options.position, 1.0f), loaded);
            // The weapon's trail, the blur of its fastest moves, the parry dim, the after-image of its
            // evades and dashes, and the smog of its spells and heavy landings.
            AddFighterEffects(o, *o.GetComponent<platform::FigureRenderer>(), fighter_looks::kTaros, "Taros");
            Data& data = fighter.data;
            data.maxHealth = data.currentHealth = t.maxHealth;
            data.guard = data.currentGuard = t.guard;
            platform::Animator& animator = fighter.animator;
            fighter.check.leftOffset = {-t.bodySize.x * 0.5f - 0.5f, t.bodySize.y * 0.5f};
            fighter.check.rightOffset = {t.bodySize.x * 0.5f + 0.5f, t.bodySize.y * 0.5f};
            auto& stone = o.AddComponent<SolidStone>();
            animator.AddEventHandler("StartChange", stone,
                                     std::function<void()>([&stone] { stone.StartChange(); }));

            // The cues come before the enemy, which is handed them below.
            auto& audio = o.AddComponent<EnemyAudio>();
            sound::WireEnemyAudio(audio, kTarosSounds);

            auto& adept = o.AddComponent<Taros2>();
            adept.target = options.target;
            adept.player = options.player;
            adept.walkSpeed = t.walkSpeed;
            adept.runSpeed = t.runSpeed;
            adept.hurtForce = t.hurtForce;
            adept.evadeForce = t.evadeForce;
            adept.appelForce = t.appelForce;
            adept.attackCollOffset = t.leaningOffset;
            adept.trainingMode = options.trainingMode;
            adept.enemyAudio = &audio;
            adept.cameraShakeEvent = &channels::cameraShake.Get();

            HitArea(o, "hit_slash", t, t.slashDamage);
            HitArea(o, "hit_stand", t, t.standDamage);
            HitArea(o, "hit_jab", t, t.jabDamage);
            HitArea(o, "hit_light", t, t.sweepDamage);
            Object& strongSwing = o.CreateChild("strongSwing");
            strongSwing.AddComponent<StrongAttack>().cameraShakeEvent = &channels::cameraShake.Get();
            strongSwing.SetActive(false);
            // The glint: a pale flash on the staff as each blow begins, the cue to parry or dodge.
            EnemyGlint(o, t.glintPosition, {platform::Color::Hex(0xE8E0C8), 12.0f, 1.4f});
            // The rock-solid area answers blows as the enemy's own (the parent's tag tells it so).
            Object& spell = o.CreateChild("spell");
            spell.tag = o.tag;
            spell.layer = kAreaLayer;
            Object& rock = Area(spell, "solidStone", {0.0f, t.bodySize.y * 0.5f}, t.solidStoneSize);
            rock.tag = std::string(combat_tags::kSolidStone);
            rock.AddComponent<Spell>();
        },
        nullptr, "Taros");
    auto& adept = *root.GetComponent<Taros2>();
    WireEnemyToRecord(adept, *root.GetComponent<Data>());
    AddEnemyEffects(root, *root.GetComponent<Data>(), kAdeptEffects);
    auto& aura = AddAttackAura(root, kAdeptAuraPoint, effect_lights::kAdeptAura);
    adept.multiAttackEffect.AddListener(&aura, &MultiAttack::SetupLight);
    return adept;
}

}  // namespace content
