#pragma once
// The numbers a designer tunes by playing, in one place.

#include "platform/core/Math.h"

namespace content::tuning {

// Heavy, quick falls at the fighters' scale (a fighter is about 28 units tall).
inline constexpr platform::Vec2 kGravity{0.0f, -180.0f};

// The skill-ball queue: a batch of up to three balls every few seconds keeps a player who spends
// steadily at four to six balls, enough for a four-ball group now and then.
inline constexpr float kBallSpawnInterval = 2.5f;
inline constexpr int kBallBatchCount = 3;

}  // namespace content::tuning
