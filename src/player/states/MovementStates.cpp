/*
 * Moves or stops the player during the flourish and the landing, and fires the trigger that leaves
 * a finished animation. The flourish script caches its components on entry, sets the dash speed on
 * each update and clears its flags and the velocity on exit. The other two have no entry step and
 * find the character in their update. All three work through the flags and the body of the same
 * character.
 */
#include "player/states/MovementStates.h"

#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/ForceManager.h"
#include "player/states/PlayerStateSupport.h"

using namespace player_states;

// ---- FlourishFrontFinished -----------------------------------------------------------------------

void FlourishFrontFinished::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                         int) {
    _character = animator.GetComponent<Character>();
    rb = animator.GetComponent<platform::Body>();
    forcemanager = animator.GetComponent<ForceManager>();
}

void FlourishFrontFinished::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    Character* c = _character.Get();
    if (c == nullptr) return;
    // Unlike the exit, an interruption also puts the normal attack chain back to 1 and announces
    // the end of the attack. Lowering isFlourishFront here keeps the dash below from setting a new
    // speed in the same update.
    if (c->isHurt || c->isSpell || c->isEvade || c->isDead) {
        c->isFlourishFront = false;
        c->afterJab = false;
        c->isFlourishStand = false;
        c->isLightAttack = false;
        c->isAttack = false;
        c->canNormalAttackCombo = true;
        c->normalAttackCombo = 1;
        RaiseAttackEnd(*c);
        if (rb) rb->SetVelocity({0.0f, 0.0f});
        RaiseZoom(*c, false);
    }
    // The speed is set again on each update while JudgeDistance holds, and only on x, so vertical
    // motion is kept. Facing -1 after a jab gives -30.
    if (c->isFlourishFront && forcemanager && forcemanager->JudgeDistance() && rb) {
        const float speed = c->afterJab ? kAfterJabDashSpeed : kDashSpeed;
        rb->SetVelocityX(static_cast<float>(c->faceDir) * speed);
    }
}

void FlourishFrontFinished::OnStateExit(platform::Animator&, const platform::AnimatorStateInfo&, int) {
    // The body stops before the character is checked, so no dash speed is left over even without a
    // character.
    if (rb) rb->SetVelocity({0.0f, 0.0f});
    Character* c = _character.Get();
    if (c == nullptr) return;
    c->isFlourishFront = false;
    c->afterJab = false;
    c->isFlourishStand = false;
    c->isLightAttack = false;
    c->isAttack = false;
    RaiseZoom(*c, false);
}

// ---- LandFinish --------------------------------------------------------------------------------

void LandFinish::OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo&, int) {
    if (!_character) _character = animator.GetComponent<Character>();
    if (Character* c = _character.Get()) Stop(*c);
}

// ---- EndAnimationFinished ----------------------------------------------------------------------

void EndAnimationFinished::OnStateUpdate(platform::Animator& animator,
                                         const platform::AnimatorStateInfo& state, int) {
    if (!_character) _character = animator.GetComponent<Character>();
    const Character* c = _character.Get();
    if (c == nullptr) return;
    const float p = Progress(state);
    // An action skips both fractions. Otherwise, with fractions of say 0.5 and 0.9, progress 0.6
    // returns on input or off the ground, while an idle player on the ground waits for 0.9.
    if (c->isDead || c->isHurt || c->isEvade || c->isSpell || c->isAttack ||
        (p >= state.Timing(kEarliestReturn) &&
         (p >= state.Timing(kReturn) || !OnGround(*c) || HasInput(*c)))) {
        animator.SetTrigger("endAnim");
    }
}
