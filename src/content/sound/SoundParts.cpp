/*
 * Builds short mono textures from filtered noise and simple tones: each layer is shaped on its
 * own, the layers are mixed at fixed or parameter-driven gains, and the result is normalized to
 * 0.9 as the last step. Nothing is kept between calls except the caller's random generator, which
 * is passed by reference and advances with each draw. The order of draws is therefore part of the
 * sound: adding, removing or moving one changes the later noise, and also what the caller makes
 * next from the same generator.
 */
#include "content/sound/SoundParts.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

using namespace platform::synth;

// Two noise bands glide together: broad pink air and, above it, a narrower white edge at 0.35. For
// a glide from 600 to 3000 Hz the edge runs from 1320 to 4800 Hz.
Signal Whoosh(float seconds, float fromHz, float toHz, float peakAt, Rng& rng) {
    Signal air = PinkNoise(seconds, rng);
    BandPass(air, {fromHz, toHz}, 1.6f);
    Signal edge = WhiteNoise(seconds, rng);
    BandPass(edge, {fromHz * 2.2f, toHz * 1.6f}, 3.0f);
    MixInto(air, edge, 0.0f, 0.35f);
    // The clamp keeps the peak off both ends, so the breakpoint times below stay in rising order.
    // With 0.8 s and a peak at 0.3 they are 0, 0.144, 0.24, 0.436 and 0.8 s.
    const float peak = std::clamp(peakAt, 0.05f, 0.9f) * seconds;
    ApplyBreakpoints(air, {{0.0f, 0.0f},
                           {peak * 0.6f, 0.35f},
                           {peak, 1.0f},
                           {peak + 0.35f * (seconds - peak), 0.3f},
                           {seconds, 0.0f}});
    Normalize(air, 0.9f);
    return air;
}

Signal Blow(float seconds, float bodyHz, float crackHz, float hardness, Rng& rng) {
    const float h = std::clamp(hardness, 0.0f, 1.0f);
    Signal body = Tone(Wave::Sine, {bodyHz * 1.8f, bodyHz, 0.05f}, seconds);
    // Harder blows ring shorter: at hardness 0 the body decays over 0.75 of the length, at 0.9
    // over 0.435, at 1 over 0.4.
    ApplyDecay(body, seconds * (0.75f - 0.35f * h), 0.001f);
    Signal knock = Tone(Wave::Triangle, {bodyHz * 3.1f, bodyHz * 2.2f, 0.03f}, 0.12f);
    ApplyDecay(knock, 0.08f + 0.06f * (1.0f - h), 0.0005f);
    Signal crack = WhiteNoise(std::min(seconds, 0.25f), rng);
    LowPass(crack, {crackHz, crackHz * 0.15f, 0.2f});
    ApplyDecay(crack, 0.05f + 0.12f * (1.0f - h), 0.0005f);
    Signal click = WhiteNoise(0.006f, rng);
    HighPass(click, 2500.0f);
    Signal out;
    MixInto(out, body, 0.0f, 0.9f);
    MixInto(out, knock, 0.0f, 0.35f + 0.3f * h);
    MixInto(out, crack, 0.0f, 0.55f + 0.3f * h);
    // The click scales from nothing, so a blow of hardness 0 has none.
    MixInto(out, click, 0.0f, 0.4f * h);
    // The knock and click have fixed lengths, so a very short blow has to be cut back to its
    // length here.
    Resize(out, seconds);
    Saturate(out, 1.5f + 2.0f * h);
    Normalize(out, 0.9f);
    return out;
}

Signal Thud(float seconds, float hz, Rng& rng) {
    Signal body = Tone(Wave::Sine, {hz * 2.5f, hz, 0.07f}, seconds);
    ApplyDecay(body, seconds * 0.8f, 0.002f);
    Signal puff = BrownNoise(seconds, rng);
    LowPass(puff, {900.0f, 150.0f, seconds * 0.5f});
    ApplyDecay(puff, seconds * 0.5f, 0.003f);
    MixInto(body, puff, 0.0f, 0.7f);
    Saturate(body, 2.0f);
    Normalize(body, 0.9f);
    return body;
}

Signal MetalRing(float seconds, float hz, float brightness) {
    const float b = std::clamp(brightness, 0.0f, 1.0f);
    // The ratios are not whole numbers, which makes the tone metallic rather than musical. Higher
    // partials get shorter times, so the ring darkens as it fades; brightness lifts the upper
    // four, and at 0 the highest is silent.
    Signal ring = Partials(hz,
                           {{1.0f, 1.0f, seconds},
                            {2.76f, 0.55f + 0.3f * b, seconds * 0.7f},
                            {5.40f, 0.35f + 0.3f * b, seconds * 0.45f},
                            {8.93f, 0.2f + 0.3f * b, seconds * 0.3f},
                            {13.34f, 0.12f * b, seconds * 0.18f}},
                           seconds);
    Signal strike = Fm({.carrierHz = hz * 2.0f, .ratio = 1.41f, .index = {4.0f + 4.0f * b, 0.2f, 0.25f}},
                       std::min(seconds, 0.6f));
    ApplyDecay(strike, 0.35f, 0.0005f);
    MixInto(ring, strike, 0.0f, 0.45f);
    Normalize(ring, 0.9f);
    return ring;
}

Signal Splash(float seconds, float size, Rng& rng) {
    const float s = std::clamp(size, 0.0f, 1.0f);
    Signal water = WhiteNoise(seconds, rng);
    HighPass(water, 300.0f + 300.0f * (1.0f - s));
    Resonant(water, FilterMode::LowPass, {7000.0f, 900.0f + 400.0f * (1.0f - s), seconds * 0.7f}, 1.1f);
    // The burst lasts 0.04 to 0.16 s whatever the length. It must end before 0.75 of `seconds` for
    // the envelope times to stay in order, so a full-size splash needs more than about 0.22 s.
    const float burst = 0.04f + 0.12f * s;
    ApplyBreakpoints(water, {{0.0f, 0.0f},
                             {0.012f, 1.0f},
                             {burst, 0.55f + 0.2f * s},
                             {burst + seconds * 0.25f, 0.25f},
                             {seconds, 0.0f}});
    // A second slap of water falling back, for big splashes.
    if (s > 0.4f) {
        Signal back = WhiteNoise(seconds * 0.5f, rng);
        BandPass(back, {2500.0f, 800.0f}, 0.9f);
        ApplyDecay(back, seconds * 0.45f, 0.02f);
        MixInto(water, back, seconds * 0.35f, 0.5f * s);
    }
    // Droplets: short rising sine chirps scattered after the burst.
    const int drops = 5 + static_cast<int>(10.0f * s);
    // The count grows with size, from 5 through 10 at 0.5 to 15 at 1.
    for (int i = 0; i < drops; ++i) {
        const float at = rng.Range(burst, seconds * 0.8f);
        const float hz = rng.Range(900.0f, 2600.0f);
        Signal drop = Tone(Wave::Sine, {hz, hz * 1.8f, 0.02f}, 0.035f);
        ApplyDecay(drop, 0.03f, 0.001f);
        MixInto(water, drop, at, rng.Range(0.08f, 0.22f));
    }
    Resize(water, seconds);
    // The low boom joins above 0.5, later than the second slap at 0.4, so middling splashes get
    // the slap alone.
    if (s > 0.5f) {
        Signal boom = Tone(Wave::Sine, {120.0f, 45.0f, 0.25f}, seconds);
        ApplyDecay(boom, seconds * 0.6f, 0.004f);
        MixInto(water, boom, 0.0f, 0.8f * s);
    }
    Limit(water, 0.9f);
    Normalize(water, 0.9f);
    return water;
}

Signal Gravel(float seconds, float hz, float density, Rng& rng) {
    Signal grit = Silence(seconds);
    // Density 4 over 0.6 s gives 144 clicks; the floor of 4 keeps short or sparse gravel from
    // being empty.
    const int clicks = std::max(4, static_cast<int>(density * seconds * 60.0f));
    for (int i = 0; i < clicks; ++i) {
        // More clicks early: the grit settles.
        const float u = rng.Uniform();
        // Squaring crowds the clicks towards the start: a draw of 0.5 lands at 0.225 of the
        // length, so about half fall before that. The same draw lowers the gain, here by a factor
        // of 0.65, so late clicks are also quieter.
        const float at = seconds * 0.9f * u * u;
        Signal click = WhiteNoise(0.01f, rng);
        ApplyDecay(click, 0.008f, 0.0003f);
        MixInto(grit, click, at, rng.Range(0.3f, 1.0f) * (1.0f - 0.7f * u));
    }
    Resize(grit, seconds);
    BandPass(grit, hz, 1.2f);
    Normalize(grit, 0.9f);
    return grit;
}

Signal Crackle(float seconds, float pops, Rng& rng) {
    Signal roar = BrownNoise(seconds, rng);
    LowPass(roar, 700.0f);
    Signal hiss = PinkNoise(seconds, rng);
    HighPass(hiss, 3000.0f);
    MixInto(roar, hiss, 0.0f, 0.15f);
    // `pops` is a rate per second, with at least 3 pops however short the sound.
    const int count = std::max(3, static_cast<int>(pops * seconds));
    for (int i = 0; i < count; ++i) {
        Signal pop = WhiteNoise(0.012f, rng);
        BandPass(pop, rng.Range(1500.0f, 5000.0f), 2.0f);
        ApplyDecay(pop, 0.01f, 0.0002f);
        MixInto(roar, pop, rng.Range(0.0f, seconds * 0.95f), rng.Range(0.5f, 1.4f));
    }
    Resize(roar, seconds);
    Normalize(roar, 0.9f);
    return roar;
}

Signal Cloth(float seconds, Rng& rng) {
    Signal cloth = Silence(seconds);
    const int flaps = 3 + rng.Range(0, 3);
    for (int i = 0; i < flaps; ++i) {
        Signal flap = WhiteNoise(0.05f, rng);
        BandPass(flap, rng.Range(1800.0f, 3200.0f), 1.3f);
        ApplyBreakpoints(flap, {{0.0f, 0.0f}, {0.01f, 1.0f}, {0.05f, 0.0f}});
        // Starts are evenly spaced within the first 0.7 of the length: four flaps begin at 0,
        // 0.175, 0.35 and 0.525 of it.
        MixInto(cloth, flap, seconds * 0.7f * static_cast<float>(i) / static_cast<float>(flaps),
                rng.Range(0.4f, 1.0f));
    }
    Resize(cloth, seconds);
    Normalize(cloth, 0.9f);
    return cloth;
}

Signal Shimmer(float seconds, float fromHz, float toHz, Rng& rng) {
    Signal out = Silence(seconds);
    constexpr float kRatios[3] = {1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 3; ++i) {
        // One detune factor serves both ends of a glide, so each bell keeps its interval while the
        // three drift slightly against each other.
        const float detune = rng.Range(0.99f, 1.01f);
        Signal bell = Fm({.carrierHz = {fromHz * kRatios[i] * detune, toHz * kRatios[i] * detune},
                          .ratio = 3.5f,
                          .index = {2.5f, 0.4f}},
                         seconds);
        MixInto(out, bell, 0.0f, 1.0f / static_cast<float>(i + 1));
    }
    RingModulate(out, 7.0f, 0.35f);  // a flutter
    ApplyBreakpoints(out, {{0.0f, 0.0f}, {seconds * 0.3f, 1.0f}, {seconds * 0.55f, 0.7f}, {seconds, 0.0f}});
    Normalize(out, 0.9f);
    return out;
}

}  // namespace content::sound
