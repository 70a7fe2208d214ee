#pragma once
// Drives the player's animation controller: every frame it copies the character's velocity and
// state flags into the controller's parameters, and the character's operations set the triggers
// of the states they start.
//
// Parameters written every frame: floats "FvelocityX" and "BvelocityX" (speed towards and away from
// the facing), "velocityY"; bools "isWalking", "isRunning", "isGround", "isHurt", "isDead",
// "isEvade", "isPerfectDodge", "isAttack", "isLightAttack", "isFlourishFront", "isFlourishStand",
// "afterJab", "isSpell", "isDrink" and "drink_empty".

#include <array>
#include <string_view>

#include "platform/core/Ref.h"
#include "player/IPlayerAnimation.h"

namespace platform {
class Animator;
class AnimatorController;
class Body;
}  // namespace platform

class Character;
class PhysicsCheck;

class PlayerAnimation : public IPlayerAnimation {
  public:
    platform::Ref<platform::Animator> anim;
    platform::Ref<platform::Body> rb;
    platform::Ref<PhysicsCheck> physicsCheck;
    platform::Ref<Character> character;

    // Copies velocity and flags into the controller (the end of each frame tick).
    void SetAnimation();

    // "evadeFront" when running or when the input points the way the player faces, else
    // "evadeBack"; the bool "isAttack" goes false.
    void Evade(int faceDir, float inputDir, bool isRunning);
    void PerfectDodge();
    void Appel();
    // index 1..5; other values set nothing.
    void SlashAttack(int index);
    // index 1..4; other values set nothing.
    void StandAttack(int index);
    void JabAttack(int index);
    void InstantStandAttack();
    void InstantJabAttack();
    void DownKick_1();
    // Stops the body and plays the landing half of the down-kick (a landed "downKick" blow).
    void DownKick_2() override;
    void DownATK_1();
    void SlashGuard1Attack();
    void SlashGuard2Attack();
    void StandGuard1Attack();
    void StandGuard2Attack();
    void JabGuard2Attack();
    void NormalAttack1();
    void NormalAttack2();
    void NormalAttack3();
    void NormalAttack4();
    void NormalAttack5();
    void Ding();
    void SolidStone();
    void PlayerDrink();
    // The three hurt reactions are not shown during a heavy (four-ball) technique.
    void PlayerHurt();
    void PlayerHeavyHurt();
    void PlayerBeKnockOut();
    void PlayerDie();
    // Back to the default state with the parameters at their defaults.
    void RebindAnim();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    enum Param : int {
        kFvelocityX,
        kBvelocityX,
        kVelocityY,
        kIsWalking,
        kIsRunning,
        kIsGround,
        kIsHurt,
        kIsDead,
        kIsEvade,
        kIsPerfectDodge,
        kIsAttack,
        kIsLightAttack,
        kIsFlourishFront,
        kIsFlourishStand,
        kAfterJab,
        kIsSpell,
        kIsDrink,
        kDrinkEmpty,
        kParamCount
    };
    static constexpr std::array<std::string_view, kParamCount> kParamNames = {
        "FvelocityX",      "BvelocityX",      "velocityY", "isWalking",      "isRunning", "isGround",
        "isHurt",          "isDead",          "isEvade",   "isPerfectDodge", "isAttack",  "isLightAttack",
        "isFlourishFront", "isFlourishStand", "afterJab",  "isSpell",        "isDrink",   "drink_empty"};

    void Trigger(std::string_view name);
    bool HeavyAttacking() const;
    // Looks the parameter ids up again when the controller changed.
    void ResolveIds();

    std::array<int, kParamCount> ids_{};
    const platform::AnimatorController* idsFor_ = nullptr;
};
