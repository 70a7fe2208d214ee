#pragma once
// The state scripts of the player's reactions and evasions: the hurt states (light, heavy,
// knock-out), the evade and appel states and the perfect-dodge state.

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;
class Data;

// Hurt, heavy hurt and knock-out: a light hurt locks the player until 0.9 of its animation, a
// heavy hurt can be left from its middle by moving, evading or casting, a knock-out holds to 0.95.
class DamageFinish : public platform::StateScript {
  public:
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The evade and the appel: invulnerable while they play, the evade flag falls at 0.9.
class EvadeFinish : public platform::StateScript {
  public:
    platform::Ref<Data> _data;
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The perfect dodge: invulnerable while it plays, the perfect-dodge flag falls at 0.7.
class DodgeFinish : public platform::StateScript {
  public:
    platform::Ref<Data> _data;
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
