#pragma once
// The look of the skill balls. Kinds are told apart by shape first and colour second, so that
// colour-blind players and small phones read them: slash a red crescent, stand a blue upright
// bar, jab a green pointed lozenge, ding a gold talisman with 定, solid stone a grey hexagon —
// each on a dark disc with a thin gold rim.

#include <vector>

#include "queue/Spawner.h"

namespace content {

// Canvas units across one ball (slots are 140 apart).
inline constexpr float kBallSize = 112.0f;

// The five ball templates, in skill-index order: slash, stand, jab, ding, solidStone.
const std::vector<BallTemplate>& BallTemplates();
// One template by its tag; nullptr for an unknown tag.
const BallTemplate* BallTemplateFor(std::string_view tag);

}  // namespace content
