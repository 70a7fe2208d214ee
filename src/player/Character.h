#pragma once
// The player character: turns the player's input into movement, evasion, drinking, attacks, spells
// and skill-ball presses, keeps the player's state flags, and reacts to hits, knock-outs and death.
//
// The flags are the contract with the animation controller: PlayerAnimation copies them into the
// controller every frame, and the state scripts on the player's animation states clear them at
// fixed fractions of each animation. Input handlers test long lists of flags and silently refuse.
//
// The member functions are spread over a few files by concern:
//   Character.cpp            creation, input wiring, frame and physics ticks, animation events
//   CharacterMovement.cpp    walking, running, facing, touch movement, jump, evade, appel
//   CharacterReactions.cpp   drinking, hurt, knock-out, death, perfect dodge
//   CharacterAttacks.cpp     normal attacks, the flourish, spell keys, the ten slot keys
//   CharacterTechniques.cpp  AttackManager, the techniques, parry and normal combos
//
// Lifecycle: on creation it makes its own input-action set (disabled until GameBegin()), finds the
// damage multiplier and force manager of its own object and registers its animation events. The
// "PlayerInput" map is switched off when the component is disabled, on death, and on every frame
// while the opponent is missing.

#include <memory>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneEvent.h"
#include "player/ICharacter.h"
#include "queue/SkillQueueUser.h"

namespace platform {
class Body;
class BoxCollider;
class Object;
class Transform;
struct CallbackContext;
}  // namespace platform

class PlayerInputControl;
class BoolEventSO;
class Data;
class FashuSkill;
class ForceManager;
class PhysicsCheck;
class PlayerAnimation;
class PlayerDamageMultiplier;

// The animation events the character handles, by the names the player's clips call.
namespace character_events {
inline constexpr std::string_view kDodgeForce = "DodgeForce";
inline constexpr std::string_view kNormalAttackCombo = "NormalAttackCombo";
inline constexpr std::string_view kFirstCombo = "FirstCombo";
inline constexpr std::string_view kNextCombo = "NextCombo";
inline constexpr std::string_view kClearAttack = "ClearAttack";
inline constexpr std::string_view kDestroyAfterAnimation = "DestroyAfterAnimation";
inline constexpr std::string_view kEnableBoxColl = "EnableBoxColl";
}  // namespace character_events

class Character : public ICharacter, public SkillQueueUser {
  public:
    using Context = platform::CallbackContext;

    // The dodge animations' impulse, in units per second of velocity change at mass 1.
    static constexpr float kDodgeImpulse = 40.0f;
    // The drink heals once this many scaled seconds after it began, if it is still going.
    static constexpr float kDrinkHealDelay = 1.0f;
    // Scaled seconds a perfect dodge lasts when nothing else ends it.
    static constexpr float kPerfectDodgeSeconds = 0.7f;
    // Scaled seconds a parry-combo confirmation lasts.
    static constexpr float kComfirmComboSeconds = 0.05f;
    // Scaled seconds `canCombo` stays open after NextCombo() before the first guard technique ended.
    static constexpr float kNextComboSeconds = 0.3f;
    // A hit above this damage is a heavy hurt.
    static constexpr int kHeavyHurtDamage = 45;
    // The "Run" value above which the run button counts as held.
    static constexpr float kRunPressed = 0.1f;

    Character();
    ~Character() override;

    // ---- Fields ----------------------------------------------------------------------------
    std::unique_ptr<PlayerInputControl> inputControl;
    platform::Vec2 inputDirection{};
    platform::Vec2 mobileDirection{};
    platform::Ref<platform::Body> rb;
    platform::Ref<PhysicsCheck> physicsCheck;
    platform::Ref<PlayerAnimation> playerAnimation;
    platform::Ref<Data> data;
    platform::Ref<platform::BoxCollider> boxColl;
    platform::Ref<FashuSkill> fashuSkill;
    // The opponent; the player faces it. Without it the player's controls are switched off.
    platform::Ref<platform::Object> target;
    platform::Ref<PlayerDamageMultiplier> playerDamageMultiplier;
    platform::Ref<ForceManager> forceManager;
    float walkSpeed = 0.0f;
    float moveFrontSpeed = 0.0f;
    float moveBackSpeed = 0.0f;
    float runSpeed = 0.0f;
    float currentSpeed = 0.0f;
    float drinkProcess = 0.0f;
    float drinkTimer = 0.0f;
    float healValue = 0.0f;
    int faceDir = 1;
    platform::Vec2 inputDir{};
    float jumpForce = 0.0f;
    float evadeForce = 0.0f;
    float appelForce = 0.0f;  // kept for the authored scenes; nothing reads it
    float hurtForce = 0.0f;   // kept for the authored scenes; nothing reads it
    bool isWalking = false;
    bool isRunning = false;
    bool isHurt = false;
    bool isKnockOut = false;
    bool isHeavyHurt = false;
    bool isDead = false;
    bool isSpell = false;
    bool isDrink = false;
    bool isDrinkEmpty = false;
    bool onAir = false;
    // allowPress, canCombo, isAttack and isLightAttack are the queue's flags (SkillQueueUser).
    bool canNextCombo = false;
    bool comfirmNormalAttackCombo = false;
    bool comfirmFirstCombo = false;
    bool comfirmNextCombo = false;
    int secondComboType = 0;
    int firstComboType = 0;
    bool canNormalAttackCombo = false;
    int normalAttackCombo = 1;
    bool isFlourishFront = false;
    bool afterJab = false;
    float afterJabDuration = 0.0f;
    float afterJabCounter = 0.0f;
    bool isFlourishStand = false;
    bool isHeavyAttack = false;
    bool isEvade = false;
    bool isPerfectDodge = false;
    platform::SceneEvent<int, bool> skillBall;
    platform::SceneEvent<int, int> reading;
    platform::SceneEvent<> drinkVolumeChange;
    BoolEventSO* CameraZoomEvent = nullptr;

    // ---- Battle start, ticks' helpers, facing ---------------------------------------------
    void GameBegin();
    void Walk();
    void Move();
    void Run();
    void FlipTo();
    void SetScaleWithBlur(platform::Vec2 newScale);

    // ---- Touch movement --------------------------------------------------------------------
    void Walk_Right();
    void Walk_Left();
    void Run_Right();
    void Run_Left();
    void CancelMove();

    // ---- Jump, evade, appel, drink (input actions, then touch buttons) ---------------------
    void Jump(const Context& context);
    void Evade(const Context& context);
    void Appel(const Context& context);
    void Drink(const Context& context);
    void Jump();
    void Evade();
    void Appel();
    void Drink();
    platform::Routine DrinkComplete();
    void DrinkEmpty(bool drinkEmpty);
    void DodgeForce();
    // The body collider back on (the end of the jab guard technique, which passes through).
    void EnableBoxColl();

    // ---- Reactions -------------------------------------------------------------------------
    // `attacker`: the transform of the hit area that hit the player.
    void GetHurt(platform::Transform& attacker);
    void BeKnockOut() override;
    void PlayerDead();
    void PerfectDodge();
    platform::Routine StopPerfectDodge();
    void DestroyAfterAnimation();

    // ---- Attacks ---------------------------------------------------------------------------
    void NormalAttack(const Context& context);
    void NormalAttack();
    void FlowerFront(const Context& context);
    void FlowerFrontEnd(const Context& context);
    void Fashu1(const Context& context);
    void Fashu2(const Context& context);
    void Fashu1();
    void Fashu2();
    void One(const Context& context);
    void Two(const Context& context);
    void Three(const Context& context);
    void Four(const Context& context);
    void Five(const Context& context);
    void Six(const Context& context);
    void Seven(const Context& context);
    void Eight(const Context& context);
    void Nine(const Context& context);
    void Ten(const Context& context);
    void One_Mobile();
    void Two_Mobile();
    void Three_Mobile();
    void Four_Mobile();
    void Five_Mobile();
    void Six_Mobile();
    void Seven_Mobile();
    void Eight_Mobile();
    void Nine_Mobile();
    void Ten_Mobile();

    // ---- Techniques and combos -------------------------------------------------------------
    void AttackManager(int index, int ballCount);
    void Slash(int ballCount);
    void Stand(int ballCount);
    void Jab(int ballCount);
    void Ding(int ballCount);
    void SolidStone(int ballCount);
    void SlashGuard1(int ballCount);
    void SlashGuard2(int ballCount);
    void StandGuard1(int ballCount);
    void StandGuard2(int ballCount);
    void JabGuard2(int ballCount);
    void BeginFirstCombo(int comboType) override;
    void ComfirmCombo(int comboType) override;
    platform::Routine StopComfirmCombo();
    platform::Routine StopNextCombo();
    void NormalAttackCombo();
    void NextCombo();
    void FirstCombo();
    void ClearAttack();

  protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

  private:
    void WireInput();
    void RegisterAnimationEvents();
    bool OnGround() const;
    bool Invulnerable() const;
    void Stop();
    void SetHorizontalVelocity();
    void RaiseZoom(bool zoomIn);
    void DisablePlayerInput();
    // The evade and appel share their refusal.
    bool CanEvade() const;
    bool CanDrink() const;
    bool CanJump() const;
    // The common effects of both evade variants; `resetChain` for the input-action variant.
    void StartEvade(bool resetChain);
    // The spell keys: `slot` 1 (immobilize) or 2 (rock solid).
    void SpellKey(int slot);
    void SpellTouch(int slot);
    // Slot keys k = 1..10, keyboard and touch.
    void SlotKey(int slot);
    void SlotTouch(int slot);
    // The opening of every four-ball technique: count, multiplier, stop, attack, heavy.
    void BeginHeavyTechnique(int ballCount);
    // The damage multiplier and the closing of the parry window.
    void Multiply(int ballCount);
    void CloseParryWindow();
};
