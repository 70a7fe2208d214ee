#pragma once
// The generic enemy: the host of nine state objects (NPCstate) that hands every frame tick and
// physics tick to the current one, turns the enemy, looks for the player and reacts to the events
// of its combat-stats record. Its only concrete kind is the sparring adept, Taros2, which creates
// the states on creation.
//
// The action flags (`isAttack`, `isHeavyAttack`, `isEvade`, `isSpell`, `isHurt`) are raised by
// the states and the combo steps and lowered by the state scripts on the enemy's animation states
// (EnemyFlagScripts.h), by AttackFinish and by a stagger; the deciding states wait until they
// have fallen.
//
// Wiring the scene supplies (see EnemyWiring.h): the record's OnTakeLightDamage, OnTakeDamage,
// OnKnockOut and OnDie; the player's attack event to IsPlayerAttack; the player's death to
// PlayerDie; `target`, `player`, the speeds and forces, `enemyAudio` and `multiAttackEffect`'s
// listeners.

#include <memory>

#include "enemy/BaseState.h"
#include "enemy/NPCstate.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneEvent.h"
#include "platform/physics/Layers.h"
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
class IEnemyDodgeCue;
class PhysicsCheck;
class SolidStone;
class VoidEvent;

// isAttack comes from IBossController: the player's parry cue and its rock solid ask it of
// whatever attacks them, boss or sparring partner.
class Enemy : public IBossController {
  public:
    // Real seconds `isPlayerAttack` stays up after a multi-ball and a single-ball technique.
    static constexpr float kMultiBallAttackSeconds = 1.2f;
    static constexpr float kSingleBallAttackSeconds = 0.2f;
    // The index of the player's attack event meaning "the attack ended".
    static constexpr int kAttackEndIndex = 99;
    // The (skill index, ball count) pairs the enemy announces on multiAttackEffect.
    static constexpr int kSlashFamilyIndex = 1;
    static constexpr int kSlashFamilyBalls = 4;
    static constexpr int kGuardIndex = 6;
    static constexpr int kGuardBalls = 1;
    static constexpr int kStaggerIndex = 99;
    static constexpr int kStaggerBalls = 5;

    platform::Ref<platform::Body> rb;
    platform::Ref<Data> data;
    platform::Ref<platform::Animator> anim;
    platform::Ref<PhysicsCheck> physicsCheck;
    platform::Ref<platform::BoxCollider> boxColl;
    // The evade whoosh; set by the scene (the cue component lives on the same object).
    IEnemyDodgeCue* enemyAudio = nullptr;
    platform::Ref<ForceManager> forceManager;  // not used by the generic enemy's own code
    // The player's root: what the enemy faces, measures and chases.
    platform::Ref<platform::Object> target;
    platform::Ref<Character> player;
    float walkSpeed = 0.0f;  // units per second
    float runSpeed = 0.0f;   // units per second
    float currentSpeed = 0.0f;
    // The horizontal scale truncated to an int, refreshed every frame.
    int faceDir = 0;
    float hurtForce = 0.0f;
    float evadeForce = 0.0f;
    float appelForce = 0.0f;
    float jumpForce = 0.0f;  // not read by any rule
    int combo = 0;           // not read by any rule
    // The hit area that hit the enemy last.
    platform::Ref<platform::Object> attacker;
    bool front = false;
    bool back = false;
    bool isHurt = false;
    bool isDead = false;
    // isAttack: IBossController.
    bool isHeavyAttack = false;
    bool isFrozen = false;
    bool isEvade = false;
    bool isSpell = false;
    bool isPlayerAttack = false;
    // While true the idle state makes no decisions (the guide holds its sparring partner so).
    bool trainingMode = false;
    platform::Vec2 centerOffset{};        // development aid only
    platform::Vec2 checkSize{};           // not read by any rule
    float checkDistance = 0.0f;           // development aid only
    platform::LayerMask attackLayer = 0;  // not read by any rule
    platform::Ref<SolidStone> solidStone;
    // The body collider's offset while the slash, the stand and one guard technique lean into the
    // blow (set by WaitChangeColl), in the collider's units; the scene sets it for its figure. The
    // action's end puts back the offset the collider had when the enemy was created.
    platform::Vec2 attackCollOffset{-1.0f, 35.0f};
    platform::Vec2 restingCollOffset{};
    // (skill index, ball count) of the enemy's own attacks, as the player's attack event says them.
    platform::SceneEvent<int, int> multiAttackEffect;
    platform::SceneEvent<int> cameraSizeChange;  // never raised
    VoidEvent* cameraShakeEvent = nullptr;

    std::unique_ptr<BaseState> moveState;
    std::unique_ptr<BaseState> comboState;
    std::unique_ptr<BaseState> attackState;
    std::unique_ptr<BaseState> evadeState;
    std::unique_ptr<BaseState> runState;
    std::unique_ptr<BaseState> hurtState;
    std::unique_ptr<BaseState> idleState;
    std::unique_ptr<BaseState> parryState;
    std::unique_ptr<BaseState> spellState;
    BaseState* currentState = nullptr;

    // ---- Turning, looking, switching -----------------------------------------------------------
    // Faces `to` (nothing when absent, hurt or dead, or straight above).
    void FilpTo(const platform::Object* to);
    // A ray to the left, unlimited, default layers: whether it hits any collider.
    bool FoundPlayer() const;
    void SwitchState(NPCstate state);
    // The state object an enum value selects (null if the concrete enemy made none).
    BaseState* StateOf(NPCstate state) const;

    // ---- Reactions to the record ------------------------------------------------------------
    void OnTakeLightDamage(platform::Transform& attackTrans);
    void OnTakeDamage(platform::Transform& attackTrans);
    void BeKnockOut();
    void BeReKnockOut() override;
    void OnDie();
    void PlayerDie();

    // ---- The player's attack announcements ----------------------------------------------------
    void IsPlayerAttack(int index, int ballCount);
    platform::Routine WaitPlayerAttack(float waitAttackSec);

    // ---- Animation events ---------------------------------------------------------------------
    void DestroyAfterAnimation();
    void AttackFinish();

    // ---- What the states share ----------------------------------------------------------------
    // Distance to `target` in the x-y plane (0 without a target).
    float DistanceToTarget() const;
    // Unit vector from the enemy to `target` (zero without one, or when they stand together).
    platform::Vec2 DirectionToTarget() const;
    // Copies the ground probe into the animation bool "isGround".
    void GroundBool();
    // Sets the body's velocity to (0, 0).
    void Stop();
    // After a decision: a touched wall turns the enemy away from it.
    void WallTurn();
    // The four walk bools in one go.
    void SetWalkBools(bool walkFront, bool walkBack, bool runFront, bool runBack);
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
    void ResetTrigger(const char* name);
    void AddImpulse(platform::Vec2 impulse);
    // Raises multiAttackEffect(index, balls).
    void AnnounceAttack(int index, int balls);
    // The body collider to attackCollOffset, and back to restingCollOffset.
    void ShiftCollider();
    void RestoreCollider();

  protected:
    // Finds the enemy's parts on its own object; the concrete enemy creates its states after this.
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

  private:
    void SwitchTo(BaseState* next);
    // Faces the attacker without FilpTo's guards.
    void FaceAttacker(const platform::Transform& attackTrans);
    // The stagger path shared by the knock-outs: effect, rebind, hurt, hurt state.
    void Stagger();
    void Rebind();
};
