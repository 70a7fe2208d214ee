// DaSheng on its cloud-bound peak: a stone body that grinds as it moves, feet of rock that crack
// the ground they land on, a staff swung with more weight than the fighter's (lower, slower air),
// and stone kicks and fists.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

using namespace platform::synth;

namespace {

Signal Finish(Signal s, float seconds, float peak = 0.85f) {
    Resize(s, seconds);
    Limit(s, 0.95f);
    Normalize(s, peak);
    return s;
}

// The staff through the air, a shade of grit in it from the stone hands.
Signal StaffSwing(float seconds, std::uint64_t seed, float fromHz, float toHz) {
    Rng rng(seed);
    Signal out = Whoosh(seconds, fromHz, toHz, 0.45f, rng);
    MixInto(out, Gravel(seconds * 0.5f, 1800.0f, 3.0f, rng), 0.0f, 0.15f);
    return Finish(std::move(out), seconds);
}

Signal StaffSpin(float seconds) {
    Rng rng(907);
    Signal out(static_cast<std::size_t>(seconds * static_cast<float>(kSampleRate)), 0.0f);
    for (int i = 0; i < 4; ++i) {
        Signal turn = Whoosh(seconds * 0.3f, 520.0f, 300.0f, 0.5f, rng);
        MixInto(out, turn, seconds * 0.2f * static_cast<float>(i), 0.8f);
    }
    return Finish(std::move(out), seconds, 0.75f);
}

// A foot of stone set down: a dull thud and grit.
Signal StoneStep(float seconds) {
    Rng rng(901);
    Signal out = Thud(seconds, 44.0f, rng);
    MixInto(out, Gravel(seconds, 2200.0f, 4.0f, rng), 0.0f, 0.35f);
    return Finish(std::move(out), seconds, 0.6f);
}

// Landing from a leap or a smash into the rock: a heavy blow, the ground cracking, dust falling.
Signal StoneLand(float seconds) {
    Rng rng(902);
    Signal out = Blow(seconds * 0.6f, 52.0f, 900.0f, 0.3f, rng);
    Resize(out, seconds);
    MixInto(out, Thud(seconds, 36.0f, rng), 0.0f, 0.9f);
    MixInto(out, Gravel(seconds * 0.9f, 2600.0f, 9.0f, rng), 0.04f, 0.5f);
    Saturate(out, 1.5f);
    return Finish(std::move(out), seconds, 0.9f);
}

Signal StoneKick(float seconds) {
    Rng rng(903);
    Signal out = Whoosh(seconds * 0.6f, 700.0f, 380.0f, 0.6f, rng);
    Resize(out, seconds);
    MixInto(out, Blow(seconds * 0.5f, 70.0f, 1400.0f, 0.5f, rng), seconds * 0.35f, 0.6f);
    return Finish(std::move(out), seconds);
}

Signal Evade(float seconds) {
    Rng rng(904);
    Signal out = Whoosh(seconds * 0.7f, 800.0f, 350.0f, 0.35f, rng);
    Resize(out, seconds);
    MixInto(out, StoneStep(seconds * 0.5f), seconds * 0.45f, 0.8f);
    return Finish(std::move(out), seconds);
}

}  // namespace

void AddDaShengRecipes(std::vector<SoundRecipe>& out) {
    out.push_back(
        {"dasheng_staff_swing", 0.45f, [](float s) { return Mono(StaffSwing(s, 905, 900.0f, 360.0f)); }});
    out.push_back({"dasheng_staff_swing_heavy", 0.7f,
                   [](float s) { return Mono(StaffSwing(s, 906, 600.0f, 180.0f)); }});
    out.push_back({"dasheng_staff_spin", 0.8f, [](float s) { return Mono(StaffSpin(s)); }});
    out.push_back({"dasheng_stone_kick", 0.45f, [](float s) { return Mono(StoneKick(s)); }});
    out.push_back({"dasheng_evade", 0.55f, [](float s) { return Mono(Evade(s)); }});
    out.push_back({"dasheng_stone_step", 0.35f, [](float s) { return Mono(StoneStep(s)); }});
    out.push_back({"dasheng_stone_land", 0.9f, [](float s) { return Mono(StoneLand(s)); }});
}

}  // namespace content::sound
