/*
 * Creates the player's input set, routes its actions and the clips' events to handlers, and runs
 * the frame and physics ticks. The frame tick reads the movement input and settles on a speed; the
 * physics tick sorts that speed into walking, running or ordinary movement, so currentSpeed
 * carries the decision between them. The input set has to exist before the wiring and before the
 * first frame, since both use it without a null test.
 */
#include "player/Character.h"

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/PhysicsCheck.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerDamageMultiplier.h"
#include "shell/EventChannels.h"
#include "shell/PlayerInputControl.h"

// Defined here because the header only forward-declares PlayerInputControl, and destroying the
// unique_ptr needs the complete type.
Character::Character() = default;
Character::~Character() = default;

void Character::OnCreate() {
    inputControl = std::make_unique<PlayerInputControl>();
    WireInput();
    playerDamageMultiplier = GetComponent<PlayerDamageMultiplier>();
    forceManager = GetComponent<ForceManager>();
    RegisterAnimationEvents();
}

void Character::WireInput() {
    auto map = inputControl->PlayerInput();
    map.Jump().started.Add(this, &Character::Jump);
    map.Evade().started.Add(this, &Character::Evade);
    map.Appel().started.Add(this, &Character::Appel);
    // The flourish lasts as long as the input is held, so it needs a start and an end handler; the
    // other actions wired here react once, on started.
    map.Flower().performed.Add(this, &Character::FlowerFront);
    map.Flower().canceled.Add(this, &Character::FlowerFrontEnd);
    map.One().started.Add(this, &Character::One);
    map.Two().started.Add(this, &Character::Two);
    map.Three().started.Add(this, &Character::Three);
    map.Four().started.Add(this, &Character::Four);
    map.Five().started.Add(this, &Character::Five);
    map.Six().started.Add(this, &Character::Six);
    map.Seven().started.Add(this, &Character::Seven);
    map.Eight().started.Add(this, &Character::Eight);
    map.Nine().started.Add(this, &Character::Nine);
    map.Ten().started.Add(this, &Character::Ten);
    map.NormalAttack().started.Add(this, &Character::NormalAttack);
    map.Fashu1().started.Add(this, &Character::Fashu1);
    map.Fashu2().started.Add(this, &Character::Fashu2);
    map.Drink().started.Add(this, &Character::Drink);
}

void Character::RegisterAnimationEvents() {
    auto* animator = GetComponent<platform::Animator>();
    if (animator == nullptr) return;
    namespace ev = character_events;
    // `method` is captured by value because the parameter is gone by the time the clip fires its
    // event.
    const auto on = [&](std::string_view name, void (Character::*method)()) {
        animator->AddEventHandler(name, *this, std::function<void()>([this, method] { (this->*method)(); }));
    };
    on(ev::kDodgeForce, &Character::DodgeForce);
    on(ev::kNormalAttackCombo, &Character::NormalAttackCombo);
    on(ev::kFirstCombo, &Character::FirstCombo);
    on(ev::kNextCombo, &Character::NextCombo);
    on(ev::kClearAttack, &Character::ClearAttack);
    on(ev::kDestroyAfterAnimation, &Character::DestroyAfterAnimation);
    on(ev::kEnableBoxColl, &Character::EnableBoxColl);
}

void Character::OnDisable() {
    DisablePlayerInput();
}

void Character::GameBegin() {
    if (inputControl) inputControl->PlayerInput().Enable();
}

void Character::DisablePlayerInput() {
    if (inputControl) inputControl->PlayerInput().Disable();
}

void Character::OnFrame() {
    auto map = inputControl->PlayerInput();
    inputDirection = map.Move().ReadValue<platform::Vec2>();
    // Without horizontal input the direction points backwards: faceDir 1 gives -1. DodgeForce then
    // pushes by -40, and the speed choice below falls through to moveBackSpeed because -1 * 1 is
    // not positive.
    inputDir = {inputDirection.x == 0.0f ? static_cast<float>(-faceDir) : inputDirection.x, 0.0f};
    isRunning = map.Run().ReadValue<float>() > kRunPressed && inputDirection.x != 0.0f;

    // The first match wins, so drinking keeps walk speed even with the run button held.
    if (isDrink) {
        currentSpeed = walkSpeed;
    } else if (isRunning) {
        currentSpeed = runSpeed;
    } else if (isWalking) {
        currentSpeed = walkSpeed;
    } else if (inputDir.x * static_cast<float>(faceDir) > 0.0f) {
        currentSpeed = moveFrontSpeed;
    } else {
        currentSpeed = moveBackSpeed;
    }

    // Counts down the window opened by the appel key and closes it on the frame that reaches zero.
    if (afterJab) {
        afterJabCounter -= platform::Time::deltaTime;
        if (afterJabCounter <= 0.0f) afterJab = false;
    }

    if (!target) DisablePlayerInput();
}

void Character::OnPhysicsStep() {
    if (isHurt || isAttack) return;
    const bool free = !isEvade && !isSpell && !isPerfectDodge;
    if (!free) return;
    // Sorts by speed band: with walkSpeed 2 and runSpeed 6, a speed of 2 walks, 4 moves and 6
    // runs. Zero or less calls none of them and leaves the velocity untouched.
    if (currentSpeed > 0.0f && currentSpeed <= walkSpeed) {
        Walk();
    } else if (currentSpeed >= runSpeed) {
        Run();
    } else if (currentSpeed > walkSpeed && currentSpeed < runSpeed) {
        Move();
    }
}

bool Character::OnGround() const {
    return physicsCheck && physicsCheck->isGround;
}

bool Character::Invulnerable() const {
    return data && data->invulnerable;
}

// Clears the vertical velocity as well, so a down-kick begins from a standstill in the air.
void Character::Stop() {
    if (rb) rb->SetVelocity({0.0f, 0.0f});
}

void Character::RaiseZoom(bool zoomIn) {
    if (CameraZoomEvent != nullptr) CameraZoomEvent->RaisedEvent(zoomIn);
}

void Character::DodgeForce() {
    if (rb) rb->AddImpulse(inputDir * kDodgeImpulse);
}

void Character::EnableBoxColl() {
    if (boxColl) boxColl->SetEnabled(true);
}

void Character::DestroyAfterAnimation() {
    object().Destroy();
}
