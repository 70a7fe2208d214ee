/*
 * Builds a voice by shaping a raw source: a sawtooth and breath noise pass through two gliding
 * band filters that make the vowel. Speak walks the syllables with a running write position, lays
 * down each consonant, then the vowel over its tail, and treats the finished phrase as a whole.
 * All noise comes from the caller's one generator in syllable order, so changing an early syllable
 * also alters the noise of later ones.
 */
#include "content/sound/VoiceSynth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

using namespace platform::synth;

namespace {

// Returns an empty signal for 0 or an unlisted letter, which Speak takes as no consonant.
Signal Consonant(char c, const Vowel& next, float size, Rng& rng) {
    Signal burst;
    switch (c) {
        case 'h': {
            burst = PinkNoise(0.09f, rng);
            // The breath takes the colour of the vowel to come: before kVowelA at size 1.3 it
            // centres on 1200 / 1.3, about 923 Hz.
            BandPass(burst, next.f2 / size, 2.0f);
            ApplyBreakpoints(burst, {{0.0f, 0.0f}, {0.05f, 0.6f}, {0.09f, 0.3f}});
            break;
        }
        case 's':
        case 'x': {
            const float seconds = c == 's' ? 0.11f : 0.08f;
            burst = WhiteNoise(seconds, rng);
            HighPass(burst, c == 's' ? 4500.0f : 2800.0f);
            Resonant(burst, FilterMode::BandPass, c == 's' ? 6000.0f : 3800.0f, 1.5f);
            ApplyBreakpoints(burst, {{0.0f, 0.0f}, {seconds * 0.5f, 0.7f}, {seconds, 0.2f}});
            break;
        }
        case 'k':
        case 'g':
        case 't':
        case 'd':
        case 'p':
        case 'b': {
            const bool voiced = c == 'g' || c == 'd' || c == 'b';
            const float hz = (c == 'k' || c == 'g') ? 1800.0f : (c == 't' || c == 'd') ? 4000.0f : 900.0f;
            burst = WhiteNoise(voiced ? 0.025f : 0.045f, rng);
            BandPass(burst, hz, 1.5f);
            ApplyDecay(burst, voiced ? 0.02f : 0.04f, 0.0005f);
            Scale(burst, voiced ? 0.6f : 0.9f);
            break;
        }
        case 'm':
        case 'n': {
            burst = Tone(Wave::Triangle, 140.0f / size, 0.07f);
            LowPass(burst, 400.0f);
            ApplyBreakpoints(burst, {{0.0f, 0.0f}, {0.02f, 0.5f}, {0.07f, 0.4f}});
            break;
        }
        default:
            break;
    }
    return burst;
}

Signal Vocal(const VoiceSettings& v, const Syllable& s, Rng& rng) {
    const float seconds = std::max(0.04f, s.seconds);
    const float hzFrom = v.pitchHz * s.pitchFrom;
    const float hzTo = v.pitchHz * s.pitchTo;
    // A vibrato needs time to be heard: short grunts and shouts only glide.
    const float vibrato = seconds >= 0.5f ? v.vibratoSemitones : 0.0f;
    Signal buzz = Tone(
        {.wave = Wave::Saw, .hz = {hzFrom, hzTo}, .vibrato = {v.vibratoHz * rng.Range(0.9f, 1.1f), vibrato}},
        seconds);
    if (v.growl > 0.0f) {
        // A beating edge: the buzz swung at a low, rough rate.
        RingModulate(buzz, {rng.Range(28.0f, 36.0f), rng.Range(22.0f, 30.0f)}, 0.55f * v.growl);
    }
    // Breath: white noise, which the formants colour like air through a throat.
    Signal breath = WhiteNoise(seconds, rng);
    MixInto(buzz, breath, 0.0f, 0.12f + 0.8f * v.breath);

    // The floor of 0.5 rules out a division by zero and limits the formants to twice their listed
    // pitch.
    const float k = 1.0f / std::max(0.5f, v.size);
    Signal voice = Silence(seconds);
    const float gains[2] = {1.2f, 0.75f};
    const float q[2] = {5.0f, 7.0f};
    const float from[2] = {s.from.f1, s.from.f2};
    const float to[2] = {s.to.f1, s.to.f2};
    for (int i = 0; i < 2; ++i) {
        // A fresh copy each time, because the filter works in place and both formants need the
        // unfiltered buzz.
        Signal band = buzz;
        BandPass(band, {from[i] * k, to[i] * k}, q[i]);
        MixInto(voice, band, 0.0f, gains[i]);
    }
    // Above the two formants, a little of the raw buzz keeps the voice's edge.
    MixInto(voice, buzz, 0.0f, 0.05f);
    // Capped by share as well as time, so attack, decay and release never take more than 90
    // percent of even the shortest vowel.
    const float attack = std::min(0.04f, seconds * 0.2f);
    const float release = std::min(0.12f, seconds * 0.4f);
    ApplyAdsr(voice, {.attack = attack, .decay = seconds * 0.3f, .sustain = 0.75f, .release = release});
    Scale(voice, s.loudness);
    return voice;
}

}  // namespace

Signal Speak(const VoiceSettings& voice, std::initializer_list<Syllable> syllables, Rng& rng) {
    Signal out;
    float at = 0.0f;
    for (const Syllable& s : syllables) {
        Signal front = Consonant(s.consonant, s.from, voice.size, rng);
        if (!front.empty()) {
            MixInto(out, front, at, s.loudness);
            // The vowel enters under the last 30 percent of the consonant: after a 0.09 s 'h' it
            // starts at 0.063 s.
            at += Seconds(front.size()) * 0.7f;
        }
        MixInto(out, Vocal(voice, s, rng), at);
        at += s.seconds + s.gapAfter;
    }
    // Applied once to the whole phrase, so the syllables keep their relative loudness; normalizing
    // comes last because saturation changes the peak.
    Saturate(out, voice.drive);
    Normalize(out, 0.85f);
    return out;
}

}  // namespace content::sound
