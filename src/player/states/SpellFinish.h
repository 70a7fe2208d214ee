#pragma once
// The state script of the spell states "ding" and "solidStone": the player casts while they play,
// and the rock solid ends near the end of its animation or on a hit.

#include <array>
#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class Character;
class SolidStone;

class SpellFinish : public platform::StateScript {
  public:
    // The rock solid ends once the progress is past it (strictly), read on "solidStone" only.
    static constexpr std::string_view kRockSolidEnd = "rockSolidEnd";
    static constexpr std::array kTimings = {kRockSolidEnd};

    platform::Ref<Character> _character;
    platform::Ref<SolidStone> solidStone;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
