#pragma once
// The names the player's prefab, its components and its animation file (assets/animation/
// player.json) share: the child objects the clips switch on and off, and the animation events the
// clips call. A clip track names a child by its path from the player's root object; an event names
// a handler that a component of the player registers on the player's animator.

#include <array>
#include <string_view>

namespace content::player_rig {

// ---- Child objects (track paths, slash-separated from the player's root) ------------------
// Hit areas, one per technique family. The tag each carries is given beside it; an area with no
// tag listed is an ordinary hit of a skill technique (it wears the guard down). The four skill
// areas are the ones the damage multiplier scales, so every technique of one to four balls strikes
// with its own kind's area: its blows grow with the balls spent, a four-ball blow the heaviest.
inline constexpr std::string_view kHitLight = "hit_light";        // "lightAttack": the normal chain
inline constexpr std::string_view kHitFlourish = "hit_flourish";  // "flourish": the flourish sweeps
inline constexpr std::string_view kHitSlash =
    "hit_slash";  // slash 1-4 balls, slash guards (normalSlashAttack)
inline constexpr std::string_view kHitStand =
    "hit_stand";  // stand 1-4 balls and its instant form, stand guards (standAttack)
inline constexpr std::string_view kHitJab =
    "hit_jab";  // jab 1-4 balls and its instant form, jab guard (jabAttack)
inline constexpr std::string_view kHitDownAtk =
    "hit_downATK";  // the air skill attacks, four-ball ones included (downATK)
inline constexpr std::string_view kHitDownKick = "hit_downKick";  // "downKick": the air down-kick

// The strong camera shake of a four-ball swing (StrongAttack): no hit of its own, it opens with
// the technique's blow, so the heavy swing still shakes the camera whether or not it lands.
inline constexpr std::string_view kStrongSwing = "strongSwing";

// The parry area (tag "parry"), switched on by the flourish clips.
inline constexpr std::string_view kParry = "parry";
// The perfect-dodge area, switched on in the early window of the evades and the appel.
inline constexpr std::string_view kPerfectDodge = "perfectDodge";
// The spell areas: immobilize in front of the player (tag "ding") and the rock-solid shell around
// it (tag "solidStone").
inline constexpr std::string_view kSpellDing = "spell/ding";
inline constexpr std::string_view kSpellSolidStone = "spell/solidStone";
// The staff's own renderer, which the weapon glow (WeaponEffectController) lights.
inline constexpr std::string_view kStaff = "staff";

inline constexpr std::array<std::string_view, 7> kHitAreas{kHitLight, kHitFlourish, kHitSlash,   kHitStand,
                                                           kHitJab,   kHitDownAtk,  kHitDownKick};
// The areas the damage multiplier scales.
inline constexpr std::array<std::string_view, 4> kMultipliedAreas{kHitSlash, kHitStand, kHitJab, kHitDownAtk};
// Every path a clip of the player may switch on.
inline constexpr std::array<std::string_view, 12> kActivatedPaths{
    kHitLight,    kHitFlourish, kHitSlash, kHitStand,     kHitJab,    kHitDownAtk,
    kHitDownKick, kStrongSwing, kParry,    kPerfectDodge, kSpellDing, kSpellSolidStone};

// ---- Layers ------------------------------------------------------------------------------
// The drink states live on this layer of the controller (the drink script cross-fades there),
// so that the legs can walk while the arms drink.
inline constexpr int kDrinkLayer = 4;

// ---- Animation events (no argument unless written) ----------------------------------------
// Character
inline constexpr std::string_view kDodgeForce = "DodgeForce";  // evades: the push
inline constexpr std::string_view kNormalAttackCombo =
    "NormalAttackCombo";                                         // opens the next blow and the skill keys
inline constexpr std::string_view kFirstCombo = "FirstCombo";    // canCombo during the flourish / first blows
inline constexpr std::string_view kNextCombo = "NextCombo";      // canCombo in a first guard technique
inline constexpr std::string_view kClearAttack = "ClearAttack";  // drops every attack flag
inline constexpr std::string_view kDestroyAfterAnimation = "DestroyAfterAnimation";  // end of "death"
// Character: the body collider `boxColl` back on (end of "jabGuard2", which passes through).
inline constexpr std::string_view kEnableBoxColl = "EnableBoxColl";
// Data: reopens the parry window (from a first guard technique, for the second one).
inline constexpr std::string_view kTriggerParryTime = "TriggerParryTime";
// SolidStone: darkens the player into stone ("solidStone" clip).
inline constexpr std::string_view kStartChange = "StartChange";
// WeaponEffectController: the staff glow. QuickCharge(int colour mode 0..3), EndCharge().
inline constexpr std::string_view kQuickCharge = "QuickCharge";
inline constexpr std::string_view kEndCharge = "EndCharge";
// EffectManager: launches a blade wave (int index 1..3).
inline constexpr std::string_view kProduceBladeQi = "ProduceBladeQi";

// The fighter's effects in motion (content/MotionEffects.h): the staff's trail through a swing, a blur
// pulse on the fastest moves, and a puff of smog as a spell is cast.
inline constexpr std::string_view kStartTrail = "StartTrail";
inline constexpr std::string_view kStopTrail = "StopTrail";
inline constexpr std::string_view kTriggerBlur = "TriggerBlur";
inline constexpr std::string_view kSetUpAvatarSmog = "SetUpAvatarSmog";

// Colour modes of the staff glow as the clips use them.
inline constexpr int kGlowSlash = 0;
inline constexpr int kGlowStand = 1;
inline constexpr int kGlowJab = 2;
inline constexpr int kGlowGuard = 3;

// ForceManager: lunges along the facing (int distance), chases and forces.
inline constexpr std::string_view kImpulseMove01 = "ImpulseMove_01";        // int distance, over 0.1 s
inline constexpr std::string_view kImpulseMove02 = "ImpulseMove_02";        // int distance, over 0.2 s
inline constexpr std::string_view kImpulseMove05 = "ImpulseMove_05";        // int distance, over 0.5 s
inline constexpr std::string_view kImpulseMoveChase = "ImpulseMove_Chase";  // float duration
inline constexpr std::string_view kChaseToTarget = "ChaseToTarget";         // float duration
inline constexpr std::string_view kAddForceToTarget = "AddForceToTarget";   // int force
inline constexpr std::string_view kChaseMoveForce = "ChaseMove_Force";      // string kind
inline constexpr std::string_view kStartConstantVelocity = "StartConstantVelocity";  // float speed
inline constexpr std::string_view kStopConstantVelocity = "StopConstantVelocity";
inline constexpr std::string_view kConsistentFrontForce = "ConsistentFrontForce";  // int speed
inline constexpr std::string_view kStopVelocity = "StopVelocity";

// Every event name a clip of the player may call.
inline constexpr std::array<std::string_view, 27> kEvents{
    kDodgeForce,           kNormalAttackCombo,     kFirstCombo,     kNextCombo,
    kClearAttack,          kDestroyAfterAnimation, kEnableBoxColl,  kTriggerParryTime,
    kStartChange,          kQuickCharge,           kEndCharge,      kProduceBladeQi,
    kImpulseMove01,        kImpulseMove02,         kImpulseMove05,  kImpulseMoveChase,
    kChaseToTarget,        kAddForceToTarget,      kChaseMoveForce, kStartConstantVelocity,
    kStopConstantVelocity, kConsistentFrontForce,  kStopVelocity,   kStartTrail,
    kStopTrail,            kTriggerBlur,           kSetUpAvatarSmog};

}  // namespace content::player_rig
