#include "platform/audio/SynthNoise.h"

#include <algorithm>

namespace platform::synth {

Signal WhiteNoise(float seconds, Rng& rng) {
    Signal out(SampleCount(seconds));
    for (float& s : out)
        s = rng.Bipolar();
    return out;
}

Signal PinkNoise(float seconds, Rng& rng) {
    // Paul Kellet's economy filter: three leaky integrators summed with the white input. The scale
    // brings its level near that of white noise; the rare peaks beyond full scale are clipped.
    Signal out(SampleCount(seconds));
    float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;
    for (float& s : out) {
        const float white = rng.Bipolar();
        b0 = 0.99765f * b0 + white * 0.0990460f;
        b1 = 0.96300f * b1 + white * 0.2965164f;
        b2 = 0.57000f * b2 + white * 1.0526913f;
        s = std::clamp((b0 + b1 + b2 + white * 0.1848f) * 0.18f, -1.0f, 1.0f);
    }
    return out;
}

Signal BrownNoise(float seconds, Rng& rng) {
    // A leaky integrator of white noise; the leak keeps it from wandering off to one side.
    Signal out(SampleCount(seconds));
    float level = 0.0f;
    for (float& s : out) {
        level = (level + 0.02f * rng.Bipolar()) / 1.02f;
        s = std::clamp(level * 3.5f, -1.0f, 1.0f);
    }
    return out;
}

}  // namespace platform::synth
