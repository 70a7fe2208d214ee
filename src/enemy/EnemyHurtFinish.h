#pragma once
// On a boss's hurt, heavy-hurt, knock-out and death states: the boss is hurt while the state runs
// and recovers when it is left.

#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class BossController;

class EnemyHurtFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "EnemyHurtFinish";

    platform::Ref<BossController> _bossController;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
