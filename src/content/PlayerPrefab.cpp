#include "content/PlayerPrefab.h"

#include <string>
#include <string_view>

#include "content/FighterEffects.h"
#include "content/MotionEffects.h"
#include "content/PlayerRig.h"
#include "effects/EffectManager.h"
#include "effects/MultiAttack.h"
#include "effects/MultiAttack2.h"
#include "effects/AvatarSmog.h"
#include "effects/ShadowEffect.h"
#include "effects/SpriteBlurController.h"
#include "effects/WeaponShadow.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ControllerLibrary.h"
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
#include "player/DownKick.h"
#include "player/FashuSkill.h"
#include "player/ForceManager.h"
#include "player/HurtAnimation.h"
#include "player/Parry.h"
#include "player/PerfectDodge.h"
#include "player/PhysicsCheck.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerDamageMultiplier.h"
#include "player/PlayerStateScripts.h"
#include "player/SolidStone.h"
#include "player/Spell.h"
#include "player/StrongAttack.h"
#include "player/WeaponEffectController.h"
#include "queue/Spawner.h"
#include "shell/Channels.h"

namespace content {
namespace {

namespace rig = player_rig;
using platform::Object;
using platform::Vec2;

// The clips call the character's and the weapon glow's handlers by the rig's names.
static_assert(rig::kDodgeForce == character_events::kDodgeForce);
static_assert(rig::kNormalAttackCombo == character_events::kNormalAttackCombo);
static_assert(rig::kFirstCombo == character_events::kFirstCombo);
static_assert(rig::kNextCombo == character_events::kNextCombo);
static_assert(rig::kClearAttack == character_events::kClearAttack);
static_assert(rig::kDestroyAfterAnimation == character_events::kDestroyAfterAnimation);
static_assert(rig::kEnableBoxColl == character_events::kEnableBoxColl);
static_assert(rig::kQuickCharge == WeaponEffectController::kQuickChargeEvent);
static_assert(rig::kEndCharge == WeaponEffectController::kEndChargeEvent);
static_assert(rig::kProduceBladeQi == EffectManager::kProduceBladeQiEvent);
static_assert(rig::kStartTrail == WeaponShadow::kStartTrailEvent);
static_assert(rig::kStopTrail == WeaponShadow::kStopTrailEvent);
static_assert(rig::kTriggerBlur == SpriteBlurController::kTriggerBlurEvent);
static_assert(rig::kSetUpAvatarSmog == AvatarSmog::kSetUpEvent);
static_assert(rig::kDrinkLayer == 4);

// Where the effects sit on the fighter (x forward, y up from the feet): the blade waves leave at
// staff height just ahead, the broad glow sits at the chest, the faint one at the hands, and the
// parry tip where the parry stance holds the staff's end.
constexpr Vec2 kBladePoint{10.0f, 15.0f};
constexpr Vec2 kAuraPoint{0.0f, 14.0f};
constexpr Vec2 kStaffGlowPoint{5.0f, 16.0f};
constexpr Vec2 kParryTipPoint{9.0f, 25.0f};

// The object at a slash-separated path under `root`, made (inactive at the leaf, as the clips
// switch it on) when absent. Grouping objects carry the root's tag, since a hit area tells whose
// it is by the tag of its parent.
Object& ChildAt(Object& root, std::string_view path) {
    Object* at = &root;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Object* next = at->FindChild(name);
        if (next == nullptr) {
            next = &at->CreateChild(std::string(name));
            next->tag = root.tag;
            next->layer = kAreaLayer;
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return *at;
}

// A trigger area at `path`, switched off until a clip switches it on.
Object& Area(Object& root, std::string_view path, std::string_view tag, Vec2 offset, Vec2 size) {
    Object& area = ChildAt(root, path);
    area.tag = std::string(tag);
    auto& box = area.AddComponent<platform::BoxCollider>();
    box.isTrigger = true;
    box.offset = offset;
    box.size = size;
    area.SetActive(false);
    return area;
}

Attack& HitArea(Object& root, std::string_view path, std::string_view tag, Vec2 offset, Vec2 size,
                int damage) {
    Object& area = Area(root, path, tag, offset, size);
    auto& attack = area.AddComponent<Attack>();
    attack.Damage = damage;
    return attack;
}

void BuildAreas(Object& root, const PlayerTuning& t, PlayerDamageMultiplier& multiplier) {
    namespace tags = combat_tags;
    HitArea(root, rig::kHitLight, tags::kLightAttack, t.hitOffset, t.hitSize, t.lightDamage);
    HitArea(root, rig::kHitFlourish, tags::kFlourish, t.hitOffset, t.hitSize, t.flourishDamage);
    multiplier.normalSlashAttack =
        &HitArea(root, rig::kHitSlash, "Untagged", t.hitOffset, t.hitSize, t.slashDamage);
    multiplier.standAttack =
        &HitArea(root, rig::kHitStand, "Untagged", t.hitOffset, t.hitSize, t.standDamage);
    multiplier.jabAttack = &HitArea(root, rig::kHitJab, "Untagged", t.hitOffset, t.hitSize, t.jabDamage);
    multiplier.downATK =
        &HitArea(root, rig::kHitDownAtk, "Untagged", t.hitOffset, t.hitSize, t.downAtkDamage);

    // The four-ball swings strike with the areas above; this only shakes the camera as they open.
    Object& strongSwing = ChildAt(root, rig::kStrongSwing);
    strongSwing.AddComponent<StrongAttack>().cameraShakeEvent = &channels::cameraShake.Get();
    strongSwing.SetActive(false);

    Attack& kick =
        HitArea(root, rig::kHitDownKick, tags::kDownKick, t.downKickOffset, t.downKickSize, t.downKickDamage);
    kick.object().AddComponent<DownKick>();

    Area(root, rig::kParry, tags::kParry, t.parryOffset, t.parrySize).AddComponent<Parry>();
    Area(root, rig::kPerfectDodge, "Untagged", {0.0f, t.bodySize.y * 0.5f}, t.perfectDodgeSize)
        .AddComponent<PerfectDodge>();
    Area(root, rig::kSpellDing, tags::kDing, t.dingOffset, t.dingSize).AddComponent<Spell>();
    Area(root, rig::kSpellSolidStone, tags::kSolidStone, {0.0f, t.bodySize.y * 0.5f}, t.solidStoneSize)
        .AddComponent<Spell>();
}

}  // namespace

platform::Object& BuildPlayer(const PlayerPrefabOptions& options) {
    RegisterHurtAnimation();
    RegisterPlayerStateScripts();
    const PlayerTuning& t = options.tuning;
    auto loaded = platform::ControllerLibrary::Shared().Load(options.controller);
    if (!loaded) {
        platform::Log::Warning("玩家动画控制器加载失败: {}", loaded.error ? loaded.error->ToString() : "");
    }

    return platform::World::Current().Instantiate(
        [&](Object& root) {
            root.tag = std::string(combat_tags::kPlayer);
            root.layer = options.layer;
            root.transform.localPosition = options.position;

            auto& body = root.AddComponent<platform::Body>();
            body.SetMass(t.mass);
            body.SetFixedRotation(true);
            auto& box = root.AddComponent<platform::BoxCollider>();
            box.size = t.bodySize;
            box.offset = {0.0f, t.bodySize.y * 0.5f};
            box.friction = 0.0f;
            AddFeet(root, t.bodySize);

            auto& data = root.AddComponent<Data>();
            data.newGameEvent = &channels::newGame.Get();
            data.maxHealth = data.currentHealth = t.maxHealth;
            data.guard = data.currentGuard = t.guard;
            data.invulnerableDuration = t.invulnerableDuration;
            data.lightInvulnerableDuration = t.lightInvulnerableDuration;
            data.frozeDuration = t.frozeDuration;
            data.globelParryTime = t.globelParryTime;

            auto& check = root.AddComponent<PhysicsCheck>();
            check.groundLayer = options.groundMask;
            check.checkRadius = t.checkRadius;
            check.bottomOffset = t.bottomOffset;
            check.leftOffset = t.leftOffset;
            check.rightOffset = t.rightOffset;

            auto& animator = root.AddComponent<platform::Animator>(loaded.controller);
            auto& figure = root.AddComponent<platform::FigureRenderer>(
                loaded.controller ? loaded.controller->figure : nullptr);
            root.AddComponent<ForceManager>();
            auto& multiplier = root.AddComponent<PlayerDamageMultiplier>();
            root.AddComponent<SolidStone>();
            root.AddComponent<PlayerAnimation>();

            auto& character = root.AddComponent<Character>();
            character.rb = &body;
            character.physicsCheck = &check;
            character.playerAnimation = root.GetComponent<PlayerAnimation>();
            character.data = &data;
            character.boxColl = &box;
            character.walkSpeed = t.walkSpeed;
            character.moveFrontSpeed = t.moveFrontSpeed;
            character.moveBackSpeed = t.moveBackSpeed;
            character.runSpeed = t.runSpeed;
            character.healValue = t.healValue;
            character.jumpForce = t.jumpForce;
            character.evadeForce = t.evadeForce;
            character.appelForce = t.appelForce;
            character.hurtForce = t.hurtForce;
            character.afterJabDuration = t.afterJabDuration;
            character.CameraZoomEvent = &channels::cameraZoom.Get();
            // The scene opens the normal chain: the first blow is accepted from the start.
            character.canNormalAttackCombo = true;

            BuildAreas(root, t, multiplier);

            // Blade waves from the four-ball techniques; the glows brighten with the balls each
            // announced technique spent; the parry tip shines while the parry window is open.
            AddBladeLauncher(
                root, kBladePoint,
                {&blade_waves::kPlayerSlash, &blade_waves::kPlayerStand, &blade_waves::kPlayerJab});
            auto& aura = AddAttackAura(root, kAuraPoint, effect_lights::kPlayerAura);
            auto& staffGlow = AddAttackGlint(root, kStaffGlowPoint, effect_lights::kPlayerStaffGlow);
            character.reading.AddListener(&aura, &MultiAttack::SetupLight);
            character.reading.AddListener(&staffGlow, &MultiAttack2::SetupLight);
            AddParryTip(root, data, kParryTipPoint);

            // The staff glows through its own renderer when the figure art gives it one, else
            // through the figure's.
            Object& staff = ChildAt(root, rig::kStaff);
            auto& glow = root.AddComponent<WeaponEffectController>();
            auto* staffRenderer = staff.GetComponent<platform::Renderer>();
            glow.weaponSprite = staffRenderer != nullptr ? staffRenderer : &figure;

            // The staff's trail, the blur of the fastest moves, the parry dim, the smog of a spell
            // and the after-image a perfect dodge leaves where the player stood.
            const FighterEffects effects = AddFighterEffects(root, figure, fighter_looks::kPlayer, "Player");
            data.OnPerfectDodge.AddListener(&effects.afterImage, &ShadowEffect::SetUp);

            // Animation events handled by the record and the rock-solid look.
            animator.AddEventHandler(rig::kTriggerParryTime, data,
                                     std::function<void()>([&data] { data.TriggerParryTime(); }));
            auto* stone = root.GetComponent<SolidStone>();
            animator.AddEventHandler(rig::kStartChange, *stone,
                                     std::function<void()>([stone] { stone->StartChange(); }));

            // The record's events reach the character.
            data.OnTakeDamage.AddListener(&character, &Character::GetHurt);
            data.OnKnockOut.AddListener(&character, &Character::BeKnockOut);
            data.OnDie.AddListener(&character, &Character::PlayerDead);
            data.OnPerfectDodge.AddListener(&character,
                                            [&character](platform::Transform&) { character.PerfectDodge(); });
        },
        nullptr, "Player");
}

void WirePlayer(Character& character, platform::Object* opponent, FashuSkill* fashuSkill, Spawner* queue) {
    character.target = opponent;
    if (auto* forces = character.GetComponent<ForceManager>()) forces->targetPos = opponent;
    character.fashuSkill = fashuSkill;
    if (queue != nullptr) {
        queue->character = &character;
        character.skillBall.AddListener(queue, &Spawner::Check);
        queue->returnEvent.AddListener(&character, &Character::AttackManager);
    }
}

}  // namespace content
