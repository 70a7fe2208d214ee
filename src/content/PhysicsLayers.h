#pragma once
// The physics layers of the battle scenes: the arena's ground and walls, and the fighters.

namespace content {

inline constexpr int kGroundLayer = 6;
inline constexpr int kFighterLayer = 8;

}  // namespace content
