#pragma once
// The entrance of the boss list (RepeatBattle, state "ReapeatBattle") and of the difficulty panel
// (ChooseDifficulty, state "ChooseDifficulty"): each plays its state on its own animator whenever
// it is shown, a short slide and fade of the panel.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
}

class RepeatBattle : public platform::Component {
  public:
    static constexpr const char* kState = "ReapeatBattle";
    platform::Ref<platform::Animator> anim;

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

class ChooseDifficulty : public platform::Component {
  public:
    static constexpr const char* kState = "ChooseDifficulty";
    platform::Ref<platform::Animator> anim;

  protected:
    void OnCreate() override;
    void OnEnable() override;
};
