#pragma once
// The state scripts of the player's attack states: the skill techniques, the light blows, the
// guard techniques of the parry combo and the air down-kick. They keep the attack flags while the
// blow plays and end it, open the skill keys again and reset the chains at fixed fractions of the
// animation.

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;
class ForceManager;

// The skill techniques: slash, stand, jab, the instant counters and the air skill attacks.
class AttackFinish : public platform::StateScript {
  public:
    platform::Ref<Character> _character;
    platform::Ref<ForceManager> forceManager;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The five normal attacks and the other light blows; a parry combo confirmed early in the blow
// turns into its first guard technique.
class LightAttackFinished : public platform::StateScript {
  public:
    platform::Ref<Character> _character;
    platform::Ref<ForceManager> forceManager;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The guard techniques; a second parry combo confirmed early in the first one follows it.
class ParryFinish : public platform::StateScript {
  public:
    platform::Ref<Character> _character;
    platform::Ref<ForceManager> forceManager;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The air down-kick: the player is in an air attack while it plays.
class downKick : public platform::StateScript {
  public:
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
