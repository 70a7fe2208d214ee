#pragma once
// The physics layers of the battle scenes. Hit, parry, dodge and spell areas have a layer of their
// own so that they meet fighters but never the arena: an attack reaching past the wall must not
// count as its fighter leaving the arena.

namespace platform {
class PhysicsWorld;
}

namespace content {

inline constexpr int kGroundLayer = 6;       // floor and walls
inline constexpr int kArenaBoundsLayer = 7;  // the camera box and the "Outside" areas
inline constexpr int kFighterLayer = 8;      // the fighters' bodies
inline constexpr int kAreaLayer = 9;         // hit, parry, perfect-dodge and spell areas

// The collision matrix of a battle.
void SetBattleLayers(platform::PhysicsWorld& physics);

}  // namespace content
