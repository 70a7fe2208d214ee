#pragma once
// A spell area, child of a fighter's root object, switched on by the spell animations.
//   - The immobilize area (tag "ding") freezes every fighter whose body it touches, the caster
//     included if it reaches it.
//   - Any other spell area is a rock-solid area: a blow that touches it knocks its striker out,
//     unless it is strong enough to break the rock solid (above 24 on a boss, 50 or more on the
//     player), which knocks the rock-solid fighter out instead.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Collider;
}

class IBossController;

class Spell : public platform::Component {
  public:
    // Blows above this break a boss's rock solid.
    static constexpr int kBreakEnemySolidStoneAbove = 24;
    // Blows of this or more break the player's rock solid.
    static constexpr int kBreakPlayerSolidStone = 50;

    // The boss controller on this area's object or its ancestors; none on the player's areas.
    platform::Ref<IBossController> bossController;

    // The block rule of a rock-solid area.
    void EnemySolidStone(platform::Collider& other);

    void OnTriggerEnter(platform::Collider& other) override;

  protected:
    void OnCreate() override;
};
