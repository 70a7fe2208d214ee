#pragma once
// The state scripts of the player's reactions and evasions: the hurt states (light, heavy,
// knock-out), the evade and appel states and the perfect-dodge state.

#include <array>
#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;
class Data;

// Hurt, heavy hurt and knock-out: a light hurt locks the player until near its end, a heavy hurt
// can be left from its middle by moving, evading or casting, a knock-out holds almost to its end.
class DamageFinish : public platform::StateScript {
  public:
    // The earliest end of a heavy hurt, by moving, evading or casting.
    static constexpr std::string_view kHeavyEarliestEnd = "heavyEarliestEnd";
    // The end of a light hurt.
    static constexpr std::string_view kLightEnd = "lightEnd";
    // The end of a heavy hurt without input.
    static constexpr std::string_view kHeavyEnd = "heavyEnd";
    // The end of a knock-out (read on the state named "knockOut" only).
    static constexpr std::string_view kKnockOutEnd = "knockOutEnd";
    static constexpr std::array kTimings = {kHeavyEarliestEnd, kLightEnd, kHeavyEnd, kKnockOutEnd};

    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The evade and the appel: invulnerable while they play, the evade flag falls near their end.
class EvadeFinish : public platform::StateScript {
  public:
    // The evade flag falls.
    static constexpr std::string_view kEvadeEnd = "evadeEnd";
    static constexpr std::array kTimings = {kEvadeEnd};

    platform::Ref<Data> _data;
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};

// The perfect dodge: invulnerable while it plays, the perfect-dodge flag falls before its end.
class DodgeFinish : public platform::StateScript {
  public:
    // The perfect-dodge flag falls.
    static constexpr std::string_view kPerfectDodgeEnd = "perfectDodgeEnd";
    static constexpr std::array kTimings = {kPerfectDodgeEnd};

    platform::Ref<Data> _data;
    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
