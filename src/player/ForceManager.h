#pragma once
// A fighter's attack movement, for the player and every boss alike: short timed lunges over a
// fixed distance along the facing, chases that stop short of the opponent, impulses towards the
// facing and a constant forward velocity.
//
// Almost every operation is an animation event of the same name placed on the attack clips, so
// the distance and timing of each lunge are authored with the animation. On creation the force
// manager binds them on the animator of its own object:
//
//   "ImpulseMove_01" / "ImpulseMove_02" / "ImpulseMove_05"   int distance
//   "ImpulseMove_Chase" / "ChaseToTarget"                    float duration
//   "AddForceToTarget" / "ConsistentFrontForce"              int
//   "ChaseMove_Force"                                        string ("normalAttack", "totalForce",
//   "chaseForce") "StartConstantVelocity"                                  float speed "StopConstantVelocity"
//   / "StopVelocity"                  no argument
//
// `StopForce()` and `JudgeDistance()` are called by the attack and flourish state scripts and by
// the boss controller.
//
// Lunges and chases run as routines on physics ticks, each writing the body's position on every
// tick until its own duration is over; several may run at once and nothing cancels an earlier
// one. A frozen fighter ends every running lunge or chase at its next tick.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {
class Body;
class Object;
}  // namespace platform
class Data;

class ForceManager : public platform::Component {
  public:
    // A position with the object's drawing depth, as the moves record it.
    struct Vector3 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    // Where the latest lunge or chase started.
    Vector3 startPosition{};
    // Where the latest lunge or chase leads; kept between moves (a chase facing away from the
    // opponent continues from it).
    Vector3 targetPosition{};

  protected:
    // Keep-away distance: chases and chase impulses act only when the opponent is farther away.
    float constantDistance = 20.0f;

  public:
    // The opponent; absent (or destroyed) means no opponent.
    platform::Ref<platform::Object> targetPos;

  private:
    platform::Ref<platform::Body> rb;
    platform::Ref<Data> data;

  protected:
    // +1 when the opponent is strictly to the right, else -1; 0 until the first frame with one.
    int dir = 0;
    // The facing in the world: the artwork's `trueDir` turned by the sign of the scale.
    int FMFaceDir = 0;

  public:
    bool isConsistentForce = false;  // kept for the authored scenes; nothing reads it
    bool isConstantVelocity = false;
    float constantVelocitySpeed = 10.0f;  // always non-negative

    // Opponent x - own x, or 0 without an opponent.
    float CalculateDistance() const;
    // Whether the opponent is farther away than the keep-away distance.
    bool JudgeDistance() const;

    // A lunge of `distance` units along the facing (backwards when negative) over `duration`
    // scaled seconds of physics ticks.
    platform::Routine MoveToTarget(int distance, float duration);
    // A glide from `startPosition` to a point `constantDis` short of the opponent (or, facing away
    // from it, `constantDis` on from the previous destination).
    platform::Routine ChaseTarget(int type, float duration, float constantDis);

    // Lunges of 0.1, 0.2 and 0.5 seconds.
    void ImpulseMove_01(int distance);
    void ImpulseMove_02(int distance);
    void ImpulseMove_05(int distance);
    // A lunge over a third of the gap, when the opponent is beyond the keep-away distance.
    void ImpulseMove_Chase(float duration);
    // A chase that stops 20 units short of the opponent.
    void ChaseToTarget(float duration);
    // An impulse of `force` along the facing.
    void AddForceToTarget(int force);
    // An impulse towards the facing sized by the kind of attack, beyond the keep-away distance.
    void ChaseMove_Force(std::string_view animInfo);
    void StartConstantVelocity(float speed);
    void StopConstantVelocity();
    // Constant forward velocity, only while the opponent is at least 30 units away.
    void ConsistentFrontForce(int consistentVelocity);
    // Ends the constant velocity and leaves the body's velocity as it is.
    void StopForce();
    // Stops the body dead.
    void StopVelocity();

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

  private:
    // The interpolation shared by lunges and chases: from s to e over `duration`, one point per
    // physics tick, ending early when the fighter is frozen.
    platform::Routine Glide(platform::Vec2 s, platform::Vec2 e, float duration);
    void RecordStartPosition();
    void BindAnimationEvents();
    int TrueDir() const;
    bool IsFrozen() const;
};
