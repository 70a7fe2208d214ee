#pragma once
// Envelopes: shape a signal's loudness over time, in place.

#include <initializer_list>
#include <span>

#include "platform/audio/SynthCore.h"

namespace platform::synth {

// Attack to full level, decay to `sustain`, hold, and release to silence at the signal's end.
// A signal shorter than attack + decay + release shrinks the three phases in proportion.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.2f;
};
void ApplyAdsr(Signal& signal, const Adsr& adsr);

// A short linear attack, then an exponential fall that reaches -60 dB after `seconds` from the
// start: the natural dying-away of struck and plucked things.
void ApplyDecay(Signal& signal, float seconds, float attack = 0.002f);

// Levels at given times, joined by straight lines; before the first point the first level holds,
// after the last point the last level holds.
struct Breakpoint {
    float seconds = 0.0f;
    float level = 0.0f;
};
void ApplyBreakpoints(Signal& signal, std::span<const Breakpoint> points);
inline void ApplyBreakpoints(Signal& signal, std::initializer_list<Breakpoint> points) {
    ApplyBreakpoints(signal, std::span<const Breakpoint>(points.begin(), points.size()));
}

}  // namespace platform::synth
