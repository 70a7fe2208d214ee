#include "content/sound/MusicKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "content/sound/SoundParts.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// The bed the band is mixed into. The music is mono: it sits in the middle, under effects that
// are mono too, and a minute of it costs half the memory and half the mixing.
struct Bed {
    Signal mix;
    explicit Bed(float seconds) : mix(Silence(seconds)) {}
    void Place(const Signal& s, float at, float gain) {
        const std::size_t offset = SampleCount(at);
        if (offset >= mix.size()) return;
        const std::size_t n = std::min(s.size(), mix.size() - offset);
        float* out = mix.data() + offset;
        for (std::size_t i = 0; i < n; ++i)
            out[i] += s[i] * gain;
    }
};

Signal PluckNote(float hz, float seconds, Rng& rng) {
    // A bright pick, so the pipa's bite survives the string's darkening.
    Signal s =
        Pluck({.hz = hz, .decaySeconds = std::max(0.6f, seconds * 1.4f), .brightness = 0.7f}, seconds, rng);
    FadeOut(s, 0.02f);
    return s;
}

Signal BowedNote(float hz, float seconds, Rng& rng) {
    // The erhu: a bowed sawtooth with a late vibrato and the hiss of the bow, through the python-skin
    // body (a resonance near 750 Hz) and a darkened copy of itself.
    Signal s = Tone({.wave = Wave::Saw, .hz = {hz * 0.985f, hz, 0.06f}, .vibrato = {5.5f, 0.18f}}, seconds);
    Signal bow = WhiteNoise(seconds, rng);
    MixInto(s, bow, 0.0f, 0.06f);
    Signal body = s;
    BandPass(body, 750.0f, 1.6f);
    LowPass(s, 1800.0f);
    MixInto(body, s, 0.0f, 0.55f);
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
    LowPass(s, 700.0f);
    ApplyAdsr(s, {.attack = 0.6f, .decay = 0.5f, .sustain = 0.8f, .release = 0.8f});
    return s;
}

Signal BigDrum(Rng& rng) {
    Signal skin = Tone(Wave::Sine, {110.0f, 52.0f, 0.08f}, 0.5f);
    ApplyDecay(skin, 0.5f, 0.001f);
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
    Signal metal = Fm({.carrierHz = 3300.0f, .ratio = 1.414f, .index = {9.0f, 2.0f}}, 0.35f);
    Signal hiss = WhiteNoise(0.35f, rng);
    HighPass(hiss, 6000.0f);
    MixInto(metal, hiss, 0.0f, 0.5f);
    ApplyDecay(metal, 0.33f, 0.001f);
    return metal;
}

// A feedback echo worked in place (each sample takes in the echo of the one `delaySeconds` before,
// which carries its own), so a minute of music needs no second buffer.
void Room(Signal& s, float delaySeconds, float feedback) {
    const std::size_t d = SampleCount(delaySeconds);
    for (std::size_t i = d; i < s.size(); ++i)
        s[i] += feedback * s[i - d];
}

// `source` read `ratio` times faster (higher by that ratio), `seconds` of it, with a short release.
Signal Retune(const Signal& source, float ratio, float seconds) {
    Signal out(SampleCount(seconds), 0.0f);
    double pos = 0.0;
    for (float& s : out) {
        const auto i = static_cast<std::size_t>(pos);
        if (i + 1 >= source.size()) break;
        const float t = static_cast<float>(pos - static_cast<double>(i));
        s = source[i] + (source[i + 1] - source[i]) * t;
        pos += ratio;
    }
    FadeOut(out, std::min(0.15f, seconds * 0.3f));
    return out;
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
    Bed bed(seconds);

    // Every pitch of the lead is played once, as long as its longest note; shorter notes are the
    // start of it, released early.
    std::map<int, float> longest;  // semitone above the lead's gong → seconds
    for (const Section& sec : score.order) {
        if (!sec.lead) continue;
        const Phrase& phrase = score.phrases[static_cast<std::size_t>(sec.phrase) % score.phrases.size()];
        for (const Note& n : phrase.melody) {
            if (n.degree == kRest) continue;
            float& l = longest[PentatonicSemitones(n.degree) + 12 * sec.octave];
            l = std::max(l, n.beats * beat);
        }
    }
    const float ring = score.lead == Lead::Pluck ? 0.3f : 0.05f;  // a plucked note rings on
    std::map<int, Signal> leadPitches;
    if (score.lead == Lead::Pluck) {
        for (const auto& [semitone, seconds] : longest) {
            const float hz = MidiToHz(score.tonicNote + 12.0f + static_cast<float>(semitone));
            leadPitches.emplace(semitone, PluckNote(hz, std::max(0.35f, seconds + ring), rng));
        }
    } else if (!longest.empty()) {
        // One bowed note at a middle pitch, long enough for every other pitch to be read from it
        // faster or slower: the same bow and vibrato, retuned.
        const int lowest = std::next(longest.begin(), static_cast<std::ptrdiff_t>(longest.size() / 2))->first;
        float needed = 0.0f;
        for (const auto& [semitone, seconds] : longest)
            needed =
                std::max(needed, (seconds + ring) * std::exp2(static_cast<float>(semitone - lowest) / 12.0f));
        const Signal bowed =
            BowedNote(MidiToHz(score.tonicNote + 12.0f + static_cast<float>(lowest)), needed, rng);
        for (const auto& [semitone, seconds] : longest)
            leadPitches.emplace(
                semitone,
                Retune(bowed, std::exp2(static_cast<float>(semitone - lowest) / 12.0f), seconds + ring));
    }
    Signal noteScratch;
    auto leadNote = [&](int semitone, float beats) -> const Signal& {
        const Signal& full = leadPitches.at(semitone);
        const float length = std::max(0.35f, beats * beat + ring);
        if (SampleCount(length) >= full.size()) return full;
        noteScratch.assign(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(SampleCount(length)));
        FadeOut(noteScratch, score.lead == Lead::Pluck ? 0.08f : std::min(0.15f, length * 0.3f));
        return noteScratch;
    };
    std::map<int, Signal> bassNotes;
    auto bassNote = [&](int degree) -> const Signal& {
        auto it = bassNotes.find(degree);
        if (it != bassNotes.end()) return it->second;
        const float hz = PentatonicHz(score.tonicNote - 12.0f, degree);
        return bassNotes.emplace(degree, BassNote(hz, bar * 0.95f)).first->second;
    };
    const Signal drone = Drone(MidiToHz(score.tonicNote - 12.0f), bar * 2.0f);
    const Signal bigDrum = BigDrum(rng), slap = FrameSlap(rng), tone = FrameTone(rng);
    const Signal block = WoodBlock(), cymbals = SmallCymbals(rng);
    Signal gong =
        Partials({98.0f, 92.0f, 1.5f},
                 {{1.0f, 1.0f, 4.0f}, {1.52f, 0.6f, 3.0f}, {2.46f, 0.4f, 2.0f}, {3.9f, 0.2f, 1.2f}}, 4.0f);

    for (std::size_t si = 0; si < score.order.size(); ++si) {
        const Section& sec = score.order[si];
        const Phrase& phrase = score.phrases[static_cast<std::size_t>(sec.phrase) % score.phrases.size()];
        const float start = static_cast<float>(si) * 4.0f * bar;

        bed.Place(drone, start, 0.16f);
        bed.Place(drone, start + 2.0f * bar, 0.16f);
        if (si == 0 || sec.phrase == 0) bed.Place(gong, start, sec.drums >= 2 ? 0.35f : 0.2f);

        if (sec.lead) {
            float t = 0.0f;
            for (const Note& n : phrase.melody) {
                if (n.degree != kRest) {
                    const int semitone = PentatonicSemitones(n.degree) + 12 * sec.octave;
                    // A little swing of timing and level, as a player would.
                    const float jitter = rng.Range(-0.006f, 0.006f);
                    bed.Place(leadNote(semitone, n.beats), start + t * beat + std::max(0.0f, jitter),
                              score.leadGain * rng.Range(0.85f, 1.0f));
                }
                t += n.beats;
            }
        }
        for (int b = 0; b < 4; ++b) {
            const float barStart = start + static_cast<float>(b) * bar;
            if (sec.drums >= 1) bed.Place(bassNote(phrase.bass[b]), barStart, 0.32f);
            if (sec.drums == 0) continue;
            const bool fillBar = sec.fill && b == 3 && !score.fillBar.empty();
            const std::string_view pattern = fillBar ? score.fillBar : score.groove;
            for (std::size_t k = 0; k < pattern.size() && k < 16; ++k) {
                const float at = barStart + static_cast<float>(k) * step;
                const float accent = (k % 4 == 0) ? 1.0f : 0.75f;
                switch (pattern[k]) {
                    case 'L':
                        bed.Place(bigDrum, at, 0.55f * accent);
                        break;
                    case 'H':
                        bed.Place(slap, at, (sec.drums >= 2 ? 0.3f : 0.2f) * accent);
                        break;
                    case 'T':
                        bed.Place(tone, at, 0.35f * accent);
                        break;
                    case 'W':
                        if (sec.drums >= 2) bed.Place(block, at, 0.18f * accent);
                        break;
                    case 'C':
                        if (sec.drums >= 2) bed.Place(cymbals, at, 0.12f);
                        break;
                    default:
                        break;
                }
            }
        }
    }

    // A short room around the band, then well under the effects.
    Room(bed.mix, 0.21f, 0.22f);
    Signal out = std::move(bed.mix);
    Resize(out, seconds);
    Normalize(out, 0.5f);
    FadeIn(out, 0.01f);
    return Mono(std::move(out));
}

}  // namespace content::sound
