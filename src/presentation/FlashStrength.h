#pragma once
// How a struck fighter flashes white: how strongly (0 no flash, 1 pure white) and for how long. The
// one place the flash is decided, so that a player who asked for fewer flashes (减少闪烁) has every
// one of them dimmed and softened here: dimmer, a little longer, fading out instead of snapping off.

inline constexpr float kHitFlashStrength = 0.85f;
inline constexpr float kHitFlashSeconds = 0.05f;      // two or three frames
inline constexpr float kSoftHitFlashSeconds = 0.25f;  // the softened flash's fade

float HitFlashStrength();
float HitFlashSeconds();
// Whether the flash fades out over its time (softened) or holds and then goes at once.
bool HitFlashFades();
