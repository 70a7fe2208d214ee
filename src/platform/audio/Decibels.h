#pragma once
// Levels in decibels, as the mixer's exposed parameters take them. -80 dB and below is silence,
// as on a mixing desk; +20 dB is the loudest a mixer level goes.

#include <algorithm>
#include <cmath>

namespace platform {

constexpr float kSilentDecibels = -80.0f;
constexpr float kMaxDecibels = 20.0f;

// 10^(dB/20): 0 dB → 1, -6 dB → 0.501, -20 dB → 0.1, -80 dB and below → 0.
inline float DecibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// The inverse; gains at or below -80 dB (0.0001) answer -80.
inline float GainToDecibels(float gain) {
    if (!(gain > 1e-4f)) return kSilentDecibels;
    return std::max(kSilentDecibels, 20.0f * std::log10(gain));
}

}  // namespace platform
