#pragma once
// A boss: the host of four state objects (idle, move, combo, hurt) that hands every frame tick and
// physics tick to the current one, turns the boss, and reacts to the events of its combat-stats
// record. The concrete bosses derive from it, call its OnCreate first and then create their
// states.
//
// The action flags (`isAttack`, `isHeavyAttack`, `isSpell`, `isHurt`) are raised by combo steps
// and by the reactions below, and lowered by the state scripts on the boss's animation states
// (EnemyAttackFinish and friends); a combo step waits until they have fallen.
//
// Lifecycle: on creation it finds its body, record, animator, probes, body collider, rock-solid
// look and force manager on its own object and binds its animation events ("AttackFinish",
// "DestroyAfterAnimation", "VoidAnimationEvent"). When enabled it enters idle and resets the
// animator; when disabled the current state is left.
//
// Wiring the scene supplies (see BossWiring.h for the record's events): the record's
// OnTakeLightDamage, OnTakeDamage, OnKnockOut, BreakFrozen and OnDie; the player's `reading`
// event to IsPlayerAttack; the player's death to PlayerDie.

#include <memory>

#include "enemy/BossState.h"
#include "enemy/IState.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "player/IBossController.h"

namespace platform {
class Animator;
class Body;
class BoxCollider;
class Object;
class Transform;
}  // namespace platform

class Character;
class Data;
class ForceManager;
class PhysicsCheck;
class SolidStone;
class VoidEvent;

class BossController : public IBossController {
  public:
    // A heavy blow at least this strong always causes a heavy hurt (and breaks super armour).
    static constexpr int kHeavyHurtDamage = 30;
    // Real seconds `isPlayerAttack` stays up after a multi-ball and a single-ball technique.
    static constexpr float kMultiBallAttackSeconds = 1.2f;
    static constexpr float kSingleBallAttackSeconds = 0.2f;
    // The index of the player's attack event meaning "the attack ended".
    static constexpr int kAttackEndIndex = 99;

    platform::Ref<platform::Body> rb;
    platform::Ref<Data> data;
    platform::Ref<platform::Animator> anim;
    platform::Ref<PhysicsCheck> physicsCheck;
    platform::Ref<platform::BoxCollider> boxColl;
    platform::Ref<SolidStone> solidStone;
    platform::Ref<ForceManager> forceManager;
    // The player: what the boss faces, measures and walks to.
    platform::Ref<platform::Object> target;
    // Not read by any rule; kept for the authored scenes.
    platform::Ref<Character> player;
    // Magnitude of the boss's uniform scale; every turn writes (±bossScale, bossScale).
    float bossScale = 1.0f;
    float walkSpeed = 0.0f;  // units per second
    float currentSpeed = 0.0f;
    // The horizontal scale truncated to an int, refreshed every frame; ±1 right after FilpTo.
    int faceDir = 0;
    float hurtForce = 0.0f;  // not read by any rule
    float appelForce = 0.0f;
    bool walkFront = false;
    bool walkBack = false;
    bool isGround = false;  // not read by any rule
    bool front = false;
    bool back = false;
    bool isHurt = false;
    bool isDead = false;
    // isAttack: IBossController.
    bool isHeavyAttack = false;
    bool isFrozen = false;
    bool isSpell = false;
    bool isPlayerAttack = false;
    // While true the idle state makes no decisions (TrainingMode sets it).
    bool trainingMode = false;
    float decisionInterval = 0.6f;  // seconds
    float decisionTimer = 0.0f;
    // Distance to `target` in the x-y plane, refreshed every frame.
    float distance = 0.0f;
    // Unit direction to the player, refreshed by the move state's physics tick.
    platform::Vec2 playerDir{};
    // The camera-shake channel.
    VoidEvent* cameraShakeEvent = nullptr;

    IState* currentState = nullptr;
    std::unique_ptr<IState> idleState;
    std::unique_ptr<IState> hurtState;
    std::unique_ptr<IState> moveState;
    std::unique_ptr<IState> comboState;

    // ---- Turning and looking ----------------------------------------------------------------
    // Faces `target` (nothing when absent, hurt or dead, or straight above).
    void FilpTo(const platform::Object* target);
    // Turns away from a wall the probes touch.
    void FlipWhileTouchWall();
    // A ray to the left, unlimited, default layers: whether it hits any collider.
    bool FoundPlayer() const;
    void SwitchState(BossState state);

    // ---- Reactions to the record --------------------------------------------------------------
    void OnTakeLightDamage(platform::Transform& attackTrans);
    void OnTakeDamage(platform::Transform& attackTrans);
    void HeavyHurt();
    virtual void BeKnockOut();
    virtual void BreakFroze();
    void BeReKnockOut() override;
    void OnDie();
    void PlayerDie();

    // ---- The player's attack announcements ------------------------------------------------------
    void IsPlayerAttack(int index, int ballCount);
    platform::Routine WaitPlayerAttack(float waitAttackSec);

    // ---- Animation events ------------------------------------------------------------------------
    void DestroyAfterAnimation();
    void VoidAnimationEvent();
    void AttackFinish();

    // The state object an enum value selects (null if the concrete boss made none).
    IState* StateOf(BossState state) const;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

  private:
    // The hit reactions' switch to hurt: exit the current state, enter the hurt state.
    void SwitchToHurt();
    void SwitchTo(IState* next);
    void Rebind();
    void SetTrigger(const char* name);
    void StopForce();
    // Faces the boss right (f = 1) or left (f = -1) in the world, allowing for the artwork's facing.
    void SetFacing(int f);
    void PlayBeHitVoice();
};
