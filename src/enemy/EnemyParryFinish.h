#pragma once
// On a boss's parry (guard) states: an action while the state runs; leaving it ends every action
// flag, the stagger included, and switches the body collider back on.

#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class BossController;
class Data;

class EnemyParryFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "EnemyParryFinish";

    platform::Ref<BossController> _bossController;
    platform::Ref<Data> _data;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;
};
