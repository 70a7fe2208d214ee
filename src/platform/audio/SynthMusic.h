#pragma once
// Pitch helpers for writing music: MIDI note numbers and the five-note scale of the game's music
// (gong, shang, jue, zhi, yu).

#include <cmath>

namespace platform::synth {

// A4 = note 69 = 440 Hz; fractional notes bend between semitones.
inline float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

// Semitones above the tonic of a degree of the pentatonic scale: degrees 0..4 are gong, shang, jue,
// zhi and yu (0, 2, 4, 7, 9); 5 is gong an octave up, -1 yu an octave down, and so on.
inline int PentatonicSemitones(int degree) {
    constexpr int kSteps[5] = {0, 2, 4, 7, 9};
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    return 12 * octave + kSteps[degree - 5 * octave];
}

inline float PentatonicHz(float tonicNote, int degree) {
    return MidiToHz(tonicNote + static_cast<float>(PentatonicSemitones(degree)));
}

}  // namespace platform::synth
