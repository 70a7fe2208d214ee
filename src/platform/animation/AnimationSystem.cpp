/*
 * Keeps the enabled animators in one array and advances them in that order. Each animator stores
 * its own slot in systemIndex_, -1 when absent, so leaving needs no search. One that leaves during
 * a step leaves a null behind, because shifting the array would make the running loop skip
 * entries; the gaps are closed after the loop.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"

namespace platform {

void AnimationSystem::Register(Animator& animator) {
    if (animator.systemIndex_ >= 0) return;
    animator.system_ = this;
    animator.systemIndex_ = static_cast<int>(animators_.size());
    animators_.push_back(&animator);
}

void AnimationSystem::Unregister(Animator& animator) {
    if (animator.systemIndex_ < 0) return;
    animators_[static_cast<std::size_t>(animator.systemIndex_)] = nullptr;
    animator.systemIndex_ = -1;
    ++vacant_;
    if (!stepping_) Compact();
}

void AnimationSystem::OnAnimate(float deltaTime) {
    stepping_ = true;
    // Animators enabled during the step wait for the next one.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i];
        if (animator != nullptr && !animator->IsDestroyed()) animator->Advance(deltaTime);
    }
    stepping_ = false;
    if (vacant_ > 0) Compact();
}

// Keeps the order and renumbers the slots: with A, null, C, the animator C moves from slot 2 to
// slot 1.
void AnimationSystem::Compact() {
    std::size_t out = 0;
    for (Animator* animator : animators_) {
        if (animator == nullptr) continue;
        animator->systemIndex_ = static_cast<int>(out);
        animators_[out++] = animator;
    }
    animators_.resize(out);
    vacant_ = 0;
}

}  // namespace platform
