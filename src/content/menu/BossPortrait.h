#pragma once
// A boss's picture for the menu: its own figure, from its animation file, held in a pose that says
// who it is, standing on a paper-coloured card. The figure is drawn by the game in the world, under
// the menu's canvas, at the place of a rectangle of the 1920 x 1080 canvas (the menu's camera shows
// the canvas and the world at the same scale).

#include "platform/core/Math.h"

namespace platform {
class Object;
}

namespace content {

struct BattleDefinition;

// The menu camera's half-height in world units, and how a canvas point maps into the world.
inline constexpr float kMenuCameraSize = 55.0f;
platform::Vec2 CanvasToWorld(platform::Vec2 canvasOffsetFromCentre);

// The picture of `battle`'s boss, its card centred at `canvasCentre` (offset from the canvas centre,
// y down) and `canvasHeight` tall. Null when the boss's animation file gives no figure.
platform::Object* BuildBossPortrait(const BattleDefinition& battle, platform::Vec2 canvasCentre,
                                    float canvasHeight, const char* name);

}  // namespace content
