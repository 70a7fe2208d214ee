/*
 * Applies damage, healing, freezing, parries and knock-outs to one fighter and tells the rest of
 * the game through events. Entry points such as TakeDamage(), Frozen() and Parry() set a flag and
 * load its counter; OnFrame() then counts it down and clears the flag. The slow motions are
 * routines that change the global time scale and restore it after a real-time wait. The
 * invulnerable flag ties these paths together: it turns away blows and freezing, and a parry, a
 * knock-out or a survived hit switches it on.
 */
#include "player/Data.h"

#include <cstdint>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "player/Attack.h"
#include "player/CombatTags.h"
#include "player/IAlphaController.h"
#include "shell/CountManager.h"
#include "shell/EventChannels.h"
#include "shell/GlobalTimeScale.h"

using platform::Time;

void Data::OnCreate() {
    anim = GetComponent<platform::Animator>();
    rb = GetComponent<platform::Body>();
    alphaController = GetComponent<IAlphaController>();
}

void Data::OnEnable() {
    if (newGameEvent != nullptr) newGameEvent->OnEventRaised.AddListener(this, &Data::NewGame);
}

void Data::OnDisable() {
    if (newGameEvent != nullptr) newGameEvent->OnEventRaised.RemoveListener(this, &Data::NewGame);
}

void Data::NewGame() {
    currentHealth = maxHealth;
    currentGuard = guard;
    frozeCounter = frozeDuration;
    OnHealthChange.Invoke(*this);
}

void Data::OnFrame() {
    // Unscaled time, so the slow motion that a parry starts does not also lengthen its window.
    const float dt = Time::unscaledDeltaTime;

    if (invulnerable) {
        invulnerableCounter -= dt;
        if (invulnerableCounter <= 0.0f) invulnerable = false;
    }

    if (isFrozen) {
        if (platform::Body* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
        frozeCounter -= dt;
        // A frozen fighter cannot hold a parry window, so it is closed on every frozen frame and
        // the countdown further down is skipped.
        isParry = false;
        OnParry.Invoke(false);
        if (frozeCounter <= 0.0f) {
            isFrozen = false;
            SetAnimationSpeed(1.0f);
            if (platform::Body* body = rb.Get()) body->SetKinematic(false);
            BreakFrozen.Invoke();
        }
    }

    if (isParry) {
        globelParryCounter -= dt;
        if (globelParryCounter <= 0.0f) {
            isParry = false;
            OnParry.Invoke(false);
        }
    }
}

namespace {

// The result panel's largest single blow: the health one blow of the player's took, counted as the
// harm is (a lethal blow takes what was left).
void CountPlayerBlow(CountManager* counts, const Attack& attacker, std::int32_t harm) {
    if (counts == nullptr) return;
    const platform::Object* striker = attacker.parentObject.Get();
    // Looks at the attack's parentObject, not at the object carrying the Attack, whose own tag
    // tells the kind of blow.
    if (striker == nullptr || striker->tag != combat_tags::kPlayer) return;
    if (harm > counts->maximumDamagePerShot) counts->maximumDamagePerShot = harm;
}

}  // namespace

void Data::TakeDamage(Attack& attacker) {
    if (invulnerable) return;
    const int d = attacker.Damage;
    CountManager* counts = CountManager::Instance();

    // A blow equal to the remaining health is lethal: 30 health against 30 damage leaves 0, which
    // is not above 0.
    if (currentHealth - static_cast<float>(d) > 0.0f) {
        if (counts != nullptr) counts->cumulativeHarm += d;
        CountPlayerBlow(counts, attacker, d);

        // Damage of 20 frees the fighter, 19 leaves it frozen. This path raises BreakFrozen
        // itself, since OnFrame() no longer sees the frozen flag.
        if (d >= kBreakFrozenDamage && isFrozen) {
            SetAnimationSpeed(1.0f);
            isFrozen = false;
            frozeCounter = 0.0f;
            BreakFrozen.Invoke();
        }

        currentHealth -= static_cast<float>(d);
        platform::Log::Info("扣除血量");

        // Health is already reduced and the parry window closed before the damage events go out,
        // so their listeners see the state after the hit.
        isParry = false;
        OnParry.Invoke(false);
        globelParryCounter = 0.0f;

        const std::string& tag = attacker.object().tag;
        if (tag == combat_tags::kLightAttack || tag == combat_tags::kFlourish) {
            OnTakeLightDamage.Invoke(attacker.transform());
            // The flag was off on entry, so if it is on now a listener has set it during the
            // event, and the time it was given is kept.
            if (!invulnerable) {
                invulnerableCounter = lightInvulnerableDuration;
                invulnerable = true;
            }
        } else {
            // Only blows that are not light wear down the guard. With 30 guard left, a blow of 10
            // leaves 20, while one of 30 breaks it and starts the revival. Guard and health each
            // lose the full damage.
            if (currentGuard - static_cast<float>(d) > 0.0f) {
                currentGuard -= static_cast<float>(d);
                OnTakeDamage.Invoke(attacker.transform());
            } else {
                currentGuard = 0.0f;
                OnTakeDamage.Invoke(attacker.transform());
                StartRoutine(ReviveGuardValue());
            }
            if (!invulnerable) {
                invulnerableCounter = invulnerableDuration;
                invulnerable = true;
            }
        }
    } else {
        // What a lethal hit removes is the health that was left, not the blow's damage.
        const auto harm = static_cast<std::int32_t>(currentHealth);
        if (counts != nullptr) counts->cumulativeHarm += harm;
        CountPlayerBlow(counts, attacker, harm);
        SetAnimationSpeed(1.0f);
        isFrozen = false;
        frozeCounter = 0.0f;
        // Zeroed before OnDie, and so before OnHealthChange: FirstFall takes a change with health
        // above zero as the fallen fighter rising again.
        currentHealth = 0.0f;
        currentGuard = 0.0f;
        OnDie.Invoke();
    }

    OnHealthChange.Invoke(*this);
}

platform::Routine Data::ReviveGuardValue() {
    co_await platform::WaitSeconds(kGuardReviveSeconds);
    // The guard comes back in one step, not gradually.
    currentGuard = guard;
}

void Data::Heal(float healValue) {
    // At full health nothing changes and no event is raised. Otherwise the sum is capped: with a
    // maximum of 100, healing 30 at 90 gives 100.
    if (currentHealth < maxHealth) {
        currentHealth += healValue;
        if (currentHealth > maxHealth) currentHealth = maxHealth;
        OnHealthChange.Invoke(*this);
    }
}

void Data::Frozen() {
    if (invulnerable || isFrozen) return;
    // Raised before isFrozen is set, so listeners still find the fighter unfrozen.
    OnFrozen.Invoke(transform());
    isFrozen = true;
    frozeCounter = frozeDuration;
    SetAnimationSpeed(0.0f);
}

void Data::KnockOut() {
    if (platform::Body* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
    if (!invulnerable) {
        invulnerableCounter = invulnerableDuration;
        invulnerable = true;
    }
    StartRoutine(KnockTimeScaleChange());
}

// Data and GlobalTimeScale each hold the normal step; the build stops if the two ever differ.
static_assert(Data::kNormalFixedDeltaTime == GlobalTimeScale::kNormalPhysicsStep);

platform::Routine Data::KnockTimeScaleChange() {
    GlobalTimeScale::StartSlowMotion(kKnockOutTimeScale);
    // The step shrinks with the time scale: 0.1 * 0.02 = 0.002 scaled seconds, which at scale 0.1
    // is one step every 0.02 real seconds. Left at 0.02, physics would step only every 0.2 real
    // seconds.
    GlobalTimeScale::SetPhysicsStep(kKnockOutTimeScale * kKnockOutStepFactor);
    // A wait in real time, since 0.5 scaled seconds would last 5 real ones at this scale.
    co_await platform::WaitRealSeconds(kKnockOutRealSeconds);
    GlobalTimeScale::EndSlowMotion();
    GlobalTimeScale::SetPhysicsStep(kNormalFixedDeltaTime);
    OnKnockOut.Invoke();
}

// The slow motion and the parry window start together but end apart: with the default values the
// slow motion lasts 0.3 real seconds and the window 1.0.
void Data::Parry() {
    if (isFrozen) return;
    if (!invulnerable) {
        invulnerableCounter = invulnerableDuration;
        invulnerable = true;
    }
    if (IAlphaController* alpha = alphaController.Get()) alpha->canFade = true;
    if (CountManager* counts = CountManager::Instance()) counts->parryCount += 1;
    StartRoutine(ParryTimeChange());
    TriggerParryTime();
    OnParried.Invoke();
}

platform::Routine Data::ParryTimeChange() {
    GlobalTimeScale::StartSlowMotion(kParryTimeScale);
    GlobalTimeScale::SetPhysicsStep(kParryTimeScale * kParryStepFactor);
    co_await platform::WaitRealSeconds(kParryRealSeconds);
    ParryFinish();
}

void Data::ParryFinish() {
    GlobalTimeScale::EndSlowMotion();
    GlobalTimeScale::SetPhysicsStep(kNormalFixedDeltaTime);
    // Passes on the current state instead of false, because the window usually outlasts the slow
    // motion. It may also have been closed meanwhile, by a hit or by a follow-up attack.
    OnParry.Invoke(isParry);
}

void Data::TriggerParryTime() {
    isParry = true;
    globelParryCounter = globelParryTime;
    OnParry.Invoke(true);
}

void Data::PerfectDodge() {
    OnPerfectDodge.Invoke(transform());
}

void Data::TriggerInvulnerable() {
    // A running invulnerability is neither extended nor shortened.
    if (!invulnerable) {
        invulnerable = true;
        invulnerableCounter = invulnerableDuration;
    }
}

void Data::TriggerLightInvulnerable() {
    if (!invulnerable) {
        invulnerable = true;
        invulnerableCounter = lightInvulnerableDuration;
    }
}

// The platform reports the first physics step of an overlap as an enter and every later one as a
// stay; the outside rule applies on each of them.
void Data::OnTriggerEnter(platform::Collider& other) {
    CheckOutside(other);
}

void Data::OnTriggerStay(platform::Collider& other) {
    CheckOutside(other);
}

void Data::CheckOutside(platform::Collider& other) {
    if (other.object().tag != combat_tags::kOutside) return;
    // Repeats on every physics step of the overlap, so OnDie listeners must tolerate being called
    // again; FirstFall and Character::PlayerDead() both ignore repeats. Health has to be zero
    // before OnHealthChange, or FirstFall would re-arm.
    OnDie.Invoke();
    currentHealth = 0.0f;
    currentGuard = 0.0f;
    OnHealthChange.Invoke(*this);
}

void Data::SetAnimationSpeed(float speed) {
    if (platform::Animator* animator = anim.Get()) animator->speed = speed;
}
