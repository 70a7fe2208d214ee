#pragma once
// The state scripts of the flourish, the landing and the states that return to idle through the
// trigger "endAnim".

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

namespace platform {
class Body;
}
class Character;
class ForceManager;

// The flourish on the spot and moving: a hurt, spell, evade or death ends it; the moving flourish
// dashes towards the facing until it is near the opponent, faster after an appel.
class FlourishFrontFinished : public platform::StateScript {
  public:
    // Dash speeds of the moving flourish, units per second.
    static constexpr float kDashSpeed = 20.0f;
    static constexpr float kAfterJabDashSpeed = 30.0f;

    platform::Ref<Character> _character;
    platform::Ref<platform::Body> rb;
    platform::Ref<ForceManager> forcemanager;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The landing: the player cannot slide while it plays.
class LandFinish : public platform::StateScript {
  public:
    platform::Ref<Character> _character;

    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
};

// Sets "endAnim" at once on any action, or from 0.6 on input or in the air, and at 0.9 anyway.
class EndAnimationFinished : public platform::StateScript {
  public:
    platform::Ref<Character> _character;

    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
};
