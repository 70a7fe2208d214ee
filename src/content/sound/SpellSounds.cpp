// The two spells: rock solid taking a blow (from the player's side and from the boss's), and the
// immobilize talisman striking, holding and breaking.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// Rock solid absorbs a blow: a stone clunk, a deep resonant boom under it, a little gravel.
Signal RockSolidAbsorb(float seconds, float hz, std::uint64_t seed) {
    Rng rng(seed);
    Signal out = Blow(seconds * 0.5f, hz * 2.0f, 6000.0f, 0.9f, rng);
    Signal boom = Partials(
        {hz * 1.3f, hz},
        {{1.0f, 1.0f, seconds}, {1.51f, 0.5f, seconds * 0.6f}, {2.8f, 0.25f, seconds * 0.3f}}, seconds);
    MixInto(out, boom, 0.0f, 0.9f);
    Signal hum = Tone(Wave::Triangle, hz * 2.0f, seconds);
    RingModulate(hum, 6.0f, 0.5f);
    ApplyBreakpoints(hum, {{0.0f, 0.0f}, {0.1f, 0.3f}, {seconds, 0.0f}});
    MixInto(out, hum, 0.0f, 0.3f);
    MixInto(out, Gravel(seconds * 0.6f, 2800.0f, 4.0f, rng), 0.03f, 0.25f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.9f);
    return out;
}

// The talisman strikes: a bright bell over a thump, and a seal closing with a glassy sweep.
Signal ImmobilizeHit(float seconds) {
    Rng rng(201);
    Signal out = MetalRing(seconds, 1568.0f, 0.6f);  // G6
    Scale(out, 0.6f);
    Signal low = Partials(392.0f, {{1.0f, 1.0f, seconds * 0.8f}, {2.0f, 0.4f, seconds * 0.5f}}, seconds);
    MixInto(out, low, 0.0f, 0.5f);
    MixInto(out, Thud(0.3f, 80.0f, rng), 0.0f, 0.7f);
    Signal sweep = Fm({.carrierHz = {3000.0f, 900.0f, 0.4f}, .ratio = 2.5f, .index = {3.0f, 0.5f}}, 0.5f);
    ApplyDecay(sweep, 0.45f, 0.01f);
    MixInto(out, sweep, 0.05f, 0.3f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.85f);
    return out;
}

// Still held: a humming seal that beats slowly, a faint bell on top.
Signal ImmobilizeHold(float seconds) {
    Rng rng(202);
    Signal hum = Tone(Wave::Triangle, 196.0f, seconds);
    Signal beat = Tone(Wave::Triangle, 198.5f, seconds);
    MixInto(hum, beat, 0.0f, 0.8f);
    LowPass(hum, 1200.0f);
    Signal bell = Partials(1176.0f, {{1.0f, 1.0f, seconds}, {2.76f, 0.4f, seconds * 0.5f}}, seconds);
    MixInto(hum, bell, 0.0f, 0.35f);
    Signal air = PinkNoise(seconds, rng);
    BandPass(air, 3000.0f, 4.0f);
    MixInto(hum, air, 0.0f, 0.12f);
    ApplyBreakpoints(hum, {{0.0f, 0.0f}, {0.25f, 1.0f}, {seconds * 0.6f, 0.7f}, {seconds, 0.0f}});
    Normalize(hum, 0.7f);
    return hum;
}

// The seal breaks: a glassy crack, shards, and a released breath of air.
Signal ImmobilizeBreak(float seconds) {
    Rng rng(203);
    Signal out = Blow(0.3f, 300.0f, 12000.0f, 1.0f, rng);
    Signal shards = Silence(seconds);
    for (int i = 0; i < 9; ++i) {
        const float hz = rng.Range(2200.0f, 5200.0f);
        Signal shard = Partials(hz, {{1.0f, 1.0f, 0.25f}, {2.76f, 0.4f, 0.12f}}, 0.3f);
        MixInto(shards, shard, rng.Range(0.0f, seconds * 0.45f), rng.Range(0.15f, 0.4f));
    }
    Resize(shards, seconds);
    MixInto(out, shards, 0.0f, 0.8f);
    Signal release = Whoosh(seconds * 0.8f, 600.0f, 3000.0f, 0.3f, rng);
    MixInto(out, release, 0.02f, 0.4f);
    Resize(out, seconds);
    Limit(out, 0.9f);
    Normalize(out, 0.85f);
    return out;
}

}  // namespace

void AddSpellRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"rock_solid_absorb", 1.0f, [](float s) { return Mono(RockSolidAbsorb(s, 55.0f, 211)); }});
    out.push_back({"rock_solid_repel", 0.9f, [](float s) { return Mono(RockSolidAbsorb(s, 65.0f, 212)); }});
    out.push_back({"immobilize_hit", 1.3f, [](float s) { return Mono(ImmobilizeHit(s)); }});
    out.push_back({"immobilize_hold", 1.6f, [](float s) { return Mono(ImmobilizeHold(s)); }});
    out.push_back({"immobilize_break", 1.0f, [](float s) { return Mono(ImmobilizeBreak(s)); }});
}

}  // namespace content::sound
