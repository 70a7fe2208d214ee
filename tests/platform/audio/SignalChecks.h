#pragma once
// Measurements the synthesizer tests make on signals.

#include <cmath>
#include <cstddef>

#include "platform/audio/SynthCore.h"

namespace platform::synth::testing {

inline bool AllWithin(const Signal& s, float limit) {
    for (float v : s)
        if (!(std::abs(v) <= limit)) return false;  // NaN fails too
    return true;
}

// Frequency from upward zero crossings between `from` and `to` seconds.
inline float CrossingHz(const Signal& s, float from, float to) {
    const std::size_t a = SampleCount(from), b = std::min(SampleCount(to), s.size());
    int crossings = 0;
    std::size_t first = 0, last = 0;
    for (std::size_t i = a + 1; i < b; ++i) {
        if (s[i - 1] < 0.0f && s[i] >= 0.0f) {
            if (crossings == 0) first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0.0f;
    return static_cast<float>(crossings - 1) * kSampleRate / static_cast<float>(last - first);
}

// Root-mean-square level between `from` and `to` seconds.
inline float RmsBetween(const Signal& s, float from, float to) {
    const std::size_t a = SampleCount(from), b = std::min(SampleCount(to), s.size());
    double sum = 0.0;
    for (std::size_t i = a; i < b; ++i)
        sum += static_cast<double>(s[i]) * s[i];
    return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.0f;
}

}  // namespace platform::synth::testing
