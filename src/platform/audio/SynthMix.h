#pragma once
// Putting layers together and finishing a sound: mixing at offsets and gains, levels,
// normalization and limiting, fades, saturation and echo. All in place unless they return a Signal.

#include "platform/audio/SynthCore.h"

namespace platform::synth {

// Adds `source` × `gain` into `target` starting `offsetSeconds` in, growing `target` to fit.
void MixInto(Signal& target, const Signal& source, float offsetSeconds = 0.0f, float gain = 1.0f);
// Pads with silence or cuts to exactly `seconds`.
void Resize(Signal& signal, float seconds);

void Scale(Signal& signal, float gain);
float Peak(const Signal& signal);
float Rms(const Signal& signal);
// Scales so the highest peak is `peak`; a silent signal stays silent.
void Normalize(Signal& signal, float peak = 0.9f);
// Turns down whatever rises above `ceiling` (at once) and lets the level come back over
// `releaseSeconds`, so layered hits stay loud without clipping. Afterwards no sample exceeds
// `ceiling`.
void Limit(Signal& signal, float ceiling = 0.95f, float releaseSeconds = 0.05f);

// Linear fades over the first or last `seconds`, to keep starts and ends from clicking.
void FadeIn(Signal& signal, float seconds);
void FadeOut(Signal& signal, float seconds);

// Soft clipping (tanh): `drive` 1 is gentle warmth, 10 a growl. Stays in [-1, 1].
void Saturate(Signal& signal, float drive);

// A feedback echo inside the signal's length: `wet` of the delayed copies added to the dry sound.
// Pad with Resize first to let the tail ring out.
void Echo(Signal& signal, float delaySeconds, float feedback, float wet);

}  // namespace platform::synth
