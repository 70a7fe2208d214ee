#pragma once
// A plucked string (Karplus-Strong): a burst of noise circulating in a tuned delay line that loses
// its highs a little on every pass. The lead voice of the music and the pipa-like accents.

#include "platform/audio/SynthCore.h"

namespace platform::synth {

struct PluckSettings {
    float hz = 220.0f;
    // Time to die away to -60 dB.
    float decaySeconds = 1.5f;
    // 0 is a dull, thumbed string; 1 a bright, picked one.
    float brightness = 0.5f;
};

// `seconds` of the string, in [-1, 1]. The rng shapes the pluck: another seed, another string.
Signal Pluck(const PluckSettings& settings, float seconds, Rng& rng);

}  // namespace platform::synth
