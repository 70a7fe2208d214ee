/*
 * Copies a boss's state into its animator each frame through numeric parameter ids. The ids are
 * looked up by name once per controller, so OnFrame compares the current controller with the one
 * last resolved and refreshes the ids first when they differ. If the animator or the boss is
 * absent, the frame does nothing.
 */
#include "enemy/EnemyAnimation.h"

#include <string_view>

#include "enemy/BossController.h"
#include "platform/animation/Animator.h"
#include "player/PhysicsCheck.h"

namespace {
// The order is tied to `values` in OnFrame: entry 3 here, "isHurt", takes values[3]. A change to
// one list needs the same change in the other.
constexpr std::array<std::string_view, 8> kBools = {"isGround", "walkFront", "walkBack", "isHurt",
                                                    "isDead",   "isAttack",  "isSpell",  "isFrozen"};
}  // namespace

void EnemyAnimation::OnCreate() {
    anim = GetComponent<platform::Animator>();
    bossController = GetComponent<BossController>();
}

void EnemyAnimation::ResolveIds() {
    // Needs a live `anim`; OnFrame calls this only after its null test.
    platform::Animator& animator = *anim;
    resolvedFor_ = animator.controller();
    for (std::size_t i = 0; i < kBools.size(); ++i)
        ids_[i] = animator.ParameterId(kBools[i]);
}

void EnemyAnimation::OnFrame() {
    platform::Animator* animator = anim.Get();
    const BossController* boss = bossController.Get();
    if (animator == nullptr || boss == nullptr) return;
    if (animator->controller() != resolvedFor_) ResolveIds();
    const PhysicsCheck* probes = boss->physicsCheck.Get();
    const bool values[8] = {probes != nullptr && probes->isGround,
                            boss->walkFront,
                            boss->walkBack,
                            boss->isHurt,
                            boss->isDead,
                            boss->isAttack,
                            boss->isSpell,
                            boss->isFrozen};
    for (std::size_t i = 0; i < kBools.size(); ++i) {
        // The ground bool needs the probe; without one it is left as it is.
        if (i == 0 && probes == nullptr) continue;
        animator->SetBool(ids_[i], values[i]);
    }
}
