#pragma once
// On a boss's rock-solid state: the spell runs until 95 % of the animation or the first frame of
// a stagger, whichever comes first; leaving the state ends it too and switches the body collider
// back on.

#include <string_view>

#include "platform/animation/StateScript.h"
#include "platform/core/Ref.h"

class BossController;
class SolidStone;

class EnemySpellFinish : public platform::StateScript {
  public:
    static constexpr std::string_view kScriptName = "EnemySpellFinish";
    // Wrapped normalized time at which the rock solid ends.
    static constexpr float kSpellEnd = 0.95f;

    platform::Ref<BossController> _bossController;
    platform::Ref<SolidStone> _solidStone;

    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                      int layer) override;
    void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                       int layer) override;
    void OnStateExit(platform::Animator& animator, const platform::AnimatorStateInfo& state,
                     int layer) override;

  private:
    void EndSpell();
};
