#pragma once
// The physics layers of the battle scenes. Hit, parry, dodge and spell areas have a layer of their
// own so that they meet fighters but never the arena: an attack reaching past the wall must not
// count as its fighter leaving the arena.

#include "platform/core/Math.h"

namespace platform {
class Object;
class PhysicsWorld;
}  // namespace platform

namespace content {

inline constexpr int kGroundLayer = 6;       // floor and walls
inline constexpr int kArenaBoundsLayer = 7;  // the camera box and the "Outside" areas
inline constexpr int kFighterLayer = 8;      // the fighters' bodies
inline constexpr int kAreaLayer = 9;         // hit, parry, perfect-dodge and spell areas
// What keeps a fighter on the floor while its body box is off (the rock solid, the jab guard): it
// meets the ground and walls and nothing else, so blows and the other fighter still pass.
inline constexpr int kFeetLayer = 10;

// Gives a fighter its feet: a capsule child on the feet layer, as tall as its body box.
void AddFeet(platform::Object& fighter, platform::Vec2 bodySize);

// The collision matrix of a battle.
void SetBattleLayers(platform::PhysicsWorld& physics);

}  // namespace content
