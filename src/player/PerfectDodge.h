#pragma once
// The player's perfect-dodge area, switched on in the window of the evade animation that counts as
// a perfect dodge. Any collider entering it that is not a fighter's body, a parry area or a
// rock-solid area (in practice an enemy's hit area) reports a perfect dodge to the owner's record.

#include "platform/core/Component.h"

namespace platform {
class Collider;
}

class PerfectDodge : public platform::Component {
  public:
    void OnTriggerEnter(platform::Collider& other) override;
};
