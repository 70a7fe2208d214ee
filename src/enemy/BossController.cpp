/*
 * Runs a boss by handing each tick to one current state object. A frame first refreshes the
 * facing, the frozen flag and the player distance on the host, so the state's LogicUpdate decides
 * on fresh values. Switches go through SwitchTo, which leaves the old state before entering the
 * next, while enabling starts idle directly. The action flags kept here are shared with the states
 * and with the animation events bound on creation.
 */
#include "enemy/BossController.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "player/Data.h"
#include "player/ForceManager.h"
#include "player/PhysicsCheck.h"
#include "player/SolidStone.h"

void BossController::OnCreate() {
    rb = GetComponent<platform::Body>();
    data = GetComponent<Data>();
    anim = GetComponent<platform::Animator>();
    physicsCheck = GetComponent<PhysicsCheck>();
    boxColl = GetComponent<platform::BoxCollider>();
    solidStone = GetComponent<SolidStone>();
    forceManager = GetComponent<ForceManager>();

    // Without an animator no event is bound, so AttackFinish would not be called from a clip to
    // lower the flag a combo step waits on.
    if (platform::Animator* animator = anim.Get()) {
        animator->AddEventHandler("AttackFinish", *this, [this] { AttackFinish(); });
        animator->AddEventHandler("DestroyAfterAnimation", *this, [this] { DestroyAfterAnimation(); });
        animator->AddEventHandler("VoidAnimationEvent", *this, [this] { VoidAnimationEvent(); });
    }
}

// ---- Host cycle ---------------------------------------------------------------------------------

void BossController::OnEnable() {
    // Assigned directly, since OnDisable has already left the previous state; going through
    // SwitchTo would call its OnExit a second time.
    currentState = idleState.get();
    if (currentState != nullptr) currentState->OnEnter(*this);
    Rebind();
}

void BossController::OnFrame() {
    // The cast drops the fraction and keeps the sign: a scale of -1.5 gives -1.
    faceDir = static_cast<int>(transform().localScale.x);
    Data* record = data.Get();
    isFrozen = record != nullptr && record->isFrozen;
    if (const platform::Object* t = target.Get())
        distance = (t->transform.position() - transform().position()).Length();
    // Runs before LogicUpdate so the state sees the cancelled actions in the same frame. During a
    // freeze the flags keep their values.
    if (!isFrozen && isHurt) isSpell = isAttack = isHeavyAttack = false;
    if (record != nullptr && record->isFrozen) StopForce();
    if (currentState != nullptr) currentState->LogicUpdate();
}

void BossController::OnPhysicsStep() {
    if (currentState != nullptr) currentState->PhyscisUpdate();
}

void BossController::OnDisable() {
    if (currentState != nullptr) currentState->OnExit();
}

IState* BossController::StateOf(BossState state) const {
    switch (state) {
        case BossState::idle:
            return idleState.get();
        case BossState::hurt:
            return hurtState.get();
        case BossState::combo:
            return comboState.get();
        case BossState::move:
            return moveState.get();
    }
    return nullptr;
}

void BossController::SwitchState(BossState state) {
    SwitchTo(StateOf(state));
}

void BossController::SwitchToHurt() {
    SwitchTo(hurtState.get());
}

// Switching to the state already current is not filtered out: it is left and entered again, which
// restarts it.
void BossController::SwitchTo(IState* next) {
    // A boss class that made no object for this state keeps the current one.
    if (next == nullptr) return;
    if (currentState != nullptr) currentState->OnExit();
    // Stored before OnEnter, so a switch made from inside OnEnter leaves the state being entered,
    // not the old one.
    currentState = next;
    currentState->OnEnter(*this);
}

// ---- Turning ------------------------------------------------------------------------------------

void BossController::SetFacing(int f) {
    // trueDir carries the artwork's own facing: with bossScale 2 and trueDir -1, f = 1 writes (-2,
    // 2). A missing record counts as 1.
    const float trueDir = data ? static_cast<float>(data->trueDir) : 1.0f;
    transform().localScale = {bossScale * trueDir * static_cast<float>(f), bossScale};
}

void BossController::FilpTo(const platform::Object* to) {
    if (to == nullptr || isHurt || isDead) return;
    const float tx = to->transform.position().x;
    const float x = transform().position().x;
    int f = 0;
    if (tx > x) {
        f = 1;
    } else if (tx < x) {
        f = -1;
    } else {
        return;
    }
    // Set at once, because OnFrame derives it from the scale only on the next frame.
    faceDir = f;
    SetFacing(f);
}

// The idle and move states call this after FilpTo, so a touched wall overrides the turn to the
// player. The left wall wins if both probes touch.
void BossController::FlipWhileTouchWall() {
    const PhysicsCheck* probes = physicsCheck.Get();
    if (probes == nullptr) return;
    if (probes->touchLeftWall) {
        SetFacing(1);
    } else if (probes->touchRightWall) {
        SetFacing(-1);
    }
}

bool BossController::FoundPlayer() const {
    return static_cast<bool>(platform::Physics::Raycast(transform().position(), {-1.0f, 0.0f}));
}

// ---- The player's attack announcements --------------------------------------------------------

void BossController::IsPlayerAttack(int index, int ballCount) {
    if (index == kAttackEndIndex) {
        isPlayerAttack = false;
        return;
    }
    // A ballCount of 2 waits 1.2 seconds, a count of 1 or less 0.2.
    StartRoutine(WaitPlayerAttack(ballCount > 1 ? kMultiBallAttackSeconds : kSingleBallAttackSeconds));
}

platform::Routine BossController::WaitPlayerAttack(float waitAttackSec) {
    co_await platform::WaitRealSeconds(waitAttackSec);
    isPlayerAttack = false;
}

// ---- Animation events ---------------------------------------------------------------------------

void BossController::DestroyAfterAnimation() {
    object().Destroy();
}

void BossController::VoidAnimationEvent() {}

// Lowers isAttack alone; a combo step still waits while isSpell, isFrozen or isHurt is up.
void BossController::AttackFinish() {
    isAttack = false;
}

// ---- Helpers --------------------------------------------------------------------------------------

void BossController::Rebind() {
    if (platform::Animator* animator = anim.Get()) animator->Rebind();
}

void BossController::SetTrigger(const char* name) {
    if (platform::Animator* animator = anim.Get()) animator->SetTrigger(name);
}

void BossController::StopForce() {
    if (ForceManager* forces = forceManager.Get()) forces->StopForce();
}
