// The battle's frame: the get-ready cue under the countdown, the defeat gong, the victory jingle
// and the buttons' confirm click.
#include <algorithm>

#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

Signal Gong(float seconds, float hz, Rng& rng) {
    Signal gong = Partials({hz * 1.04f, hz, 1.2f},
                           {{1.0f, 1.0f, seconds},
                            {1.52f, 0.7f, seconds * 0.8f},
                            {2.46f, 0.5f, seconds * 0.6f},
                            {3.92f, 0.3f, seconds * 0.4f}},
                           seconds);
    const float bloom = std::min(seconds, 1.6f);
    Signal shimmer = Fm({.carrierHz = hz * 4.1f, .ratio = 1.37f, .index = {5.0f, 0.5f, bloom}}, bloom);
    ApplyDecay(shimmer, bloom, 0.2f);  // the gong blooms after the strike
    MixInto(gong, shimmer, 0.0f, 0.25f);
    Signal mallet = Thud(0.3f, hz * 0.8f, rng);
    MixInto(gong, mallet, 0.0f, 0.5f);
    Normalize(gong, 0.9f);
    return gong;
}

Signal Drum(float hz, Rng& rng) {
    Signal skin = Tone(Wave::Sine, {hz * 2.0f, hz, 0.06f}, 0.8f);
    ApplyDecay(skin, 0.7f, 0.001f);
    Signal slap = WhiteNoise(0.05f, rng);
    BandPass(slap, 1500.0f, 1.0f);
    ApplyDecay(slap, 0.04f, 0.0005f);
    MixInto(skin, slap, 0.0f, 0.4f);
    Saturate(skin, 1.5f);
    return skin;
}

// Raised as the countdown starts: a drum on each of 3, 2 and 1 (0.3, 1.3, 2.3 s), rising, and a
// gong with a drum roll on the fight banner (3.3 s).
Signal GetReady(float seconds) {
    Rng rng(1001);
    Signal out;
    const float hz[3] = {70.0f, 78.0f, 88.0f};
    for (int i = 0; i < 3; ++i) {
        const float at = 0.3f + static_cast<float>(i);
        const Signal drum = Drum(hz[i], rng);
        MixInto(out, drum, at, 0.6f + 0.15f * static_cast<float>(i));
        MixInto(out, drum, at + 0.5f, 0.2f);  // its echo off the arena walls
    }
    const Signal roll = Drum(120.0f, rng);
    for (int i = 0; i < 8; ++i)
        MixInto(out, roll, 2.9f + 0.05f * static_cast<float>(i), 0.15f + 0.05f * static_cast<float>(i));
    MixInto(out, Gong(seconds - 3.3f, 110.0f, rng), 3.3f, 1.0f);
    MixInto(out, Drum(60.0f, rng), 3.3f, 1.0f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.85f);
    return out;
}

// Defeat: a low gong, struck once and left to fade, a second softer stroke under it.
Signal DefeatGong(float seconds) {
    Rng rng(1002);
    Signal out = Gong(seconds, 73.0f, rng);
    // A second, softer stroke: the big drum under the dying gong.
    Signal drum = Drum(48.0f, rng);
    MixInto(out, drum, 1.6f, 0.45f);
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

// Victory: a rising pentatonic run on the pipa, two drum strokes and a bright gong.
Signal VictoryJingle(float seconds) {
    Rng rng(1003);
    Signal out;
    const int run[8] = {0, 1, 2, 3, 4, 5, 7, 10};
    for (int i = 0; i < 8; ++i) {
        const float hz = PentatonicHz(62.0f, run[i]);
        Signal note = Pluck({.hz = hz, .decaySeconds = i == 7 ? 2.5f : 0.9f, .brightness = 0.65f},
                            i == 7 ? 2.6f : 0.8f, rng);
        MixInto(out, note, 0.11f * static_cast<float>(i), i == 7 ? 0.8f : 0.55f);
    }
    const int chord[3] = {5, 7, 8};
    for (int c : chord) {
        Signal note =
            Pluck({.hz = PentatonicHz(62.0f, c), .decaySeconds = 2.2f, .brightness = 0.5f}, 2.4f, rng);
        MixInto(out, note, 0.9f, 0.35f);
    }
    const Signal drum = Drum(75.0f, rng);
    MixInto(out, drum, 0.77f, 0.7f);
    MixInto(out, drum, 0.9f, 0.9f);
    MixInto(out, Gong(seconds - 0.9f, 196.0f, rng), 0.9f, 0.45f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.85f);
    return out;
}

Signal ConfirmClick(float seconds) {
    Signal block = Partials(1600.0f, {{1.0f, 1.0f, 0.1f}, {2.32f, 0.4f, 0.06f}}, seconds);
    Signal low = Partials(800.0f, {{1.0f, 1.0f, 0.08f}}, seconds);
    MixInto(block, low, 0.0f, 0.5f);
    Normalize(block, 0.7f);
    return block;
}

// The pointer comes onto a menu button: one soft, high pluck on zhi, short enough to run over.
Signal ChooseTick(float seconds) {
    Rng rng(1004);
    Signal note =
        Pluck({.hz = PentatonicHz(62.0f, 8), .decaySeconds = 0.18f, .brightness = 0.45f}, seconds, rng);
    FadeOut(note, 0.03f);
    Normalize(note, 0.5f);
    return note;
}

// A difficulty held down: a shimmer rising over the 1.1 s of the hold, a frame-drum pulse under
// it that quickens, and a soft gong as it completes. Released early, the line stops it.
Signal HoldRise(float seconds) {
    Rng rng(1005);
    Signal out = Shimmer(1.15f, 220.0f, 880.0f, rng);
    ApplyBreakpoints(out, {{0.0f, 0.35f}, {1.1f, 1.0f}, {1.15f, 0.6f}});
    const Signal pulse = Drum(90.0f, rng);
    float at = 0.0f;
    for (float gap = 0.32f; at < 1.05f; gap *= 0.78f) {
        MixInto(out, pulse, at, 0.35f);
        at += gap;
    }
    MixInto(out, Gong(seconds - 1.1f, 147.0f, rng), 1.1f, 0.6f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.8f);
    return out;
}

}  // namespace

void AddUiRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"battle_get_ready", 4.3f, [](float s) { return Mono(GetReady(s)); }});
    out.push_back({"battle_defeat_gong", 4.5f, [](float s) { return Mono(DefeatGong(s)); }});
    out.push_back({"battle_victory_jingle", 3.6f, [](float s) { return Mono(VictoryJingle(s)); }});
    out.push_back({"ui_confirm", 0.18f, [](float s) { return Mono(ConfirmClick(s)); }});
    out.push_back({"ui_choose", 0.2f, [](float s) { return Mono(ChooseTick(s)); }});
    out.push_back({"ui_hold", 2.4f, [](float s) { return Mono(HoldRise(s)); }});
}

}  // namespace content::sound
