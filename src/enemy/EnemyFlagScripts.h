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

class NPCActionFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "NPCActionFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"actionEnd"};

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  private:
    void End(platform::Animator& animator);
    platform::Ref<Enemy> enemy_;
    bool ended_ = false;
};

class NPCEvadeFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "NPCEvadeFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"evadeEnd"};

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  private:
    void End(platform::Animator& animator);
    platform::Ref<Enemy> enemy_;
    bool ended_ = false;
};

class NPCHurtFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "NPCHurtFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"hurtEnd"};

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  private:
    platform::Ref<Enemy> enemy_;
    bool ended_ = false;
};

class NPCSpellFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "NPCSpellFinish";
    static constexpr std::array<std::string_view, 1> kTimings = {"spellEnd"};

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  private:
    void End(platform::Animator& animator);
    platform::Ref<Enemy> enemy_;
    bool ended_ = false;
};

// Registers the four under their class names (once; a second call leaves the registry as it is).
void RegisterEnemyFlagScripts();
