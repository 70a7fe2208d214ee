#pragma once
// Advances every enabled animator at step 5 of the frame, by the scaled frame time. Animators add
// themselves when enabled and leave when disabled, so a frame touches only live animators, in the
// order they were enabled. Add the system to the world before building scenes with animators.

#include <cstddef>
#include <vector>

#include "platform/core/System.h"

namespace platform {

class Animator;

class AnimationSystem : public System {
  public:
    void OnAnimate(float deltaTime) override;

    void Register(Animator& animator);
    void Unregister(Animator& animator);
    std::size_t animatorCount() const { return animators_.size() - vacant_; }

  private:
    void Compact();

    std::vector<Animator*> animators_;  // null where an animator left during a step
    std::size_t vacant_ = 0;
    bool stepping_ = false;
};

}  // namespace platform
