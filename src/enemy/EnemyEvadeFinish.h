#pragma once
// On a boss's evade states: entering ends a stagger and counts as an action until the state is
// left.

#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class BossController;

class EnemyEvadeFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "EnemyEvadeFinish";

    platform::Ref<BossController> _bossController;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
