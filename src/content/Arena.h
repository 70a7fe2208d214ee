#pragma once
// The arenas: a painted backdrop of parallax ridges, mist and sky, a ground strip with its
// collider, walls at the edges, the "Bounce" box the camera stays inside and the "Outside" areas
// beyond the walls.

#include "platform/core/Math.h"

namespace platform {
class Object;
class ShapeRenderer;
}  // namespace platform

namespace content {

struct ArenaPalette {
    platform::Color skyTop, skyHorizon, sun;
    platform::Color ridgeFar, ridgeMid, ridgeNear;
    platform::Color mist;
    platform::Color ground, groundInk;
    // What stands in the middle distance and on the floor of this arena (a temple, a ravine's
    // cliffs and water), drawn between the far and the near ridges; nothing when null.
    void (*scenery)(const ArenaPalette& palette) = nullptr;
};

// A burnt temple at dusk, maroon to orange.
ArenaPalette BurntTempleAtDusk();
// A rain-dark ravine with shallow water, teal and slate (content/RavineArena.cpp).
ArenaPalette RainDarkRavine();
// A cloud-bound peak in pale gold and grey (content/CloudPeakArena.cpp).
ArenaPalette CloudBoundPeak();
// A calm walled practice court at first light (content/PracticeCourtArena.cpp).
ArenaPalette QuietPracticeCourt();
// A temple courtyard in morning mist, pale jade and grey, where the fighter spars
// (content/CourtyardArena.cpp).
ArenaPalette TempleCourtyardInMorningMist();

// The fighters' floor runs from -kArenaHalfWidth to +kArenaHalfWidth at y = 0.
inline constexpr float kArenaHalfWidth = 160.0f;

// Builds the arena's objects in the scene being built.
void BuildArena(const ArenaPalette& palette);

// For an arena's scenery: a parallax layer (depth 0 moves with the world, 1 with the camera) with
// a shape renderer, and a ridge line of convex slices under a smooth seeded profile.
platform::Object& ArenaLayer(const char* name, float depth, int sortingOrder);
void AddArenaRidge(platform::ShapeRenderer& shape, float baseY, float height, float wave, float phase,
                   platform::Color color, float halfWidth);

}  // namespace content
