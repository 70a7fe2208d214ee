#include "content/sound/MusicKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "content/sound/SoundParts.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// A stereo bed that sounds are mixed into at a time, gain and pan (-1 left .. 1 right).
struct Bed {
    Signal left, right;
    explicit Bed(float seconds) : left(Silence(seconds)), right(Silence(seconds)) {}
    void Place(const Signal& s, float at, float gain, float pan) {
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * std::numbers::pi_v<float>;
        const std::size_t offset = SampleCount(at);
        if (offset >= left.size()) return;
        const std::size_t n = std::min(s.size(), left.size() - offset);
        const float gl = gain * std::cos(angle), gr = gain * std::sin(angle);
        for (std::size_t i = 0; i < n; ++i) {
            left[offset + i] += s[i] * gl;
            right[offset + i] += s[i] * gr;
        }
    }
};

Signal PluckNote(float hz, float seconds, Rng& rng) {
    Signal s =
        Pluck({.hz = hz, .decaySeconds = std::max(0.6f, seconds * 1.4f), .brightness = 0.6f}, seconds, rng);
    // The pipa's body: a little bite around 2.5 kHz.
    Signal bite = s;
    BandPass(bite, 2500.0f, 2.0f);
    MixInto(s, bite, 0.0f, 0.4f);
    FadeOut(s, 0.02f);
    return s;
}

Signal BowedNote(float hz, float seconds, Rng& rng) {
    Signal s = Tone({.wave = Wave::Saw, .hz = {hz * 0.985f, hz, 0.06f}, .vibrato = {5.5f, 0.18f}}, seconds);
    Signal bow = PinkNoise(seconds, rng);
    BandPass(bow, hz * 3.0f, 3.0f);
    MixInto(s, bow, 0.0f, 0.12f);
    Signal body;
    Signal a = s, b = s;
    BandPass(a, 750.0f, 2.0f);
    BandPass(b, 1900.0f, 2.5f);
    MixInto(body, a, 0.0f, 1.0f);
    MixInto(body, b, 0.0f, 0.6f);
    LowPass(s, 1200.0f);
    MixInto(body, s, 0.0f, 0.5f);
    ApplyAdsr(body, {.attack = std::min(0.09f, seconds * 0.3f),
                     .decay = 0.1f,
                     .sustain = 0.8f,
                     .release = std::min(0.15f, seconds * 0.3f)});
    return body;
}

Signal BassNote(float hz, float seconds) {
    Signal s = Tone(Wave::Triangle, hz, seconds);
    Signal sub = Tone(Wave::Sine, hz * 0.5f, seconds);
    MixInto(s, sub, 0.0f, 0.6f);
    ApplyAdsr(s, {.attack = 0.02f, .decay = 0.3f, .sustain = 0.55f, .release = 0.2f});
    return s;
}

Signal Drone(float hz, float seconds) {
    Signal s = Tone(Wave::Triangle, hz, seconds);
    Signal fifth = Tone(Wave::Triangle, hz * 1.4983f * 1.002f, seconds);
    MixInto(s, fifth, 0.0f, 0.6f);
    LowPass(s, 900.0f);
    ApplyAdsr(s, {.attack = 0.6f, .decay = 0.5f, .sustain = 0.8f, .release = 0.8f});
    return s;
}

Signal BigDrum(Rng& rng) {
    Signal skin = Tone(Wave::Sine, {110.0f, 52.0f, 0.08f}, 0.7f);
    ApplyDecay(skin, 0.6f, 0.001f);
    Signal hit = WhiteNoise(0.04f, rng);
    LowPass(hit, 1500.0f);
    ApplyDecay(hit, 0.035f, 0.0005f);
    MixInto(skin, hit, 0.0f, 0.4f);
    Saturate(skin, 1.5f);
    return skin;
}

Signal FrameSlap(Rng& rng) {
    Signal slap = WhiteNoise(0.12f, rng);
    BandPass(slap, 1900.0f, 1.2f);
    ApplyDecay(slap, 0.09f, 0.0005f);
    Signal ring = Tone(Wave::Sine, {330.0f, 240.0f, 0.03f}, 0.12f);
    ApplyDecay(ring, 0.1f, 0.001f);
    MixInto(slap, ring, 0.0f, 0.5f);
    return slap;
}

Signal FrameTone(Rng& rng) {
    Signal skin = Tone(Wave::Sine, {200.0f, 150.0f, 0.04f}, 0.3f);
    ApplyDecay(skin, 0.25f, 0.001f);
    Signal hit = WhiteNoise(0.02f, rng);
    BandPass(hit, 900.0f, 1.0f);
    ApplyDecay(hit, 0.02f, 0.0005f);
    MixInto(skin, hit, 0.0f, 0.4f);
    return skin;
}

Signal WoodBlock() {
    Signal block = Partials(1250.0f, {{1.0f, 1.0f, 0.08f}, {2.32f, 0.5f, 0.05f}, {4.1f, 0.2f, 0.03f}}, 0.1f);
    return block;
}

Signal SmallCymbals(Rng& rng) {
    Signal metal = Fm({.carrierHz = 3300.0f, .ratio = 1.414f, .index = {9.0f, 2.0f}}, 0.5f);
    Signal hiss = WhiteNoise(0.5f, rng);
    HighPass(hiss, 6000.0f);
    MixInto(metal, hiss, 0.0f, 0.5f);
    ApplyDecay(metal, 0.45f, 0.001f);
    return metal;
}

float StepSeconds(const ThemeScore& score) {
    return 60.0f / score.bpm / 4.0f;
}

}  // namespace

float ThemeSeconds(const ThemeScore& score) {
    return static_cast<float>(score.order.size()) * 16.0f * 4.0f * StepSeconds(score);
}

SoundSignal RenderTheme(const ThemeScore& score, float seconds) {
    Rng rng(score.seed);
    const float beat = 60.0f / score.bpm;
    const float bar = 4.0f * beat;
    const float step = StepSeconds(score);
    Bed lead(seconds), band(seconds);

    // Every distinct sound once.
    std::map<std::pair<int, int>, Signal> leadNotes;  // (semitone, length in sixteenths)
    auto leadNote = [&](int semitone, float beats) -> const Signal& {
        const int sixteenths = std::max(1, static_cast<int>(std::lround(beats * 4.0f)));
        auto key = std::make_pair(semitone, sixteenths);
        auto it = leadNotes.find(key);
        if (it != leadNotes.end()) return it->second;
        const float hz = MidiToHz(score.tonicNote + 12.0f + static_cast<float>(semitone));
        const float length = static_cast<float>(sixteenths) * step;
        Signal s = score.lead == Lead::Pluck ? PluckNote(hz, std::max(0.35f, length + 0.3f), rng)
                                             : BowedNote(hz, length + 0.05f, rng);
        return leadNotes.emplace(key, std::move(s)).first->second;
    };
    std::map<int, Signal> bassNotes;
    auto bassNote = [&](int degree) -> const Signal& {
        auto it = bassNotes.find(degree);
        if (it != bassNotes.end()) return it->second;
        const float hz = PentatonicHz(score.tonicNote - 12.0f, degree);
        return bassNotes.emplace(degree, BassNote(hz, bar * 0.95f)).first->second;
    };
    const Signal drone = Drone(MidiToHz(score.tonicNote - 12.0f), bar * 4.0f);
    const Signal bigDrum = BigDrum(rng), slap = FrameSlap(rng), tone = FrameTone(rng);
    const Signal block = WoodBlock(), cymbals = SmallCymbals(rng);
    Signal gong =
        Partials({98.0f, 92.0f, 1.5f},
                 {{1.0f, 1.0f, 4.0f}, {1.52f, 0.6f, 3.0f}, {2.46f, 0.4f, 2.0f}, {3.9f, 0.2f, 1.2f}}, 4.0f);

    for (std::size_t si = 0; si < score.order.size(); ++si) {
        const Section& sec = score.order[si];
        const Phrase& phrase = score.phrases[static_cast<std::size_t>(sec.phrase) % score.phrases.size()];
        const float start = static_cast<float>(si) * 4.0f * bar;

        band.Place(drone, start, 0.16f, 0.0f);
        if (si == 0 || sec.phrase == 0) band.Place(gong, start, sec.drums >= 2 ? 0.35f : 0.2f, -0.2f);

        if (sec.lead) {
            float t = 0.0f;
            for (const Note& n : phrase.melody) {
                if (n.degree != kRest) {
                    const int semitone = PentatonicSemitones(n.degree) + 12 * sec.octave;
                    // A little swing of timing and level, as a player would.
                    const float jitter = rng.Range(-0.006f, 0.006f);
                    lead.Place(leadNote(semitone, n.beats), start + t * beat + std::max(0.0f, jitter),
                               score.leadGain * rng.Range(0.85f, 1.0f), rng.Range(-0.25f, 0.15f));
                }
                t += n.beats;
            }
        }
        for (int b = 0; b < 4; ++b) {
            const float barStart = start + static_cast<float>(b) * bar;
            if (sec.drums >= 1) band.Place(bassNote(phrase.bass[b]), barStart, 0.32f, 0.05f);
            if (sec.drums == 0) continue;
            const bool fillBar = sec.fill && b == 3 && !score.fillBar.empty();
            const std::string_view pattern = fillBar ? score.fillBar : score.groove;
            for (std::size_t k = 0; k < pattern.size() && k < 16; ++k) {
                const float at = barStart + static_cast<float>(k) * step;
                const float accent = (k % 4 == 0) ? 1.0f : 0.75f;
                switch (pattern[k]) {
                    case 'L':
                        band.Place(bigDrum, at, 0.55f * accent, 0.0f);
                        break;
                    case 'H':
                        band.Place(slap, at, (sec.drums >= 2 ? 0.3f : 0.2f) * accent, 0.35f);
                        break;
                    case 'T':
                        band.Place(tone, at, 0.35f * accent, -0.3f);
                        break;
                    case 'W':
                        if (sec.drums >= 2) band.Place(block, at, 0.18f * accent, 0.55f);
                        break;
                    case 'C':
                        if (sec.drums >= 2) band.Place(cymbals, at, 0.12f, -0.5f);
                        break;
                    default:
                        break;
                }
            }
        }
    }

    // A short room for the lead, then everything together, well under the effects.
    Echo(lead.left, 0.19f, 0.3f, 0.22f);
    Echo(lead.right, 0.23f, 0.3f, 0.22f);
    SoundSignal out{std::move(band.left), std::move(band.right)};
    MixInto(out.left, lead.left);
    MixInto(out.right, lead.right);
    Resize(out.left, seconds);
    Resize(out.right, seconds);
    const float peak = std::max(Peak(out.left), Peak(out.right));
    if (peak > 0.0f) {
        Scale(out.left, 0.5f / peak);
        Scale(out.right, 0.5f / peak);
    }
    FadeIn(out.left, 0.01f);
    FadeIn(out.right, 0.01f);
    return out;
}

}  // namespace content::sound
