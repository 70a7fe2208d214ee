#pragma once
// The state scripts of the flourish, the landing and the states that return to idle through the
// trigger "endAnim".

#include <array>
#include <string_view>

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

// Sets "endAnim" at once on any action, from its earliest return on input or in the air, and at its
// return anyway.
class EndAnimationFinished : public platform::StateScript {
  public:
    // The earliest return to idle, on input or in the air.
    static constexpr std::string_view kEarliestReturn = "earliestReturn";
    // The return to idle without input.
    static constexpr std::string_view kReturn = "return";
    static constexpr std::array kTimings = {kEarliestReturn, kReturn};

    platform::Ref<Character> _character;

    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
};
