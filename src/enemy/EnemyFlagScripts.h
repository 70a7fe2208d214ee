#pragma once
// The ends of the generic enemy's actions, on its animation states. The combo routine and the
// waiting states hold until these flags fall, so every clip that raises one ends it here:
//
//   NPCActionFinish  attacks and guard techniques: at "actionEnd" (and on leaving the state)
//                    `isAttack` and `isHeavyAttack` fall, the bool "isAttack" with them, and the
//                    body collider goes back to its resting offset.
//   NPCEvadeFinish   evades and the leap back: at "evadeEnd" (and on leaving) `isEvade` and the
//                    bool "isEvade" fall.
//   NPCHurtFinish    the stagger: entering raises `isHurt`; at "hurtEnd" (and on leaving) it falls.
//   NPCSpellFinish   the rock solid: at "spellEnd", on the first frame of a stagger, or on leaving,
//                    `isSpell` and the bool "isSpell" fall and the stone look ends.
//
// A flag falls a little before the clip hands over to idle, so the next combo step starts from a
// settled pose rather than from the cross-fade.

#include <array>
#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Enemy;

// A state that ends one of the enemy's actions: once a pass, at its timing or on leaving the state,
// its flags fall (`Lower`). The four scripts differ only in when and what.
class EnemyActionEnd : public platform::StateScript {
  public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  protected:
    explicit EnemyActionEnd(std::string_view timing) : timing_(timing) {}
    // Called on entering the state, with the enemy when there is one.
    virtual void Begin(Enemy&) {}
    // Whether the pass ends now (by default at the timing).
    virtual bool EndsNow(const platform::AnimatorStateInfo& state) const;
    virtual void Lower(platform::Animator& animator, Enemy* enemy) = 0;

    Enemy* enemy() const { return enemy_.Get(); }

  private:
    void End(platform::Animator& animator);
    std::string_view timing_;
    platform::Ref<Enemy> enemy_;
    bool ended_ = false;
};

class NPCActionFinish : public EnemyActionEnd {
  public:
    static constexpr std::string_view kScriptName = "NPCActionFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"actionEnd"};
    NPCActionFinish() : EnemyActionEnd(kTimings[0]) {}

  private:
    void Lower(platform::Animator& animator, Enemy* enemy) override;
};

class NPCEvadeFinish : public EnemyActionEnd {
  public:
    static constexpr std::string_view kScriptName = "NPCEvadeFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"evadeEnd"};
    NPCEvadeFinish() : EnemyActionEnd(kTimings[0]) {}

  private:
    void Lower(platform::Animator& animator, Enemy* enemy) override;
};

class NPCHurtFinish : public EnemyActionEnd {
  public:
    static constexpr std::string_view kScriptName = "NPCHurtFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"hurtEnd"};
    NPCHurtFinish() : EnemyActionEnd(kTimings[0]) {}

  private:
    void Begin(Enemy& enemy) override;
    void Lower(platform::Animator& animator, Enemy* enemy) override;
};

class NPCSpellFinish : public EnemyActionEnd {
  public:
    static constexpr std::string_view kScriptName = "NPCSpellFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"spellEnd"};
    NPCSpellFinish() : EnemyActionEnd(kTimings[0]) {}

  private:
    bool EndsNow(const platform::AnimatorStateInfo& state) const override;
    void Lower(platform::Animator& animator, Enemy* enemy) override;
};

// Registers the four under their class names (once; a second call leaves the registry as it is).
void RegisterEnemyFlagScripts();
