// The staff: swings of three weights, the multi-ball surge, the parry ring, the perfect-dodge
// shimmer, and what the staff sounds like when it lands: wood on flesh, wood on stone.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// Pitch drops with weight: a light swing is a high, quick hiss, a heavy one a low, long roar.
Signal Swing(float seconds, float weight, std::uint64_t seed) {
    Rng rng(seed);
    const float top = 3400.0f - 1900.0f * weight;
    Signal air = Whoosh(seconds, top, top * (0.35f - 0.1f * weight), 0.35f + 0.15f * weight, rng);
    if (weight > 0.5f) {
        Signal rumble = Whoosh(seconds, 420.0f, 160.0f, 0.5f, rng);
        MixInto(air, rumble, 0.0f, 0.6f * weight);
    }
    Normalize(air, 0.8f);
    return air;
}

// A thrust: a short rising hiss that snaps shut, the staff's tip cutting the air.
Signal Thrust(float seconds) {
    Rng rng(12);
    Signal air = Whoosh(seconds, 1400.0f, 3800.0f, 0.55f, rng);
    Signal snap = WhiteNoise(0.03f, rng);
    BandPass(snap, 2600.0f, 2.0f);
    ApplyDecay(snap, 0.03f, 0.001f);
    MixInto(air, snap, seconds * 0.55f, 0.5f);
    Normalize(air, 0.8f);
    return air;
}

// Several balls at once: a heavy swing under a shimmer that rises with the gathered strength.
Signal Surge(float seconds) {
    Rng rng(31);
    Signal out = Shimmer(seconds, 520.0f, 1560.0f, rng);
    Scale(out, 0.55f);
    MixInto(out, Swing(seconds * 0.8f, 0.85f, 32), seconds * 0.15f, 0.9f);
    Signal thump = Thud(0.3f, 70.0f, rng);
    MixInto(out, thump, seconds * 0.42f, 0.5f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.85f);
    return out;
}

Signal ParryRing(float seconds) {
    Rng rng(41);
    Signal ring = MetalRing(seconds, 1180.0f, 0.9f);
    Signal clash = Blow(0.2f, 420.0f, 9000.0f, 1.0f, rng);
    MixInto(ring, clash, 0.0f, 0.7f);
    Signal octave = Partials(2360.0f * 1.006f, {{1.0f, 1.0f, seconds * 0.7f}, {2.76f, 0.4f, seconds * 0.3f}},
                             seconds * 0.8f);
    MixInto(ring, octave, 0.005f, 0.3f);
    Resize(ring, seconds);
    Limit(ring, 0.9f);
    Normalize(ring, 0.85f);
    return ring;
}

Signal PerfectDodgeShimmer(float seconds) {
    Rng rng(51);
    Signal out = Shimmer(seconds, 880.0f, 1760.0f, rng);
    Signal air = Whoosh(seconds, 5000.0f, 2400.0f, 0.3f, rng);
    MixInto(out, air, 0.0f, 0.35f);
    Echo(out, 0.11f, 0.35f, 0.4f);
    Normalize(out, 0.75f);
    return out;
}

// The staff on a body: a dull, low knock with the slap of skin and cloth.
Signal WoodOnFlesh(float seconds, float hz, std::uint64_t seed) {
    Rng rng(seed);
    Signal out = Blow(seconds, hz, 3500.0f, 0.35f, rng);
    Signal slap = WhiteNoise(0.06f, rng);
    BandPass(slap, 1300.0f, 1.0f);
    ApplyDecay(slap, 0.05f, 0.0005f);
    MixInto(out, slap, 0.0f, 0.5f);
    Signal wood = Partials(hz * 4.1f, {{1.0f, 1.0f, 0.07f}, {2.3f, 0.5f, 0.05f}}, 0.1f);
    MixInto(out, wood, 0.0f, 0.35f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.9f);
    return out;
}

// The staff on stone: a hard crack, the wood's ring, a stony knock and grit falling.
Signal WoodOnStone(float seconds, float hz, std::uint64_t seed) {
    Rng rng(seed);
    Signal out = Blow(seconds, hz, 9000.0f, 0.95f, rng);
    Signal wood =
        Partials(hz * 5.3f, {{1.0f, 1.0f, 0.18f}, {2.71f, 0.6f, 0.12f}, {4.2f, 0.3f, 0.08f}}, 0.25f);
    MixInto(out, wood, 0.0f, 0.55f);
    Signal grit = Gravel(seconds, 3200.0f, 3.0f, rng);
    MixInto(out, grit, 0.02f, 0.25f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.9f);
    return out;
}

// A blow that lands on the player: a meaty hit with a sharp edge.
Signal PlayerStruck(float seconds) {
    Rng rng(61);
    Signal out = Blow(seconds, 95.0f, 5000.0f, 0.6f, rng);
    Signal swish = Whoosh(0.12f, 3000.0f, 1200.0f, 0.7f, rng);
    Signal tail;
    MixInto(tail, swish, 0.0f, 0.4f);
    MixInto(tail, out, 0.09f, 1.0f);
    Resize(tail, seconds);
    Limit(tail, 0.9f);
    Normalize(tail, 0.9f);
    return tail;
}

}  // namespace

void AddStaffRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"staff_whoosh_light", 0.3f, [](float s) { return Mono(Swing(s, 0.0f, 1)); }});
    out.push_back({"staff_thrust", 0.32f, [](float s) { return Mono(Thrust(s)); }});
    out.push_back({"staff_whoosh_medium", 0.42f, [](float s) { return Mono(Swing(s, 0.5f, 2)); }});
    out.push_back({"staff_whoosh_heavy", 0.65f, [](float s) { return Mono(Swing(s, 1.0f, 3)); }});
    out.push_back({"staff_multi_surge", 0.9f, [](float s) { return Mono(Surge(s)); }});
    out.push_back({"staff_parry_ring", 1.3f, [](float s) { return Mono(ParryRing(s)); }});
    out.push_back({"perfect_dodge_shimmer", 1.0f, [](float s) { return Mono(PerfectDodgeShimmer(s)); }});
    out.push_back({"wood_on_flesh_1", 0.38f, [](float s) { return Mono(WoodOnFlesh(s, 92.0f, 71)); }});
    out.push_back({"wood_on_flesh_2", 0.42f, [](float s) { return Mono(WoodOnFlesh(s, 80.0f, 72)); }});
    out.push_back({"wood_on_flesh_3", 0.36f, [](float s) { return Mono(WoodOnFlesh(s, 105.0f, 73)); }});
    out.push_back({"wood_on_stone_1", 0.55f, [](float s) { return Mono(WoodOnStone(s, 140.0f, 81)); }});
    out.push_back({"wood_on_stone_2", 0.6f, [](float s) { return Mono(WoodOnStone(s, 120.0f, 82)); }});
    out.push_back({"wood_on_stone_3", 0.5f, [](float s) { return Mono(WoodOnStone(s, 165.0f, 83)); }});
    out.push_back({"player_struck", 0.45f, [](float s) { return Mono(PlayerStruck(s)); }});
}

}  // namespace content::sound
