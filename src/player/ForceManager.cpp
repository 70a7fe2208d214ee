/*
 * Moves a fighter in answer to events on its attack clips: by gliding the body along a line, by
 * pushing it with an impulse, or by holding a forward speed. The frame update derives `dir` from
 * the opponent's position and `FMFaceDir` from the scale, and the moves read these later. Gliding
 * moves record a start, work out `targetPosition` and pass both points to `Glide`, which advances
 * on physics ticks. The held speed is only a flag and a number, which the physics step turns into
 * body velocity. Until the first frame with an opponent `FMFaceDir` is 0, so lunges and impulses
 * along the facing come out as zero.
 */
#include "player/ForceManager.h"

#include <cmath>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "player/Data.h"

using platform::Vec2;

namespace {
// The keep-away of `ChaseToTarget`, fixed whatever `constantDistance` says.
constexpr float kChaseKeepAway = 20.0f;
// `ConsistentFrontForce` pushes on only from this far away.
constexpr float kFrontForceReach = 30.0f;
// The impulse of a "normalAttack" chase.
constexpr int kNormalAttackForce = 40;
}  // namespace

void ForceManager::OnCreate() {
    rb = GetComponent<platform::Body>();
    data = GetComponent<Data>();
    BindAnimationEvents();
}

// Event names must match those placed on the clips. Each handler picks the one event parameter its
// move needs; without an animator nothing is bound and the moves can only be called directly.
void ForceManager::BindAnimationEvents() {
    auto* animator = GetComponent<platform::Animator>();
    if (animator == nullptr) return;
    using Event = platform::AnimationEvent;
    animator->AddEventHandler("ImpulseMove_01", *this,
                              [this](const Event& e) { ImpulseMove_01(e.intParameter); });
    animator->AddEventHandler("ImpulseMove_02", *this,
                              [this](const Event& e) { ImpulseMove_02(e.intParameter); });
    animator->AddEventHandler("ImpulseMove_05", *this,
                              [this](const Event& e) { ImpulseMove_05(e.intParameter); });
    animator->AddEventHandler("ImpulseMove_Chase", *this,
                              [this](const Event& e) { ImpulseMove_Chase(e.floatParameter); });
    animator->AddEventHandler("ChaseToTarget", *this,
                              [this](const Event& e) { ChaseToTarget(e.floatParameter); });
    animator->AddEventHandler("AddForceToTarget", *this,
                              [this](const Event& e) { AddForceToTarget(e.intParameter); });
    animator->AddEventHandler("ChaseMove_Force", *this,
                              [this](const Event& e) { ChaseMove_Force(e.stringParameter); });
    animator->AddEventHandler("StartConstantVelocity", *this,
                              [this](const Event& e) { StartConstantVelocity(e.floatParameter); });
    animator->AddEventHandler("StopConstantVelocity", *this, [this] { StopConstantVelocity(); });
    animator->AddEventHandler("ConsistentFrontForce", *this,
                              [this](const Event& e) { ConsistentFrontForce(e.intParameter); });
    animator->AddEventHandler("StopVelocity", *this, [this] { StopVelocity(); });
}

int ForceManager::TrueDir() const {
    // Without a combat record the artwork counts as drawn facing right, the record's own default.
    const Data* record = data.Get();
    return record != nullptr ? record->trueDir : 1;
}

bool ForceManager::IsFrozen() const {
    const Data* record = data.Get();
    return record != nullptr && record->isFrozen;
}

// With no opponent both directions keep their last values, so a move started after the opponent is
// gone still follows the last known facing.
void ForceManager::OnFrame() {
    const platform::Object* opponent = targetPos.Get();
    if (opponent == nullptr) return;
    dir = opponent->transform.position().x - transform().position().x > 0.0f ? 1 : -1;
    // Artwork drawn facing left has `trueDir` -1: a positive scale then gives -1 and a mirrored
    // one gives +1.
    FMFaceDir = transform().localScale.x > 0.0f ? TrueDir() : -TrueDir();
}

void ForceManager::OnPhysicsStep() {
    platform::Body* body = rb.Get();
    if (!isConstantVelocity || body == nullptr) return;
    // Only x is written, so falling and jumping go on undisturbed. The facing is read afresh on
    // each step, so a fighter that turns round reverses its push.
    body->SetVelocityX(constantVelocitySpeed * static_cast<float>(FMFaceDir));
}

float ForceManager::CalculateDistance() const {
    const platform::Object* opponent = targetPos.Get();
    if (opponent == nullptr) return 0.0f;
    return opponent->transform.position().x - transform().position().x;
}

// The comparison is strict and ignores the side. Without an opponent the distance is 0, which is
// not beyond the default keep-away of 20.
bool ForceManager::JudgeDistance() const {
    return constantDistance < std::fabs(CalculateDistance());
}

void ForceManager::RecordStartPosition() {
    const Vec2 p = transform().position();
    startPosition = {p.x, p.y, transform().z};
}

platform::Routine ForceManager::Glide(Vec2 s, Vec2 e, float duration) {
    float timer = 0.0f;
    while (timer < duration) {
        const float t = platform::Clamp01(timer / duration);
        if (platform::Body* body = rb.Get()) body->MovePosition(s + (e - s) * t);
        timer += platform::Time::fixedDeltaTime;
        // A frozen fighter stays where it is: no jump to the end point.
        if (IsFrozen()) co_return;
        co_await platform::NextPhysicsStep();
    }
    if (platform::Body* body = rb.Get()) body->MovePosition(e);
}

platform::Routine ForceManager::MoveToTarget(int distance, float duration) {
    const Vec2 own = transform().position();
    targetPosition = {own.x + static_cast<float>(distance * FMFaceDir), own.y, transform().z};
    co_await Glide(own, {targetPosition.x, targetPosition.y}, duration);
}

// `type` is the `dir` taken when the chase was requested, while the facing is read when the
// routine runs. With the opponent at x = 100 and a keep-away of 20, a chase to the right ends at
// 80 and one to the left at 120. The destination is fixed once, so an opponent who moves on is not
// followed.
platform::Routine ForceManager::ChaseTarget(int type, float duration, float constantDis) {
    const platform::Object* opponent = targetPos.Get();
    if (opponent == nullptr) co_return;  // nothing to chase
    const float opponentX = opponent->transform.position().x;
    if (type == -1 && FMFaceDir == -1) {
        targetPosition.x = opponentX + constantDis;
    } else if (type == 1 && FMFaceDir == 1) {
        targetPosition.x = opponentX - constantDis;
    } else {
        // Facing away from the opponent: on from where the previous move was headed.
        targetPosition.x = targetPosition.x + constantDis * static_cast<float>(FMFaceDir);
    }
    co_await Glide({startPosition.x, startPosition.y}, {targetPosition.x, targetPosition.y}, duration);
}

void ForceManager::ImpulseMove_01(int distance) {
    RecordStartPosition();
    StartRoutine(MoveToTarget(distance, 0.1f));
}

void ForceManager::ImpulseMove_02(int distance) {
    RecordStartPosition();
    StartRoutine(MoveToTarget(distance, 0.2f));
}

void ForceManager::ImpulseMove_05(int distance) {
    RecordStartPosition();
    StartRoutine(MoveToTarget(distance, 0.5f));
}

// The lunge follows the facing, not the side the opponent is on. A gap of 50 gives 16 units, since
// the third is cut to a whole number; a gap of exactly the keep-away distance gives no move.
void ForceManager::ImpulseMove_Chase(float duration) {
    const float gap = std::fabs(CalculateDistance());
    if (gap <= constantDistance) return;
    RecordStartPosition();
    StartRoutine(MoveToTarget(static_cast<int>(gap / 3.0f), duration));
}

void ForceManager::ChaseToTarget(float duration) {
    RecordStartPosition();
    StartRoutine(ChaseTarget(dir, duration, kChaseKeepAway));
}

void ForceManager::AddForceToTarget(int force) {
    platform::Body* body = rb.Get();
    if (body == nullptr) return;
    body->AddImpulse({static_cast<float>(force * FMFaceDir), 0.0f});
}

// The gap is cut to a whole number before doubling: at 45.8, "totalForce" pushes with 45 and
// "chaseForce" with 90. Other strings push nothing.
void ForceManager::ChaseMove_Force(std::string_view animInfo) {
    const float gap = std::fabs(CalculateDistance());
    if (gap <= constantDistance) return;
    if (animInfo == "normalAttack") {
        AddForceToTarget(kNormalAttackForce);
    } else if (animInfo == "totalForce") {
        AddForceToTarget(static_cast<int>(gap));
    } else if (animInfo == "chaseForce") {
        AddForceToTarget(2 * static_cast<int>(gap));
    }
}

void ForceManager::StartConstantVelocity(float speed) {
    // The sign is dropped because the direction comes from `FMFaceDir` in the physics step.
    constantVelocitySpeed = std::fabs(speed);
    isConstantVelocity = true;
}

void ForceManager::StopConstantVelocity() {
    // The flag must be cleared as well as the velocity, or the next physics step would set the
    // speed again.
    isConstantVelocity = false;
    if (platform::Body* body = rb.Get()) body->SetVelocityX(0.0f);
}

void ForceManager::ConsistentFrontForce(int consistentVelocity) {
    // Too close, this returns without touching the flag, so a constant velocity already running
    // carries on.
    if (std::fabs(CalculateDistance()) < kFrontForceReach) return;
    constantVelocitySpeed = std::fabs(static_cast<float>(consistentVelocity));
    isConstantVelocity = true;
}

void ForceManager::StopForce() {
    isConstantVelocity = false;
}

void ForceManager::StopVelocity() {
    if (platform::Body* body = rb.Get()) body->SetVelocity({0.0f, 0.0f});
}
