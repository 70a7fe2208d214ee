#pragma once
// Mirrors the boss's flags and ground probe into its animation controller every frame: the bools
// "isGround", "walkFront", "walkBack", "isHurt", "isDead", "isAttack", "isSpell", "isFrozen".

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class AnimatorController;
}  // namespace platform
class BossController;

class EnemyAnimation : public platform::Component {
  public:
    platform::Ref<platform::Animator> anim;
    platform::Ref<BossController> bossController;

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    // Parameter ids of the mirrored bools, looked up again when the controller changes.
    void ResolveIds();
    const platform::AnimatorController* resolvedFor_ = nullptr;
    std::array<int, 8> ids_{};
};
