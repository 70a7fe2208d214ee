#pragma once
// A breathy synthetic voice for grunts, shouts, roars and short spoken phrases: a glottal buzz
// (a sawtooth with vibrato and a little growl) and breath noise, shaped by three vowel formants
// that glide from one vowel to the next, with a consonant burst or hiss in front of a syllable.
//
//   VoiceSettings tiger{.pitchHz = 85.0f, .size = 1.25f, .growl = 0.6f, .breath = 0.35f};
//   Signal roar = Speak(tiger, {{.consonant = 'h', .from = kVowelA, .to = kVowelO, .seconds = 0.9f,
//                                .pitchFrom = 1.3f, .pitchTo = 0.8f}}, rng);

#include <initializer_list>

#include "platform/audio/Synth.h"

namespace content::sound {

using platform::synth::Rng;
using platform::synth::Signal;

struct Vowel {
    float f1, f2, f3;
};
inline constexpr Vowel kVowelA{800.0f, 1200.0f, 2600.0f};
inline constexpr Vowel kVowelO{480.0f, 850.0f, 2500.0f};
inline constexpr Vowel kVowelU{340.0f, 700.0f, 2300.0f};
inline constexpr Vowel kVowelE{520.0f, 1750.0f, 2500.0f};
inline constexpr Vowel kVowelI{300.0f, 2200.0f, 3000.0f};
inline constexpr Vowel kVowelEr{560.0f, 1350.0f, 2400.0f};  // the neutral "e" of 的, 了

// Who speaks: the pitch, the body (`size` > 1 lowers the formants of a big chest), the growl
// (a rough, beating edge: 0 clean, 1 a beast's), the share of breath, and saturation.
struct VoiceSettings {
    float pitchHz = 150.0f;
    float size = 1.0f;
    float growl = 0.0f;
    float breath = 0.25f;
    float drive = 1.5f;
    float vibratoHz = 5.0f;
    float vibratoSemitones = 0.25f;
};

// One syllable: a consonant in front ('h' breath, 's' hiss, 'x' soft hiss, 'k' 't' 'p' 'g' 'd' 'b'
// plosive bursts, 'm' 'n' a hum, 0 none), a vowel glide, its length, its pitch as factors of the
// speaker's pitch at its start and end (a Mandarin tone: 1.2 → 1.2 level, 0.9 → 1.3 rising, 1.3 →
// 0.8 falling), its loudness, and a gap of silence after it.
struct Syllable {
    char consonant = 0;
    Vowel from = kVowelA;
    Vowel to = kVowelA;
    float seconds = 0.3f;
    float pitchFrom = 1.0f;
    float pitchTo = 1.0f;
    float loudness = 1.0f;
    float gapAfter = 0.0f;
};

// The syllables one after the other, normalized to a peak of 0.85.
Signal Speak(const VoiceSettings& voice, std::initializer_list<Syllable> syllables, Rng& rng);

}  // namespace content::sound
