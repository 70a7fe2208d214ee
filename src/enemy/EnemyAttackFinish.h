#pragma once
// On a boss's attack states: the attack flag is up while the state runs; leaving the state ends
// the attack (and its super armour), turns the boss to the player and ends any lunge.

#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class BossController;
class ForceManager;

class EnemyAttackFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "EnemyAttackFinish";

    platform::Ref<BossController> _bossController;
    platform::Ref<ForceManager> forceManager;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
