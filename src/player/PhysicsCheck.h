#pragma once
// A fighter's contact sensing: every frame three small circles around the fighter are probed
// against the ground layers, one below (standing on the ground) and one at each side (touching a
// wall on the left or the right). The offsets are in world space and do not turn with the
// fighter: the left probe is always the one on the left.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Layers.h"

namespace platform {
class CapsuleCollider;
}

class PhysicsCheck : public platform::Component {
  public:
    // The fighter's body collider; kept for the scenes, the probes do not use it.
    platform::CapsuleCollider* coll = nullptr;
    platform::Vec2 bottomOffset{};
    platform::Vec2 leftOffset{};
    platform::Vec2 rightOffset{};
    float checkRadius = 0.0f;
    // Layers that count as ground and wall.
    platform::LayerMask groundLayer = 0;

    bool isGround = false;
    bool touchLeftWall = false;
    bool touchRightWall = false;

    // Probes the three circles around the object's world position and sets the flags.
    void Check();

  protected:
    void OnCreate() override;
    void OnFrame() override;

  private:
    bool Touches(platform::Vec2 offset) const;
};
