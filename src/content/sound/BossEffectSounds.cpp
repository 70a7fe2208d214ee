// What each boss's weapon and power sound like when it casts: GuangZhi's glaive bursting into
// flame, the Tiger Vanguard's roaring gust, DaSheng's grinding stone.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// The fixed seed makes every render identical. The layers draw from one generator in turn, so
// reordering them changes the sound.
Signal FireBurst(float seconds) {
    Rng rng(701);
    Signal out = Crackle(seconds, 40.0f, rng);
    Signal whoomp = Whoosh(seconds * 0.6f, 300.0f, 1400.0f, 0.4f, rng);
    MixInto(out, whoomp, 0.0f, 0.8f);
    // At 1.1 seconds this peaks at 0.15, falls to 0.6 of full level at 0.66, where the whoosh
    // ends, and reaches silence at 1.1.
    ApplyBreakpoints(out, {{0.0f, 0.2f}, {0.15f, 1.0f}, {seconds * 0.6f, 0.6f}, {seconds, 0.0f}});
    Normalize(out, 0.85f);
    return out;
}

Signal RoaringGust(float seconds) {
    Rng rng(702);
    Signal out = Whoosh(seconds, 250.0f, 900.0f, 0.4f, rng);
    Signal spray = Splash(seconds, 0.6f, rng);
    MixInto(out, spray, 0.1f, 0.5f);
    // The spray is as long as the gust but starts 0.1 later, so its tail is cut here, before
    // Normalize measures the peak.
    Resize(out, seconds);
    Normalize(out, 0.85f);
    return out;
}

Signal StoneGrind(float seconds) {
    Rng rng(703);
    Signal grind = BrownNoise(seconds, rng);
    BandPass(grind, {180.0f, 320.0f}, 2.0f);
    RingModulate(grind, {13.0f, 21.0f}, 0.7f);
    MixInto(grind, Gravel(seconds, 2400.0f, 6.0f, rng), 0.0f, 0.35f);
    // Starts so that the thud ends with the sound: at 1.2 seconds it runs from 0.6 to 1.2. A
    // length below 0.6 would make the start negative.
    MixInto(grind, Thud(0.6f, 50.0f, rng), seconds - 0.6f, 0.8f);
    // Applied after the mixing, so it shapes the gravel and the thud as well.
    ApplyBreakpoints(grind, {{0.0f, 0.0f}, {0.3f, 1.0f}, {seconds, 0.6f}});
    Resize(grind, seconds);
    Normalize(grind, 0.85f);
    return grind;
}

}  // namespace

void AddBossEffectRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"guangzhi_fire_burst", 1.1f, [](float s) { return Mono(FireBurst(s)); }});
    out.push_back({"tiger_roaring_gust", 1.0f, [](float s) { return Mono(RoaringGust(s)); }});
    out.push_back({"dasheng_stone_grind", 1.2f, [](float s) { return Mono(StoneGrind(s)); }});
}

}  // namespace content::sound
