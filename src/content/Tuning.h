#pragma once
// The numbers a designer tunes by playing, in one place.

#include "platform/core/Math.h"

namespace content::tuning {

// Heavy, quick falls at the fighters' scale (a fighter is about 28 units tall).
inline constexpr platform::Vec2 kGravity{0.0f, -180.0f};

}  // namespace content::tuning
