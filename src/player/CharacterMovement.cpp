// Walking, running, facing, the touch movement buttons, the jump, the evade and the appel.

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "player/Character.h"
#include "player/CharacterAudio.h"
#include "player/Data.h"
#include "player/PlayerAnimation.h"

void Character::SetHorizontalVelocity() {
    // While the player is hurt the body keeps its current velocity, so movement input does not
    // override it. Otherwise input -1 at speed 3 gives -3, and no input gives 0.
    if (isHurt || isHeavyHurt || !rb) return;
    rb->SetVelocityX(inputDirection.x * currentSpeed);
}

void Character::Walk() {
    if (!target || isDead) return;
    // OnFrame reads this flag and keeps choosing walkSpeed while it is set. Unlike Move and Run,
    // walking leaves isDrink alone, because drinking takes place at walk speed.
    isWalking = true;
    SetHorizontalVelocity();
    FlipTo();
}

void Character::Move() {
    if (!target || isDead) return;
    isDrink = false;
    SetHorizontalVelocity();
    FlipTo();
}

void Character::Run() {
    if (!target || isDead) return;
    isDrink = false;
    SetHorizontalVelocity();
    // A runner faces the way it runs, not the opponent; with no input the last facing stays.
    if (inputDirection.x > 0.0f) {
        faceDir = 1;
    } else if (inputDirection.x < 0.0f) {
        faceDir = -1;
    }
    SetScaleWithBlur({static_cast<float>(faceDir), 1.0f});
}

void Character::FlipTo() {
    if (!target) return;
    // An opponent at x 5 and a player at x 8 give -3, so the player faces left. At exactly 0 the
    // facing is kept.
    const float d = target->transform.position().x - transform().position().x;
    if (d > 0.0f) {
        faceDir = 1;
    } else if (d < 0.0f) {
        faceDir = -1;
    }
    SetScaleWithBlur({static_cast<float>(faceDir), 1.0f});
}

// Writes the scale just when its x changes, in effect on a turn; a difference in y alone is
// ignored.
void Character::SetScaleWithBlur(platform::Vec2 newScale) {
    // The depth component of the authored 3-vector is the object's z, which facing never changes.
    if (newScale.x != transform().localScale.x) transform().localScale = newScale;
}

// ---- Touch movement ------------------------------------------------------------------------

void Character::Walk_Right() {
    mobileDirection.x = 1.0f;
    currentSpeed = walkSpeed;
}

void Character::Walk_Left() {
    mobileDirection.x = -1.0f;
    currentSpeed = walkSpeed;
}

void Character::Run_Right() {
    mobileDirection.x = 1.0f;
    inputDirection.x = 1.0f;
    currentSpeed = moveFrontSpeed;
}

void Character::Run_Left() {
    mobileDirection.x = -1.0f;
    inputDirection.x = -1.0f;
    currentSpeed = moveBackSpeed;
}

void Character::CancelMove() {
    if (!target) return;
    FlipTo();
    // An evade in progress keeps its momentum.
    if (!isEvade && rb) rb->SetVelocity({0.0f, 0.0f});
    // Zero lies outside the speed bands of OnPhysicsStep, so no movement method runs until a speed
    // is chosen again.
    currentSpeed = 0.0f;
    mobileDirection.x = 0.0f;
    isRunning = false;
}

// ---- Jump ----------------------------------------------------------------------------------

bool Character::CanJump() const {
    return OnGround() && !isAttack && !isEvade && !isHeavyAttack && !isSpell && !isPerfectDodge && !isHurt &&
           !isHeavyHurt && !isFlourishFront;
}

void Character::Jump(const Context& /*context*/) {
    // Tested here as well as in the call below, so that a refused press leaves the attack chain
    // untouched.
    if (!CanJump()) return;
    canNormalAttackCombo = true;
    normalAttackCombo = 1;
    Jump();
}

void Character::Jump() {
    if (!CanJump()) return;
    if (rb) {
        // Along the object's up direction.
        const float radians = transform().rotation() * platform::kDegToRad;
        // Rotation 0 gives (0, 1), straight up; a rotation of 90 degrees gives (-1, 0).
        rb->AddImpulse(platform::Vec2{-std::sin(radians), std::cos(radians)} * jumpForce);
    }
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayJumpUpAudio();
}

// ---- Evade and appel -----------------------------------------------------------------------

bool Character::CanEvade() const {
    // isAttack is left out, so an evade or appel can break off a light attack, while a heavy one
    // refuses it. Being invulnerable refuses too, which stops a new evade during the protection of
    // the last.
    return OnGround() && !isEvade && !Invulnerable() && !isHeavyAttack && !isSpell && !isPerfectDodge &&
           !isHurt && !isHeavyHurt && !isFlourishFront;
}

void Character::Evade(const Context& /*context*/) {
    if (!CanEvade()) return;
    StartEvade(true);
}

void Character::Evade() {
    if (!CanEvade()) return;
    StartEvade(false);
}

void Character::StartEvade(bool resetChain) {
    Stop();
    // The key restarts the attack chain at blow 1; the touch button keeps the chain and the run
    // flag as they were.
    if (resetChain) {
        canNormalAttackCombo = true;
        normalAttackCombo = 1;
    }
    isLightAttack = false;
    isAttack = false;
    // Called before isRunning is cleared below, so the animation still learns whether the player
    // was running.
    if (playerAnimation) playerAnimation->Evade(faceDir, inputDir.x, isRunning);
    isEvade = true;
    isPerfectDodge = false;
    if (resetChain) isRunning = false;
    reading.Invoke(99, 4);
    if (data) {
        // The counter is refilled together with the flag, so time left from an earlier window does
        // not shorten this one.
        data->invulnerable = true;
        data->invulnerableCounter = data->invulnerableDuration;
    }
}

void Character::Appel(const Context& /*context*/) {
    if (!CanEvade()) return;
    if (data) data->invulnerable = true;
    canNormalAttackCombo = true;
    normalAttackCombo = 1;
    isLightAttack = false;
    isAttack = false;
    isRunning = false;
    Stop();
    if (playerAnimation) playerAnimation->Appel();
    // An appel counts as an evade in the flags, so it blocks jumping, ground attacks and the
    // movement methods until isEvade is cleared.
    isEvade = true;
    afterJab = true;
    // Restarts the full window, which OnFrame counts down.
    afterJabCounter = afterJabDuration;
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayAppelAudio();
}

void Character::Appel() {
    // The touch button leaves the attack chain, the run flag, the invulnerability and the afterJab
    // window unchanged.
    if (!CanEvade()) return;
    isAttack = false;
    Stop();
    isEvade = true;
    if (CharacterAudio* audio = CharacterAudio::Instance()) audio->PlayAppelAudio();
    if (playerAnimation) playerAnimation->Appel();
}
