/*
 * Runs an enemy as a state machine: each frame it refreshes the facing and frozen values and then
 * hands the tick to the current state object, which also gets the physics ticks. A change of state
 * goes through SwitchState, which leaves the old object before entering the new one. Component
 * links are found in OnCreate and tested where they are used, so an enemy lacking a part skips
 * that work. The state objects have to exist before OnEnable, which enters idle.
 */
#include "enemy/Enemy.h"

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

namespace {
// Closer than this the enemy and its target stand together and have no direction between them.
constexpr float kSamePlace = 0.00001f;
}  // namespace

void Enemy::OnCreate() {
    rb = GetComponent<platform::Body>();
    data = GetComponent<Data>();
    anim = GetComponent<platform::Animator>();
    physicsCheck = GetComponent<PhysicsCheck>();
    boxColl = GetComponent<platform::BoxCollider>();
    forceManager = GetComponent<ForceManager>();
    solidStone = GetComponent<SolidStone>();
    // Taken before a technique can move the box, since RestoreCollider puts exactly this value
    // back; without a collider it stays (0, 0).
    if (const platform::BoxCollider* box = boxColl.Get()) restingCollOffset = box->offset;

    if (platform::Animator* animator = anim.Get()) {
        animator->AddEventHandler("AttackFinish", *this, [this] { AttackFinish(); });
        animator->AddEventHandler("DestroyAfterAnimation", *this, [this] { DestroyAfterAnimation(); });
    }
}

// ---- Host cycle ---------------------------------------------------------------------------------

void Enemy::OnEnable() {
    // Every enabling starts again from idle, whatever state was current before, and calls no
    // OnExit because an earlier OnDisable has already made that call.
    currentState = idleState.get();
    if (currentState != nullptr) currentState->OnEnter(*this);
}

void Enemy::OnFrame() {
    // The cast drops the fraction: a scale of -1.0 gives -1, but 0.5 gives 0, and a push
    // multiplied by it would vanish.
    faceDir = static_cast<int>(transform().localScale.x);
    const Data* record = data.Get();
    isFrozen = record != nullptr && record->isFrozen;
    // A stagger cancels every action; a frozen enemy keeps its flags.
    if (!isFrozen && isHurt) isEvade = isSpell = isAttack = isHeavyAttack = false;
    // Runs last, so the state decides on this frame's frozen value and on flags a stagger has
    // already lowered.
    if (currentState != nullptr) currentState->LogicUpdate();
}

void Enemy::OnPhysicsStep() {
    if (currentState != nullptr) currentState->PhyscisUpdate();
}

void Enemy::OnDisable() {
    if (currentState != nullptr) currentState->OnExit();
}

BaseState* Enemy::StateOf(NPCstate state) const {
    switch (state) {
        case NPCstate::move:
            return moveState.get();
        case NPCstate::run:
            return runState.get();
        case NPCstate::combo:
            return comboState.get();
        case NPCstate::attack:
            return attackState.get();
        case NPCstate::evade:
            return evadeState.get();
        case NPCstate::hurt:
            return hurtState.get();
        case NPCstate::idle:
            return idleState.get();
        case NPCstate::parry:
            return parryState.get();
        case NPCstate::spell:
            return spellState.get();
    }
    return nullptr;
}

void Enemy::SwitchState(NPCstate state) {
    SwitchTo(StateOf(state));
}

void Enemy::SwitchTo(BaseState* next) {
    // A concrete enemy that made no object for this state keeps the current one.
    if (next == nullptr) return;
    // The old state cleans up before the new one raises its flags; in the other order OnExit could
    // wipe what OnEnter had just set. `currentState` is replaced before OnEnter, so a switch made
    // from inside OnEnter leaves the right object. Switching to the current state runs both calls
    // again.
    if (currentState != nullptr) currentState->OnExit();
    currentState = next;
    currentState->OnEnter(*this);
}

// ---- Turning and looking --------------------------------------------------------------------------

void Enemy::FilpTo(const platform::Object* to) {
    // Sets `faceDir` along with the scale, so code later in the same frame need not wait for
    // OnFrame. Equal x values keep the present facing.
    if (to == nullptr || isHurt || isDead) return;
    const float tx = to->transform.position().x;
    const float x = transform().position().x;
    if (tx > x) {
        faceDir = 1;
        transform().localScale = {1.0f, 1.0f};
    } else if (tx < x) {
        faceDir = -1;
        transform().localScale = {-1.0f, 1.0f};
    }
}

// Leaves `faceDir` to the next OnFrame, which reads it from the scale set here.
void Enemy::FaceAttacker(const platform::Transform& attackTrans) {
    const float ax = attackTrans.position().x;
    const float x = transform().position().x;
    if (ax > x) {
        transform().localScale = {1.0f, 1.0f};
    } else if (ax < x) {
        transform().localScale = {-1.0f, 1.0f};
    }
}

bool Enemy::FoundPlayer() const {
    return static_cast<bool>(platform::Physics::Raycast(transform().position(), {-1.0f, 0.0f}));
}

void Enemy::WallTurn() {
    const PhysicsCheck* probes = physicsCheck.Get();
    if (probes == nullptr) return;
    if (probes->touchLeftWall) {
        transform().localScale.x = 1.0f;
    } else if (probes->touchRightWall) {
        transform().localScale.x = -1.0f;
    }
}

float Enemy::DistanceToTarget() const {
    const platform::Object* t = target.Get();
    if (t == nullptr) return 0.0f;
    return platform::Vec2::Distance(t->transform.position(), transform().position());
}

platform::Vec2 Enemy::DirectionToTarget() const {
    const platform::Object* t = target.Get();
    if (t == nullptr) return {};
    const platform::Vec2 d = t->transform.position() - transform().position();
    const float length = d.Length();
    // Guards the division below. An offset of (3, 4) has length 5 and gives (0.6, 0.8).
    if (length <= kSamePlace) return {};
    return {d.x / length, d.y / length};
}

// ---- The player's attack announcements --------------------------------------------------------

void Enemy::IsPlayerAttack(int index, int ballCount) {
    // The end index lowers the flag at once; for any other index the ball count alone sets the
    // wait, so 4 balls give 1.2 s and 1 ball gives 0.2 s.
    if (index == kAttackEndIndex) {
        isPlayerAttack = false;
        return;
    }
    StartRoutine(WaitPlayerAttack(ballCount > 1 ? kMultiBallAttackSeconds : kSingleBallAttackSeconds));
}

platform::Routine Enemy::WaitPlayerAttack(float waitAttackSec) {
    co_await platform::WaitRealSeconds(waitAttackSec);
    isPlayerAttack = false;
}

// ---- Animation events ---------------------------------------------------------------------------

void Enemy::DestroyAfterAnimation() {
    object().Destroy();
}

void Enemy::AttackFinish() {
    // `isHeavyAttack` is left alone, so a heavy combo step goes on waiting until something else
    // lowers it.
    isAttack = false;
}

// ---- Helpers ------------------------------------------------------------------------------------

void Enemy::GroundBool() {
    const PhysicsCheck* probes = physicsCheck.Get();
    // Without a probe the enemy counts as airborne: the bool is written as false, not left as it
    // was.
    SetBool("isGround", probes != nullptr && probes->isGround);
}

void Enemy::Stop() {
    if (platform::Body* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
}

void Enemy::SetWalkBools(bool walkFront, bool walkBack, bool runFront, bool runBack) {
    platform::Animator* animator = anim.Get();
    if (animator == nullptr) return;
    animator->SetBool("walkFront", walkFront);
    animator->SetBool("walkBack", walkBack);
    animator->SetBool("runFront", runFront);
    animator->SetBool("runBack", runBack);
}

void Enemy::SetBool(const char* name, bool value) {
    if (platform::Animator* animator = anim.Get()) animator->SetBool(name, value);
}

void Enemy::SetTrigger(const char* name) {
    if (platform::Animator* animator = anim.Get()) animator->SetTrigger(name);
}

void Enemy::ResetTrigger(const char* name) {
    if (platform::Animator* animator = anim.Get()) animator->ResetTrigger(name);
}

void Enemy::AddImpulse(platform::Vec2 impulse) {
    if (platform::Body* body = rb.Get()) body->AddImpulse(impulse);
}

void Enemy::AnnounceAttack(int index, int balls) {
    multiAttackEffect.Invoke(index, balls);
}

void Enemy::ShiftCollider() {
    // The comparison makes a repeated call do nothing, so Refresh runs only when the offset has
    // really changed.
    if (platform::BoxCollider* box = boxColl.Get(); box != nullptr && box->offset != attackCollOffset) {
        box->offset = attackCollOffset;
        box->Refresh();
    }
}

void Enemy::RestoreCollider() {
    if (platform::BoxCollider* box = boxColl.Get(); box != nullptr && box->offset != restingCollOffset) {
        box->offset = restingCollOffset;
        box->Refresh();
    }
}

void Enemy::Rebind() {
    if (platform::Animator* animator = anim.Get()) animator->Rebind();
}
