#pragma once
// Oscillators: the four classic waves with pitch glides and vibrato, and sums of decaying partials
// for bells, gongs and rings.

#include <initializer_list>
#include <span>

#include "platform/audio/SynthCore.h"

namespace platform::synth {

enum class Wave { Sine, Triangle, Saw, Square };

struct Vibrato {
    float rateHz = 0.0f;
    float depthSemitones = 0.0f;
};

struct ToneSettings {
    Wave wave = Wave::Sine;
    Curve hz = 440.0f;
    // Share of each cycle the square spends high.
    float pulseWidth = 0.5f;
    Vibrato vibrato{};
    // Starting phase in cycles.
    float phase = 0.0f;
};

// `seconds` of the wave at full scale, in [-1, 1]. Saw and square are band-limited (polyBLEP) so
// that high glides do not alias into whistles.
Signal Tone(const ToneSettings& settings, float seconds);
inline Signal Tone(Wave wave, Curve hz, float seconds) {
    return Tone(ToneSettings{.wave = wave, .hz = hz}, seconds);
}

// One sine partial of an additive sound: its frequency as a ratio of the base, its gain, and the
// time in which it dies away to -60 dB.
struct Partial {
    float ratio = 1.0f;
    float gain = 1.0f;
    float decaySeconds = 1.0f;
};

// The sum of decaying partials over `baseHz`, scaled by the sum of the gains so that it stays in
// [-1, 1]. Inharmonic ratios (1, 2.76, 5.40, 8.93 ...) give bells and metallic rings.
Signal Partials(Curve baseHz, std::span<const Partial> partials, float seconds);
inline Signal Partials(Curve baseHz, std::initializer_list<Partial> partials, float seconds) {
    return Partials(baseHz, std::span<const Partial>(partials.begin(), partials.size()), seconds);
}

}  // namespace platform::synth
