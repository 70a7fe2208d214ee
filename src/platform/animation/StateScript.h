#pragma once
// Behaviour attached to animation states by name in the controller file. Each animator makes its
// own instance per state, so a script may keep references found on entering (game scripts look up
// components with animator.GetComponent<T>()).
//
// When a layer changes state, the old state's OnStateExit runs before the new state's
// OnStateEnter. OnStateUpdate runs every animation step while the state is current, with its
// normalized time, also while the animator's speed is 0.

#include "platform/animation/AnimatorStateInfo.h"

namespace platform {

class Animator;

class StateScript {
  public:
    StateScript() = default;
    virtual ~StateScript() = default;
    StateScript(const StateScript&) = delete;
    StateScript& operator=(const StateScript&) = delete;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace platform
