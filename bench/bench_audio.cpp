// The cost of making the game's sounds at start-up: a set of 40 short clips of the kinds the sound
// design uses (whooshes, impacts, rings, voices, drums, plucks, splashes), a 60-second pentatonic
// music loop, and the audio thread's mix of a busy moment.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"
#include "platform/audio/VoiceMixer.h"

namespace {

using namespace platform;
using namespace platform::synth;

// Sweeps a band-pass filter over pink noise. The envelope times are fractions of the length, and
// attack, decay and release add up to 95% of it, so the shape scales with the clip.
Signal Whoosh(float seconds, float fromHz, float toHz, Rng& rng) {
    Signal air = PinkNoise(seconds, rng);
    BandPass(air, {fromHz, toHz}, 1.8f);
    ApplyAdsr(
        air,
        {.attack = seconds * 0.35f, .decay = seconds * 0.2f, .sustain = 0.5f, .release = seconds * 0.4f});
    // Comes last because filtering and the envelope both change the peak level.
    Normalize(air, 0.8f);
    return air;
}

// Layers a sine that falls an octave to bodyHz with a short burst of filtered noise. The burst is
// 0.08 s long whatever the clip's length.
Signal Impact(float seconds, float bodyHz, float cutoff, Rng& rng) {
    Signal body = Tone(Wave::Sine, {bodyHz * 2.0f, bodyHz, 0.04f}, seconds);
    ApplyDecay(body, seconds * 0.6f);
    Signal crack = WhiteNoise(0.08f, rng);
    LowPass(crack, {cutoff, cutoff * 0.3f});
    ApplyDecay(crack, 0.06f, 0.001f);
    Signal out;
    MixInto(out, body, 0.0f, 0.8f);
    MixInto(out, crack, 0.0f, 0.6f);
    // Saturation comes before the limiter, so the 0.9 ceiling applies to the finished sound.
    Saturate(out, 2.0f);
    Limit(out, 0.9f);
    return out;
}

// Uses no random source, so adding or removing a ring leaves the noise in the other clips
// unchanged. The higher a partial, the weaker it is and the sooner it fades: for a one-second ring
// the times are 1, 0.6, 0.4 and 0.25 s.
Signal Ring(float seconds, float hz) {
    Signal ring = Partials(hz,
                           {{1.0f, 1.0f, seconds},
                            {2.76f, 0.6f, seconds * 0.6f},
                            {5.4f, 0.4f, seconds * 0.4f},
                            {8.93f, 0.25f, seconds * 0.25f}},
                           seconds);
    // The modulation index falls from 6 to 0.3, so a bright, clangorous start gives way to a
    // plainer tone.
    Signal metal = Fm({.carrierHz = hz * 1.5f, .ratio = 1.41f, .index = {6.0f, 0.3f}}, seconds);
    ApplyDecay(metal, seconds * 0.5f);
    MixInto(ring, metal, 0.0f, 0.4f);
    Normalize(ring, 0.85f);
    return ring;
}

// Shapes a sawtooth with a little breath noise through three formant bands set side by side.
Signal Voice(float seconds, float hz, Rng& rng) {
    Signal source = Tone({.wave = Wave::Saw, .hz = {hz * 1.2f, hz}, .vibrato = {5.5f, 0.3f}}, seconds);
    Signal breath = PinkNoise(seconds, rng);
    MixInto(source, breath, 0.0f, 0.15f);
    Signal voice;
    for (float formant : {700.0f, 1200.0f, 2600.0f}) {
        // BandPass changes its signal in place, so each formant needs a fresh copy. Filtering one
        // signal three times would leave almost nothing.
        Signal band = source;
        BandPass(band, formant, 6.0f);
        MixInto(voice, band, 0.0f, 1.0f);
    }
    // These times are fixed and add up to 0.28 s, which fits the shortest voice made below, 0.4 s.
    ApplyAdsr(voice, {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.15f});
    Normalize(voice, 0.8f);
    return voice;
}

// Mixes a falling sine with a noise slap. It does not normalize or limit the result; MakeMusicLoop
// sets the level through its mix gain.
Signal Drum(float seconds, float hz, Rng& rng) {
    Signal skin = Tone(Wave::Sine, {hz * 1.8f, hz, 0.05f}, seconds);
    ApplyDecay(skin, seconds);
    Signal slap = WhiteNoise(0.05f, rng);
    BandPass(slap, 1800.0f, 1.0f);
    ApplyDecay(slap, 0.04f, 0.001f);
    MixInto(skin, slap, 0.0f, 0.3f);
    return skin;
}

Signal Splash(float seconds, Rng& rng) {
    Signal water = WhiteNoise(seconds, rng);
    HighPass(water, 800.0f);
    Resonant(water, FilterMode::LowPass, {6000.0f, 1500.0f}, 1.2f);
    // For a 0.6 s splash the level peaks at 0.02 s, drops to 0.4 at 0.18 s and reaches zero at the
    // end.
    ApplyBreakpoints(water, {{0.0f, 0.0f}, {0.02f, 1.0f}, {seconds * 0.3f, 0.4f}, {seconds, 0.0f}});
    // The echo follows the envelope so that its repeats are not faded with the source, and the
    // limiter follows the echo because the repeats can raise the peak.
    Echo(water, 0.07f, 0.3f, 0.3f);
    Limit(water, 0.9f);
    return water;
}

std::vector<AudioClip> MakeShortClips() {
    // The fixed seed gives every call the same clips. The generators share this one sequence, so
    // reordering the groups below changes their noise.
    Rng rng(2024);
    std::vector<AudioClip> clips;
    auto add = [&](Signal s) { clips.push_back(AudioClip::FromMono("clip", s)); };
    // Lengths cycle through 0.25, 0.35 and 0.45 s; the starting frequency falls from 3000 to 900
    // Hz, so every sweep still descends to 600.
    for (int i = 0; i < 8; ++i)
        add(Whoosh(0.25f + 0.1f * static_cast<float>(i % 3), 3000.0f - 300.0f * static_cast<float>(i), 600.0f,
                   rng));
    for (int i = 0; i < 8; ++i)
        add(Impact(0.3f + 0.05f * static_cast<float>(i), 80.0f + 10.0f * static_cast<float>(i), 4000.0f,
                   rng));
    for (int i = 0; i < 4; ++i)
        add(Ring(1.0f + 0.1f * static_cast<float>(i), 900.0f + 150.0f * static_cast<float>(i)));
    for (int i = 0; i < 8; ++i)
        add(Voice(0.4f + 0.1f * static_cast<float>(i), 110.0f + 15.0f * static_cast<float>(i), rng));
    for (int i = 0; i < 4; ++i)
        add(Drum(0.5f, 70.0f + 20.0f * static_cast<float>(i), rng));
    for (int i = 0; i < 4; ++i) {
        Signal pluck =
            Pluck({.hz = PentatonicHz(62.0f, i), .decaySeconds = 1.2f, .brightness = 0.6f}, 1.5f, rng);
        add(pluck);
    }
    for (int i = 0; i < 4; ++i)
        add(Splash(0.6f + 0.1f * static_cast<float>(i), rng));
    return clips;
}

// A minute at 96 beats a minute: a plucked pentatonic lead on every half beat, a bass note and a
// frame drum on every beat, a shaker of noise, all into a stereo clip.
AudioClip MakeMusicLoop() {
    Rng rng(7);
    // A beat lasts 0.625 s, so 96 of them fill exactly 60 s. Changing the tempo means changing the
    // beat count or the lengths too.
    const float beat = 60.0f / 96.0f;
    const int beats = 96;
    Signal lead = Silence(60.0f), bass = Silence(60.0f), drums = Silence(60.0f);
    for (int b = 0; b < beats; ++b) {
        const float t = beat * static_cast<float>(b);
        for (int half = 0; half < 2; ++half) {
            // Drawn in its own statement, so the degree always leaves the generator before Pluck
            // takes its numbers.
            const int degree = rng.Range(0, 8);
            MixInto(lead,
                    Pluck({.hz = PentatonicHz(62.0f, degree), .decaySeconds = 1.0f, .brightness = 0.55f},
                          1.0f, rng),
                    t + 0.5f * beat * static_cast<float>(half), 0.35f);
        }
        // The bass keeps a degree for four beats and steps through five: beats 0 to 3 use degree
        // 0, beats 16 to 19 degree 4, and beat 20 returns to 0.
        Signal note = Tone(Wave::Triangle, PentatonicHz(38.0f, (b / 4) % 5), beat);
        ApplyAdsr(note, {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.1f});
        MixInto(bass, note, t, 0.3f);
        // The first beat of each four is accented with a lower and louder drum.
        MixInto(drums, Drum(0.4f, b % 4 == 0 ? 60.0f : 90.0f, rng), t, b % 4 == 0 ? 0.5f : 0.3f);
        Signal shaker = WhiteNoise(0.05f, rng);
        HighPass(shaker, 5000.0f);
        ApplyDecay(shaker, 0.05f);
        MixInto(drums, shaker, t + 0.5f * beat, 0.1f);
    }
    // The last pluck starts at 59.6875 s and lasts a second, so it runs past the end. Cutting all
    // three layers to 60 s keeps the loop on the beat.
    Resize(lead, 60.0f);
    Resize(bass, 60.0f);
    Resize(drums, 60.0f);
    // Both channels start as copies, so lead and bass are still unmixed when they are added to the
    // opposite side at 0.8. The drums go equally to both.
    Signal left = lead, right = bass;
    MixInto(left, bass, 0.0f, 0.8f);
    MixInto(left, drums);
    MixInto(right, lead, 0.0f, 0.8f);
    MixInto(right, drums);
    Limit(left, 0.8f);
    Limit(right, 0.8f);
    return AudioClip::FromStereo("music", left, right);
}

// The clips live inside the loop, so freeing them is timed as well as making them.
void BM_FortyShortClips(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<AudioClip> clips = MakeShortClips();
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_FortyShortClips)->Unit(benchmark::kMillisecond);

void BM_SixtySecondMusicLoop(benchmark::State& state) {
    for (auto _ : state) {
        AudioClip music = MakeMusicLoop();
        benchmark::DoNotOptimize(music.data().data());
    }
}
BENCHMARK(BM_SixtySecondMusicLoop)->Unit(benchmark::kMillisecond);

void BM_ClipsAndMusicTogether(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<AudioClip> clips = MakeShortClips();
        AudioClip music = MakeMusicLoop();
        benchmark::DoNotOptimize(clips.data());
        benchmark::DoNotOptimize(music.data().data());
    }
}
BENCHMARK(BM_ClipsAndMusicTogether)->Unit(benchmark::kMillisecond);

// One 512-frame block of the audio thread with the music and 15 effects sounding.
void BM_MixBusyBlock(benchmark::State& state) {
    // The clips and the music are synthesized outside the timed loop and declared before the
    // mixer, so they are destroyed after it.
    const std::vector<AudioClip> clips = MakeShortClips();
    const AudioClip music = MakeMusicLoop();
    VoiceMixer voices(64);
    voices.Start(music, {.volume = 0.5f, .loop = true, .owner = 1});
    // Two floats for each of the 512 frames, one per channel.
    std::vector<float> out(2 * 512);
    for (auto _ : state) {
        state.PauseTiming();
        // Tops the mixer up to 16 voices, the music included. Refills start from clip 0: if two
        // effects have ended, clips 0 and 1 start, whichever ones ended. Pausing the timer keeps
        // this out of the measure.
        for (std::uint32_t i = 0; i < 15; ++i)
            if (voices.activeCount() < 16) voices.Start(clips[i], {.oneShot = true, .owner = 2 + i});
        state.ResumeTiming();
        voices.Render(out.data(), 512, 0.8f);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_MixBusyBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
