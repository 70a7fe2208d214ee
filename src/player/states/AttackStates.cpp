/*
 * Keeps the Character's combat flags in step with the attack states of the animator. On enter each
 * script finds its Character and marks the action as begun; on update it compares the state's
 * progress with named timings and watches for interruptions, input and confirmed combos. It
 * announces an end by clearing the action's flags, and the ground attacks also call
 * RaiseAttackEnd. Exit resets flags again, because a state can be left before update has seen an
 * end.
 */
#include "player/states/AttackStates.h"

#include "platform/animation/Animator.h"
#include "player/Character.h"
#include "player/ForceManager.h"
#include "player/states/PlayerStateSupport.h"

using namespace player_states;

namespace {

// The force manager is optional and skipped when absent, whereas without a Character the callbacks
// change nothing.
void StopForce(const platform::Ref<ForceManager>& forceManager) {
    if (forceManager) forceManager->StopForce();
}

}  // namespace

// ---- AttackFinish ----------------------------------------------------------------------------

void AttackFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    forceManager = animator.GetComponent<ForceManager>();
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isAttack = true;
    // Presses stay shut until update accepts an end; exit opens them again in any case.
    c->allowPress = false;
}

void AttackFinish::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    const float earliestEnd = state.Timing(kEarliestEnd);
    const float end = state.Timing(kEnd);
    // The combo count can fall back to 1 while the technique is still playing, independently of
    // the end conditions below.
    if (p >= state.Timing(kComboReset)) c->normalAttackCombo = 1;

    if (c->isHeavyAttack) {
        // A heavy technique runs at least to its earliest end, whatever hits the player.
        if (p >= earliestEnd &&
            (c->isHurt || c->isSpell || c->isEvade || HasInput(*c) || p >= end || c->isDead)) {
            c->allowPress = true;
            c->isAttack = false;
            c->isHeavyAttack = false;
            RaiseAttackEnd(*c);
        }
        // Death is the exception to the earliest end: it ends a heavy technique at any progress.
        if (c->isDead) {
            c->isAttack = false;
            c->isHeavyAttack = false;
            RaiseAttackEnd(*c);
        }
        // Keeps heavy techniques away from the rule below, where being hurt ends the attack at
        // once.
        return;
    }
    // Hurt, evade and death end a lighter technique immediately, but input waits for the earliest
    // end. With timings of 0.5 and 0.9, input at 0.3 does nothing, input at 0.6 ends it, and
    // without input it ends at 0.9.
    if (c->isHurt || c->isEvade || c->isDead || (p >= earliestEnd && (p >= end || HasInput(*c)))) {
        c->allowPress = true;
        c->isAttack = false;
        RaiseAttackEnd(*c);
    }
}

void AttackFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isHurt = false;
    c->isHeavyAttack = false;
    c->normalAttackCombo = 1;
    c->canCombo = true;
    c->onAir = false;
    StopForce(forceManager);
    c->allowPress = true;
}

// ---- LightAttackFinished -----------------------------------------------------------------------

void LightAttackFinished::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                       int) {
    _character = animator.GetComponent<Character>();
    forceManager = animator.GetComponent<ForceManager>();
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->canNormalAttackCombo = false;
    c->comfirmNormalAttackCombo = false;
    // Counted on entry, so a blow entered at 1 leaves 2 behind unless update puts the count back.
    c->normalAttackCombo += 1;
}

void LightAttackFinished::OnStateUpdate(platform::Animator& animator,
                                        const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    // Inside the window only a confirmed parry combo has an effect, and plain input is ignored.
    // Hurt, evade or death skip the window and reach the end test below at once.
    if (p < state.Timing(kComboWindowEnd) && !c->isDead && !c->isHurt && !c->isEvade) {
        if (!c->comfirmFirstCombo) return;
        // The queue confirmed a parry combo during the blow: its first guard technique follows.
        c->isLightAttack = false;
        c->isAttack = true;
        c->canNormalAttackCombo = true;
        c->normalAttackCombo = 3;
        // GuardTrigger can yield null, in which case the flags above have changed but no trigger
        // is set.
        if (const char* guard = GuardTrigger(c->firstComboType, false)) animator.SetTrigger(guard);
        return;
    }
    // A spell is tested only here and not in the window condition, so one begun inside the window
    // takes effect when the window closes.
    if (HasInput(*c) || c->isHurt || c->isSpell || c->isEvade || p >= state.Timing(kEnd) || c->isDead) {
        c->isLightAttack = false;
        c->isAttack = false;
        c->canNormalAttackCombo = true;
        c->normalAttackCombo = 1;
        RaiseAttackEnd(*c);
    }
}

void LightAttackFinished::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->FlipTo();
    c->canCombo = true;
    c->canNormalAttackCombo = true;
    StopForce(forceManager);
    c->comfirmNormalAttackCombo = false;
}

// ---- ParryFinish -----------------------------------------------------------------------------

void ParryFinish::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    forceManager = animator.GetComponent<ForceManager>();
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->canCombo = false;
    c->isAttack = true;
    c->canNormalAttackCombo = false;
}

void ParryFinish::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    if (p < state.Timing(kComboWindowEnd) && !c->isDead && !c->isHurt && !c->isEvade) {
        // The order sets the priority: a confirmed second combo wins over the first, and both win
        // over a normal attack. The second argument of GuardTrigger is true for the second combo
        // and false for the first.
        if (c->comfirmNextCombo) {
            if (const char* guard = GuardTrigger(c->secondComboType, true)) animator.SetTrigger(guard);
        } else if (c->comfirmFirstCombo) {
            // The same count that LightAttackFinished sets when it moves on to a guard technique.
            c->normalAttackCombo = 3;
        } else if (c->comfirmNormalAttackCombo) {
            // A normal attack pressed during the technique: drop the attack so the blow can follow.
            c->isLightAttack = false;
            c->isAttack = false;
        }
        return;
    }
    // Unlike the other attack states, this one also ends when the player is no longer on the
    // ground.
    if (p >= state.Timing(kEnd) || c->isHurt || c->isSpell || c->isEvade || c->isDead || !OnGround(*c) ||
        HasInput(*c)) {
        c->normalAttackCombo = 1;
        // LightAttackFinished sets a guard trigger when it finds this flag on inside its window,
        // so a leftover confirmation could start a technique from a later blow.
        c->comfirmFirstCombo = false;
        c->isAttack = false;
        RaiseAttackEnd(*c);
    }
}

void ParryFinish::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isHurt = false;
    c->isHeavyAttack = false;
    // Reopens the two combo permissions that entry closed, whichever way the state was left.
    c->canCombo = true;
    c->canNextCombo = true;
    c->canNormalAttackCombo = true;
    StopForce(forceManager);
    c->allowPress = true;
}

// ---- downKick ----------------------------------------------------------------------------------

void downKick::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    _character = animator.GetComponent<Character>();
    if (Character* c = _character.Get()) c->onAir = true;
}

void downKick::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo& state, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    // Interruptions clear the flag at any progress; input counts only from kAirEarliestEnd on, and
    // kAirEnd needs no input.
    if (c->isHurt || c->isEvade || c->isDead) {
        c->onAir = false;
    } else if (p >= state.Timing(kAirEarliestEnd) && (p >= state.Timing(kAirEnd) || HasInput(*c))) {
        c->onAir = false;
    }
}

void downKick::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    // Covers a state left before update cleared the flag, which would otherwise stay on after the
    // kick.
    if (Character* c = _character.Get()) c->onAir = false;
}
