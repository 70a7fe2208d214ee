// Bodies moving: the appel's stamp, the jump's push-off and the landing, drinking from the gourd,
// the boss's dodge and its collapse.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// The appel: the front foot stamped on packed earth, the sash snapping after it.
Signal AppelStep(float seconds) {
    Rng rng(101);
    Signal out = Thud(seconds, 70.0f, rng);
    Signal scuff = WhiteNoise(0.07f, rng);
    BandPass(scuff, 1800.0f, 0.9f);
    ApplyDecay(scuff, 0.06f, 0.001f);
    MixInto(out, scuff, 0.0f, 0.6f);
    Signal cloth = Cloth(0.2f, rng);
    MixInto(out, cloth, 0.05f, 0.35f);
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

Signal JumpUp(float seconds) {
    Rng rng(102);
    Signal push = Thud(0.18f, 85.0f, rng);
    Scale(push, 0.6f);
    Signal air = Whoosh(seconds, 900.0f, 2600.0f, 0.5f, rng);
    MixInto(push, air, 0.03f, 0.55f);
    Signal cloth = Cloth(seconds * 0.8f, rng);
    MixInto(push, cloth, 0.06f, 0.4f);
    Resize(push, seconds);
    Normalize(push, 0.8f);
    return push;
}

Signal Landing(float seconds) {
    Rng rng(103);
    Signal out = Thud(seconds, 58.0f, rng);
    Signal grit = Gravel(seconds * 0.7f, 2200.0f, 2.5f, rng);
    MixInto(out, grit, 0.01f, 0.3f);
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

// A gulp: a low hollow bubble whose pitch jumps up as the throat closes.
Signal Gulp(Rng& rng) {
    Signal gulp = Tone(Wave::Sine, {rng.Range(180.0f, 230.0f), rng.Range(420.0f, 520.0f), 0.09f}, 0.14f);
    ApplyBreakpoints(gulp, {{0.0f, 0.0f}, {0.02f, 1.0f}, {0.09f, 0.6f}, {0.14f, 0.0f}});
    Signal wet = WhiteNoise(0.12f, rng);
    BandPass(wet, 900.0f, 3.0f);
    ApplyDecay(wet, 0.1f, 0.01f);
    MixInto(gulp, wet, 0.0f, 0.3f);
    return gulp;
}

// Drinking from the gourd: the stopper pulled, three gulps, a breath out.
Signal Drink(float seconds) {
    Rng rng(104);
    Signal out;
    Signal pop = Tone(Wave::Sine, {900.0f, 380.0f, 0.03f}, 0.06f);
    ApplyDecay(pop, 0.05f, 0.0005f);
    Signal pluck = WhiteNoise(0.02f, rng);
    HighPass(pluck, 2000.0f);
    ApplyDecay(pluck, 0.015f, 0.0003f);
    MixInto(out, pop, 0.0f, 0.8f);
    MixInto(out, pluck, 0.0f, 0.4f);
    for (int i = 0; i < 3; ++i)
        MixInto(out, Gulp(rng), 0.22f + 0.24f * static_cast<float>(i), 0.9f);
    Signal sigh = PinkNoise(0.4f, rng);
    BandPass(sigh, {1300.0f, 700.0f}, 1.2f);
    ApplyBreakpoints(sigh, {{0.0f, 0.0f}, {0.08f, 0.5f}, {0.4f, 0.0f}});
    MixInto(out, sigh, 0.95f, 0.6f);
    Resize(out, seconds);
    Normalize(out, 0.8f);
    return out;
}

// The boss steps aside: a body-sized swish and a skid of the feet.
Signal BossDodge(float seconds) {
    Rng rng(105);
    Signal out = Whoosh(seconds, 1300.0f, 500.0f, 0.35f, rng);
    Signal skid = WhiteNoise(seconds * 0.5f, rng);
    BandPass(skid, 2400.0f, 1.5f);
    ApplyBreakpoints(skid, {{0.0f, 0.0f}, {0.03f, 0.7f}, {seconds * 0.5f, 0.0f}});
    MixInto(out, skid, seconds * 0.35f, 0.4f);
    Signal step = Thud(0.2f, 65.0f, rng);
    MixInto(out, step, seconds * 0.4f, 0.5f);
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

// The boss falls: knees, then the body, then dust settling.
Signal BossCollapse(float seconds) {
    Rng rng(106);
    Signal out;
    MixInto(out, Thud(0.5f, 62.0f, rng), 0.0f, 0.6f);
    MixInto(out, Thud(0.9f, 45.0f, rng), 0.32f, 1.0f);
    Signal dust = PinkNoise(seconds - 0.4f, rng);
    BandPass(dust, {1800.0f, 600.0f}, 0.8f);
    ApplyBreakpoints(dust, {{0.0f, 0.0f}, {0.05f, 0.4f}, {seconds - 0.4f, 0.0f}});
    MixInto(out, dust, 0.36f, 0.5f);
    MixInto(out, Gravel(0.8f, 2500.0f, 2.0f, rng), 0.4f, 0.2f);
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

}  // namespace

void AddBodyRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"appel_step", 0.35f, [](float s) { return Mono(AppelStep(s)); }});
    out.push_back({"jump_up", 0.35f, [](float s) { return Mono(JumpUp(s)); }});
    out.push_back({"jump_landing", 0.42f, [](float s) { return Mono(Landing(s)); }});
    out.push_back({"drink_gourd", 1.4f, [](float s) { return Mono(Drink(s)); }});
    out.push_back({"boss_dodge", 0.5f, [](float s) { return Mono(BossDodge(s)); }});
    out.push_back({"boss_collapse", 1.6f, [](float s) { return Mono(BossCollapse(s)); }});
}

}  // namespace content::sound
