#pragma once
// The player's numbers in one place: speeds, forces, the heal, the windows, its combat record and
// the size of its body and areas. World units are Box2D metres; a body of mass 1 turns an impulse
// of 40 into 40 units per second.

#include "platform/core/Math.h"

namespace content {

struct PlayerTuning {
    // Speeds (units per second). Walking (the drinking pace) must stay below backing off, or an idle
    // player would fall into walking mode; every speed stays under Box2D's 100 per tick limit.
    float walkSpeed = 10.0f;
    float moveFrontSpeed = 20.0f;
    float moveBackSpeed = 14.0f;
    float runSpeed = 42.0f;
    // A rise of about 22 units under the arena's gravity of 180.
    float jumpForce = 88.0f;
    // The jab guard technique's sideways push.
    float evadeForce = 45.0f;
    float appelForce = 30.0f;
    float hurtForce = 20.0f;
    // Scaled seconds after an appel in which a moving flourish dashes faster.
    float afterJabDuration = 0.8f;
    // Health back from one drink.
    float healValue = 60.0f;

    // The combat record (seconds are real time).
    float maxHealth = 300.0f;
    float guard = 100.0f;
    float invulnerableDuration = 0.5f;
    float lightInvulnerableDuration = 0.2f;
    float frozeDuration = 3.0f;
    float globelParryTime = 1.0f;

    // Base damages of the hit areas (the damage multiplier scales the skill ones).
    int lightDamage = 12;
    int flourishDamage = 8;
    int slashDamage = 18;
    int standDamage = 20;
    int jabDamage = 16;
    int downAtkDamage = 20;
    int downKickDamage = 14;

    // Body: the feet at the object's origin, a box about 28 tall and 9 wide above them.
    platform::Vec2 bodySize{9.0f, 28.0f};
    float mass = 1.0f;
    // Ground and wall probes around the feet.
    float checkRadius = 1.5f;
    platform::Vec2 bottomOffset{0.0f, 0.0f};
    platform::Vec2 leftOffset{-5.0f, 14.0f};
    platform::Vec2 rightOffset{5.0f, 14.0f};

    // Areas, centred in the player's local space (facing right).
    platform::Vec2 hitOffset{12.0f, 14.0f};
    platform::Vec2 hitSize{18.0f, 16.0f};
    platform::Vec2 downKickOffset{6.0f, 2.0f};
    platform::Vec2 downKickSize{12.0f, 8.0f};
    platform::Vec2 parryOffset{6.0f, 14.0f};
    platform::Vec2 parrySize{14.0f, 30.0f};
    platform::Vec2 perfectDodgeSize{16.0f, 32.0f};
    platform::Vec2 dingOffset{22.0f, 14.0f};
    platform::Vec2 dingSize{26.0f, 28.0f};
    platform::Vec2 solidStoneSize{14.0f, 32.0f};
};

}  // namespace content
