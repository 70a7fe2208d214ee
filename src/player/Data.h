#pragma once
// The combat-stats record every fighter carries on its root object: health, the guard (stagger)
// meter, invulnerability, the frozen (immobilized) state and the parry window. It is the only place
// where damage is subtracted, and it announces every change through its scene-wired events.
//
// Its timers (invulnerability, frozen, parry window) run on real frame time, so slow motion and
// pause do not stretch them; the guard revival is the one wait in scaled time. A knock-out and a
// parry each start a slow motion of their own; overlapping slow motions do not know of each
// other, and each puts time scale 1 and the normal physics step back when its own wait ends.
//
// Lifecycle: on creation it finds the animator, body and alpha controller of its own object; while
// enabled it listens to the new-game channel.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneEvent.h"
#include "shell/FighterHealth.h"

namespace platform {
class Animator;
class Body;
class Collider;
class Transform;
}  // namespace platform

class Attack;
class IAlphaController;
class VoidEvent;

class Data : public FighterHealth {
  public:
    // The slow motions: time scale, physics step length and real-time length.
    static constexpr float kNormalFixedDeltaTime = 0.02f;
    static constexpr float kKnockOutTimeScale = 0.1f;
    static constexpr float kKnockOutStepFactor = 0.02f;
    static constexpr float kKnockOutRealSeconds = 0.5f;
    static constexpr float kParryTimeScale = 0.3f;
    static constexpr float kParryStepFactor = 0.04f;
    static constexpr float kParryRealSeconds = 0.3f;
    // Scaled seconds from a broken guard to a full one.
    static constexpr float kGuardReviveSeconds = 0.3f;
    // A hit at least this strong ends the frozen state.
    static constexpr int kBreakFrozenDamage = 20;

    VoidEvent* newGameEvent = nullptr;
    // maxHealth, currentHealth: FighterHealth.
    float guard = 100.0f;
    float currentGuard = 100.0f;
    // The facing sign of the fighter's artwork at a positive horizontal scale (1 or -1).
    int trueDir = 1;
    float invulnerableDuration = 0.5f;       // real seconds
    float lightInvulnerableDuration = 0.2f;  // real seconds
    float invulnerableCounter = 0.0f;
    bool invulnerable = false;
    float frozeDuration = 3.0f;  // real seconds
    float frozeCounter = 0.0f;
    bool isFrozen = false;
    bool isParry = false;
    float globelParryCounter = 0.0f;
    float globelParryTime = 1.0f;  // real seconds
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Body> rb;
    platform::Ref<IAlphaController> alphaController;

    platform::SceneEvent<Data&> OnHealthChange;
    platform::SceneEvent<> OnKnockOut;
    platform::SceneEvent<platform::Transform&> OnFrozen;
    platform::SceneEvent<> BreakFrozen;
    platform::SceneEvent<bool> OnParry;
    // A blow met this fighter's parry area and was parried (OnParry also tells the window).
    platform::SceneEvent<> OnParried;
    platform::SceneEvent<platform::Transform&> OnPerfectDodge;
    platform::SceneEvent<platform::Transform&> OnTakeLightDamage;
    platform::SceneEvent<platform::Transform&> OnTakeDamage;
    platform::SceneEvent<> OnDie;

    // Full health and guard for a new fight (the new-game channel).
    void NewGame();
    // The damage rule: a hit by `attacker` (ignored while invulnerable).
    void TakeDamage(Attack& attacker);
    void Heal(float healValue);
    // Freezes the fighter for `frozeDuration` real seconds, unless invulnerable or frozen already.
    void Frozen();
    // Stops the fighter, makes it invulnerable and starts the knock-out slow motion.
    void KnockOut();
    // This fighter parries: invulnerability, the parry slow motion and the parry window.
    void Parry();
    // The end of the parry slow motion.
    void ParryFinish();
    void TriggerParryTime();
    void PerfectDodge();
    // Invulnerability for `invulnerableDuration` / `lightInvulnerableDuration`, unless already on.
    void TriggerInvulnerable();
    void TriggerLightInvulnerable();

    // The timed routines Data starts itself.
    platform::Routine KnockTimeScaleChange();
    platform::Routine ParryTimeChange();
    platform::Routine ReviveGuardValue();

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerStay(platform::Collider& other) override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

  private:
    void SetAnimationSpeed(float speed);
    // A fighter touching the outside of the arena dies, invulnerable or not.
    void CheckOutside(platform::Collider& other);
};
