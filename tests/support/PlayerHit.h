#pragma once
// A hit area of the player's, as the enemy tests strike with: `dx` from the player, tagged `tag`
// (the technique that makes it), dealing `damage`.

#include <string>

#include "platform/core/Object.h"
#include "player/Attack.h"

namespace platform::testing {

inline Attack& MakePlayerHit(platform::Object& player, const std::string& tag, int damage, float dx = 0.0f) {
    platform::Object& o = player.CreateChild("hit");
    o.tag = tag;
    o.transform.localPosition = {dx, 0.0f};
    auto& attack = o.AddComponent<Attack>();
    attack.Damage = damage;
    return attack;
}

}  // namespace platform::testing
