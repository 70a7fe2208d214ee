#pragma once
// Filters, applied in place. Cutoffs are curves, so a sweep (the rising hiss of a whoosh, the
// closing of a gong) is one call. Cutoffs are kept between 10 Hz and just under half the sample rate.

#include "platform/audio/SynthCore.h"

namespace platform::synth {

// One-pole filters: a gentle 6 dB per octave, never ringing, never louder than the input's peak
// (low pass) or twice it (high pass).
void LowPass(Signal& signal, Curve cutoffHz);
void HighPass(Signal& signal, Curve cutoffHz);

enum class FilterMode { LowPass, BandPass, HighPass, Notch };

// A resonant state-variable filter, 12 dB per octave. `q` of 0.707 is flat; higher values ring at
// the cutoff and can raise the peak level (normalize or limit afterwards). The band pass is scaled
// to unity gain at its centre, so a narrow band of noise stays at a usable level.
void Resonant(Signal& signal, FilterMode mode, Curve cutoffHz, float q = 0.707f);
inline void BandPass(Signal& signal, Curve centerHz, float q) {
    Resonant(signal, FilterMode::BandPass, centerHz, q);
}

}  // namespace platform::synth
