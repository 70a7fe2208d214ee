#pragma once
// The arenas: a painted backdrop of parallax ridges, mist and sky, a ground strip with its
// collider, walls at the edges, the "Bounce" box the camera stays inside and the "Outside" areas
// beyond the walls.

#include "platform/core/Math.h"

namespace content {

struct ArenaPalette {
    platform::Color skyTop, skyHorizon, sun;
    platform::Color ridgeFar, ridgeMid, ridgeNear;
    platform::Color mist;
    platform::Color ground, groundInk;
};

// A burnt temple at dusk, maroon to orange.
ArenaPalette BurntTempleAtDusk();

// The fighters' floor runs from -kArenaHalfWidth to +kArenaHalfWidth at y = 0.
inline constexpr float kArenaHalfWidth = 160.0f;

// Builds the arena's objects in the scene being built.
void BuildArena(const ArenaPalette& palette);

}  // namespace content
