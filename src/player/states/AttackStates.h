#pragma once
// The state scripts of the player's attack states: the skill techniques, the light blows, the
// guard techniques of the parry combo and the air down-kick. They keep the attack flags while the
// blow plays and end it, open the skill keys again and reset the chains at fractions of the
// animation that each state gives in the controller file (its "timings", by the names below).

#include <array>
#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;
class ForceManager;

// The skill techniques: slash, stand, jab, the instant counters and the air skill attacks.
class AttackFinish : public platform::StateScript {
  public:
    // The chain falls back to its first blow.
    static constexpr std::string_view kComboReset = "comboReset";
    // The earliest end, by input; a heavy technique also ends here on a hurt, spell or evade.
    static constexpr std::string_view kEarliestEnd = "earliestEnd";
    // The end without input.
    static constexpr std::string_view kEnd = "end";
    static constexpr std::array kTimings = {kComboReset, kEarliestEnd, kEnd};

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
    // The first-combo window closes; from here the blow may end.
    static constexpr std::string_view kComboWindowEnd = "comboWindowEnd";
    // The end without input.
    static constexpr std::string_view kEnd = "end";
    static constexpr std::array kTimings = {kComboWindowEnd, kEnd};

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
    // The second-combo window closes; from here the technique may end.
    static constexpr std::string_view kComboWindowEnd = "comboWindowEnd";
    // The end without input.
    static constexpr std::string_view kEnd = "end";
    static constexpr std::array kTimings = {kComboWindowEnd, kEnd};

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
    // The earliest end of the air state, by input. Named apart from the attack's own fractions,
    // which share its states.
    static constexpr std::string_view kAirEarliestEnd = "airEarliestEnd";
    // The end of the air state without input.
    static constexpr std::string_view kAirEnd = "airEnd";
    static constexpr std::array kTimings = {kAirEarliestEnd, kAirEnd};

    platform::Ref<Character> _character;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
