#pragma once
// The state script of the drink states ("drink", "walk-front-drink", "walk-back-drink",
// "walk_front_drink_empty", "walk_back_drink_empty"): it records the drink's progress, switches
// between the standing and walking drink when the player changes direction during the first two
// seconds, and ends the drink.

#include <array>
#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;

class DrinkFinished : public platform::StateScript {
  public:
    // The cross-fade between the drink states: its length (normalized), the latest drink time at
    // which it happens, and the layer the drink states live on.
    static constexpr float kCrossFade = 0.1f;
    static constexpr float kLatestSwitchSeconds = 2.0f;
    static constexpr int kDrinkLayer = 4;
    // The drink ends (unless its time ran out before), a fraction of the drink state.
    static constexpr std::string_view kDrinkEnd = "drinkEnd";
    static constexpr std::array kTimings = {kDrinkEnd};

    platform::Ref<Character> _character;
    float _lastInputX = 0.0f;
    float drinkDuration = 2.2f;  // scaled seconds

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

    // The drink state for an input x, with drink left and with an empty supply.
    std::string_view GetTargetState(float inputX) const;
    std::string_view GetTargetStateDrinkEmpty(float inputX) const;
    bool ShouldChangeDirection(float currentInputX) const;

  private:
    // 1 towards the facing, -1 away from it, 0 without input.
    int Heading(float inputX) const;
};
