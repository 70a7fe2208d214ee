#pragma once
// How strongly a struck fighter flashes white: 0 no flash, 1 pure white. The one place the
// strength is kept, so that a player who wants fewer flashes can have every one of them dimmed here.

inline constexpr float kHitFlashStrength = 0.85f;

float HitFlashStrength();
