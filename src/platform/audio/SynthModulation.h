#pragma once
// Modulation: frequency modulation for metallic, glassy and bell-like tones, and ring modulation
// for clangs and the inhuman edge of a voice.

#include "platform/audio/SynthCore.h"

namespace platform::synth {

// A sine carrier whose phase is swung by a sine modulator at `ratio` × the carrier frequency.
// `index` is the depth of the swing in radians: about 0.5 is a soft tone, 5 and above bright and
// brassy, and a falling index is the classic struck-metal sound. Non-integer ratios (1.41, 3.5 ...)
// make inharmonic, metallic spectra. In [-1, 1].
struct FmSettings {
    Curve carrierHz = 440.0f;
    float ratio = 1.0f;
    Curve index = 2.0f;
};
Signal Fm(const FmSettings& settings, float seconds);

// Multiplies the signal by a sine at `hz`; `mix` 1 is pure ring modulation, 0 leaves it as it was.
void RingModulate(Signal& signal, Curve hz, float mix = 1.0f);

}  // namespace platform::synth
