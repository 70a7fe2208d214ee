#pragma once
// A fighter's parry area (tag "parry"), switched on during the flourish. The parry itself is made by
// the blow's hit area; this only plays the parry sound when an attacking boss's blow meets the
// player's parry area.

#include "platform/core/Component.h"

namespace platform {
class Collider;
}

class Parry : public platform::Component {
  public:
    void PlayerParry(platform::Collider& other);
    // An enemy-side parry area does nothing here: the enemy parry is the generic enemy's own state.
    void EnemyParry(platform::Collider& other);

    void OnTriggerEnter(platform::Collider& other) override;
};
