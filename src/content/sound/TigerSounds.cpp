// The Tiger Vanguard in his rain-dark ravine: evades and falls that throw up the shallow water,
// smashes and heavy punches, the long saber drawn and its cuts, his growled shouts and roars, and
// two lines of dialogue.
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"
#include "content/sound/VoiceSynth.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// The pitch factors in the syllables below multiply the 86 Hz, and the size divides the vowel
// formants: the 800 Hz first formant of kVowelA sounds at 800 / 1.3, about 615 Hz. The vibrato
// fields keep their defaults, which are heard only on vowels of half a second or more.
constexpr VoiceSettings kTigerVoice{
    .pitchHz = 86.0f, .size = 1.3f, .growl = 0.8f, .breath = 0.3f, .drive = 3.5f};

// The last step of every builder here. Layers mixed in at an offset can leave a signal longer or
// shorter than asked, so the exact length comes first; the peak is set last because cutting and
// limiting can both change it.
Signal Finish(Signal s, float seconds, float peak = 0.88f) {
    Resize(s, seconds);
    Limit(s, 0.95f);
    Normalize(s, peak);
    return s;
}

// The splash starts before the whoosh is over, so the leap and the water run together: at 0.5 s
// the whoosh fills 0 to 0.35 s and the splash 0.175 to 0.475 s. The offsets are shares of the
// length, so a longer recipe stretches the same shape.
Signal Evade(float seconds, std::uint64_t seed) {
    Rng rng(seed);
    Signal out = Whoosh(seconds * 0.7f, 1100.0f, 420.0f, 0.35f, rng);
    MixInto(out, Splash(seconds * 0.6f, 0.25f, rng), seconds * 0.35f, 0.7f);
    return Finish(std::move(out), seconds);
}

Signal LightSplash(float seconds, std::uint64_t seed, float size) {
    Rng rng(seed);
    return Finish(Splash(seconds, size, rng), seconds);
}

// The body lands first and the water answers 0.02 s later. The splash is a tenth shorter than the
// whole, so in the 1.0 s recipe it ends at 0.92 s, inside the sound.
Signal BodyFall(float seconds) {
    Rng rng(801);
    Signal out = Thud(seconds, 48.0f, rng);
    MixInto(out, Splash(seconds * 0.9f, 0.7f, rng), 0.02f, 0.8f);
    return Finish(std::move(out), seconds);
}

// Both boom recipes share the full-size splash, and blast adds the explosion over it. The splash
// is built before the branch, so it takes the first draws from the generator either way.
Signal BoomSplash(float seconds, std::uint64_t seed, bool blast) {
    Rng rng(seed);
    Signal out = Splash(seconds, 1.0f, rng);
    if (blast) {
        // The water bursts: a low explosion and a hiss of falling spray.
        Signal boom = Tone(Wave::Sine, {90.0f, 32.0f, 0.5f}, seconds);
        ApplyDecay(boom, seconds * 0.7f, 0.003f);
        Signal roar = BrownNoise(seconds, rng);
        LowPass(roar, {1500.0f, 200.0f});
        ApplyDecay(roar, seconds * 0.6f, 0.004f);
        MixInto(out, boom, 0.0f, 0.9f);
        MixInto(out, roar, 0.0f, 0.7f);
        Signal rain = WhiteNoise(seconds * 0.7f, rng);
        HighPass(rain, 3500.0f);
        // Each point is a time in seconds and a level: the spray swells for 0.2 s, then thins to
        // silence at its own end. The 0.2 is fixed, so seconds * 0.7 must stay above it to keep
        // the points in order; at 1.6 s the last one is at 1.12 s.
        ApplyBreakpoints(rain, {{0.0f, 0.0f}, {0.2f, 0.25f}, {seconds * 0.7f, 0.0f}});
        MixInto(out, rain, seconds * 0.25f, 0.6f);
        // Saturated after the mix, so splash, boom, roar and spray distort together as one burst.
        Saturate(out, 1.8f);
    }
    return Finish(std::move(out), seconds);
}

// A downward smash that hits the ground: the swing, the impact on rock under water, the spray.
Signal Smash(float seconds, std::uint64_t seed, float hz) {
    // The blow lands at 0.22 s, while the 0.3 s swing still sounds, and spray and grit follow
    // within 0.03 s. Each length is the total less at least the layer's start, so nothing is cut
    // off at the end. The offsets don't scale: seconds must stay above 0.3 or the gravel has no
    // length left.
    Rng rng(seed);
    Signal out = Whoosh(0.3f, 700.0f, 250.0f, 0.7f, rng);
    // Halved so that the swing only leads up to the blow, which goes in at full level.
    Scale(out, 0.5f);
    Signal hit = Blow(seconds - 0.22f, hz, 7000.0f, 0.8f, rng);
    MixInto(out, hit, 0.22f, 1.0f);
    MixInto(out, Splash(seconds - 0.25f, 0.7f, rng), 0.24f, 0.6f);
    MixInto(out, Gravel(seconds - 0.3f, 2600.0f, 3.0f, rng), 0.25f, 0.3f);
    return Finish(std::move(out), seconds);
}

// A heavy punch thrown: a short, low, powerful whoosh with a snap of the sleeve.
Signal PunchSwing(float seconds, std::uint64_t seed) {
    Rng rng(seed);
    Signal out = Whoosh(seconds, 900.0f, 260.0f, 0.45f, rng);
    // The snap is a fixed 0.2 s but starts at 30 percent of the swing: at 0.5 s it covers 0.15 to
    // 0.35 s.
    MixInto(out, Cloth(0.2f, rng), seconds * 0.3f, 0.4f);
    return Finish(std::move(out), seconds);
}

// Two low layers struck at the same instant: the blow at 62 Hz gives the contact, the thud at 40
// Hz the weight beneath it.
Signal PunchHit(float seconds) {
    Rng rng(811);
    Signal out = Blow(seconds, 62.0f, 4500.0f, 0.55f, rng);
    MixInto(out, Thud(seconds, 40.0f, rng), 0.0f, 0.7f);
    return Finish(std::move(out), seconds);
}

// The saber leaves its scabbard: a rising metallic scrape, then the blade rings.
Signal SwordDraw(float seconds) {
    Rng rng(821);
    Signal scrape = WhiteNoise(seconds * 0.55f, rng);
    // The band climbs from 2200 to 6500 Hz, and this sweep is what makes plain noise sound like a
    // blade sliding out.
    Resonant(scrape, FilterMode::BandPass, {2200.0f, 6500.0f}, 8.0f);
    RingModulate(scrape, {1800.0f, 3400.0f}, 0.4f);
    // The scrape grows until just before its end and then stops short. At 0.9 s it peaks at 0.45 s
    // and is silent by 0.495 s.
    ApplyBreakpoints(scrape, {{0.0f, 0.0f}, {0.05f, 0.6f}, {seconds * 0.5f, 1.0f}, {seconds * 0.55f, 0.0f}});
    Signal out;
    MixInto(out, scrape, 0.0f, 0.7f);
    // The ring enters at 0.432 s of 0.9, just before the scrape peaks, so no gap opens between the
    // two.
    MixInto(out, MetalRing(seconds * 0.5f, 2100.0f, 0.7f), seconds * 0.48f, 0.6f);
    return Finish(std::move(out), seconds);
}

// A drawing cut: a fast, thin, high whoosh with a steely edge.
Signal DrawCut(float seconds, std::uint64_t seed, float hz) {
    // Whoosh and edge both hang on hz, so one number moves the whole cut: 1500 sweeps the air from
    // 3750 down to 900 Hz and the edge from 2700 to 1500 Hz, while 1200 gives a lower, heavier
    // stroke.
    Rng rng(seed);
    Signal out = Whoosh(seconds, hz * 2.5f, hz * 0.6f, 0.3f, rng);
    // A ratio that isn't a whole number gives partials off the harmonic series, which the ear
    // takes for metal. The index falls with the pitch, so the edge dulls as it passes.
    Signal edge = Fm({.carrierHz = {hz * 1.8f, hz}, .ratio = 1.41f, .index = {3.0f, 0.5f}}, seconds);
    ApplyBreakpoints(edge, {{0.0f, 0.0f}, {seconds * 0.25f, 1.0f}, {seconds, 0.0f}});
    MixInto(out, edge, 0.0f, 0.25f);
    return Finish(std::move(out), seconds);
}

// The saber bites: a slicing hit with a metallic ring behind it.
Signal CutHit(float seconds, std::uint64_t seed, float hz) {
    // The three layers start together to be heard as one hit. Only the ring follows hz; the body
    // of the blow stays at 100 Hz in both recipes.
    Rng rng(seed);
    Signal out = Blow(seconds, 100.0f, 9000.0f, 0.85f, rng);
    Signal slice = WhiteNoise(0.1f, rng);
    HighPass(slice, 4000.0f);
    ApplyDecay(slice, 0.08f, 0.001f);
    MixInto(out, slice, 0.0f, 0.7f);
    MixInto(out, MetalRing(seconds, hz, 0.6f), 0.0f, 0.3f);
    return Finish(std::move(out), seconds);
}

// One syllable: consonant c, then a glide between two vowels and two pitch factors. From 1.2 to
// 0.85, for example, the voice falls from about 103 to 73 Hz.
Signal Shout(float seconds, std::uint64_t seed, char c, Vowel from, Vowel to, float pitchFrom,
             float pitchTo) {
    Rng rng(seed);
    // Leaves room for the consonant in front of the vowel. Short shouts keep back 0.1 s (0.35 s
    // gives a vowel of 0.25 s), longer ones 15 percent (0.7 s gives 0.595 s); the two rules meet
    // near 0.67 s. Needs seconds well above 0.1.
    const float vocal = std::min(seconds - 0.1f, seconds * 0.85f);
    return Finish(Speak(kTigerVoice,
                        {{.consonant = c,
                          .from = from,
                          .to = to,
                          .seconds = vocal,
                          .pitchFrom = pitchFrom,
                          .pitchTo = pitchTo}},
                        rng),
                  seconds, 0.85f);
}

// A big roar: the voice rising to a peak and falling, with a breath of growl under it.
Signal Roar(float seconds, std::uint64_t seed, float peakPitch) {
    Rng rng(seed);
    // The rise and the fall take 85 percent of the length; the rest covers the opening 'h', which
    // delays the voice by 0.063 s. At 1.0 s the roar ends near 0.91 s.
    const float a = seconds * 0.35f, b = seconds * 0.5f;
    // The second syllable has no consonant and starts on the vowel and pitch where the first one
    // ends, so the two are heard as one cry. Change peakPitch in both or the voice jumps in the
    // middle.
    return Finish(
        Speak(kTigerVoice,
              {{.consonant = 'h',
                .from = kVowelO,
                .to = kVowelA,
                .seconds = a,
                .pitchFrom = 0.9f,
                .pitchTo = peakPitch},
               {.from = kVowelA, .to = kVowelO, .seconds = b, .pitchFrom = peakPitch, .pitchTo = 0.75f}},
              rng),
        seconds, 0.85f);
}

// 好个棍客，有两下 (hǎo gè gùn kè, yǒu liǎng xià): "quite the staff fighter — you can fight".
Signal DialogueMidHurt(float seconds) {
    // The syllables, their consonants and the pause after the fourth, which stands for the comma,
    // come to about 2.05 s. The recipe gives 2.3 s; a longer line needs a longer recipe, or Finish
    // cuts its last word.
    Rng rng(851);
    return Finish(
        Speak(kTigerVoice,
              {{.consonant = 'h',
                .from = kVowelA,
                .to = kVowelO,
                .seconds = 0.28f,
                .pitchFrom = 0.9f,
                .pitchTo = 1.15f},
               {.consonant = 'g',
                .from = kVowelEr,
                .to = kVowelEr,
                .seconds = 0.16f,
                .pitchFrom = 1.3f,
                .pitchTo = 1.0f},
               {.consonant = 'g',
                .from = kVowelU,
                .to = kVowelE,
                .seconds = 0.24f,
                .pitchFrom = 1.3f,
                .pitchTo = 0.9f},
               {.consonant = 'k',
                .from = kVowelEr,
                .to = kVowelEr,
                .seconds = 0.16f,
                .pitchFrom = 1.25f,
                .pitchTo = 0.85f,
                .loudness = 0.8f,
                .gapAfter = 0.2f},
               {.from = kVowelI, .to = kVowelO, .seconds = 0.22f, .pitchFrom = 0.9f, .pitchTo = 1.05f},
               {.consonant = 'n',
                .from = kVowelI,
                .to = kVowelA,
                .seconds = 0.24f,
                .pitchFrom = 0.95f,
                .pitchTo = 0.9f},
               {.consonant = 'x',
                .from = kVowelI,
                .to = kVowelA,
                .seconds = 0.32f,
                .pitchFrom = 1.35f,
                .pitchTo = 0.8f}},
              rng),
        seconds, 0.85f);
}

// 罢了，今日算你赢 (bà le, jīn rì suàn nǐ yíng): "enough — today the win is yours".
Signal DialogueBattleLose(float seconds) {
    // Runs to about 2.37 s of the recipe's 2.6, with a 0.3 s pause after the second syllable for
    // the comma.
    Rng rng(852);
    return Finish(
        Speak(kTigerVoice,
              {{.consonant = 'b',
                .from = kVowelA,
                .to = kVowelA,
                .seconds = 0.3f,
                .pitchFrom = 1.3f,
                .pitchTo = 0.85f},
               {.consonant = 'n',
                .from = kVowelEr,
                .to = kVowelEr,
                .seconds = 0.18f,
                .pitchFrom = 0.85f,
                .pitchTo = 0.8f,
                .loudness = 0.7f,
                .gapAfter = 0.3f},
               {.consonant = 'x',
                .from = kVowelI,
                .to = kVowelI,
                .seconds = 0.22f,
                .pitchFrom = 1.2f,
                .pitchTo = 1.2f},
               {.from = kVowelEr, .to = kVowelEr, .seconds = 0.2f, .pitchFrom = 1.25f, .pitchTo = 0.9f},
               {.consonant = 's',
                .from = kVowelU,
                .to = kVowelA,
                .seconds = 0.28f,
                .pitchFrom = 1.3f,
                .pitchTo = 0.85f},
               {.consonant = 'n',
                .from = kVowelI,
                .to = kVowelI,
                .seconds = 0.22f,
                .pitchFrom = 0.85f,
                .pitchTo = 0.8f},
               {.from = kVowelI,
                .to = kVowelI,
                .seconds = 0.42f,
                .pitchFrom = 0.9f,
                .pitchTo = 1.15f,
                .loudness = 0.9f}},
              rng),
        seconds, 0.85f);
}

}  // namespace

// Nothing is synthesised here: each lambda builds its sound when it is called. The seeds passed in
// run from 861 to 889 without a repeat, so variants built by the same function draw different
// noise.
void AddTigerRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"tiger_evade1", 0.5f, [](float s) { return Mono(Evade(s, 861)); }});
    out.push_back({"tiger_evade2", 0.55f, [](float s) { return Mono(Evade(s, 862)); }});
    out.push_back(
        {"tiger_water_splash_light_1", 0.5f, [](float s) { return Mono(LightSplash(s, 863, 0.2f)); }});
    out.push_back(
        {"tiger_water_splash_light_2", 0.6f, [](float s) { return Mono(LightSplash(s, 864, 0.35f)); }});
    out.push_back({"tiger_body_fall", 1.0f, [](float s) { return Mono(BodyFall(s)); }});
    out.push_back(
        {"tiger_water_splash_boom_1", 1.2f, [](float s) { return Mono(BoomSplash(s, 865, false)); }});
    out.push_back(
        {"tiger_water_splash_boom_baozha_2", 1.6f, [](float s) { return Mono(BoomSplash(s, 866, true)); }});
    out.push_back({"tiger_xiaza_pengzhuang_1", 0.9f, [](float s) { return Mono(Smash(s, 867, 70.0f)); }});
    out.push_back({"tiger_xiaza_pengzhuang_2", 1.0f, [](float s) { return Mono(Smash(s, 868, 58.0f)); }});
    out.push_back({"tiger_zhongquan_1", 0.5f, [](float s) { return Mono(PunchSwing(s, 869)); }});
    out.push_back({"tiger_zhongquan_2", 0.55f, [](float s) { return Mono(PunchSwing(s, 870)); }});
    out.push_back({"tiger_zhongquan_hit_3", 0.7f, [](float s) { return Mono(PunchHit(s)); }});
    out.push_back({"tiger_sword_bachu", 0.9f, [](float s) { return Mono(SwordDraw(s)); }});
    out.push_back({"tiger_badao_duanyezhan_1", 0.6f, [](float s) { return Mono(DrawCut(s, 871, 1500.0f)); }});
    out.push_back(
        {"tiger_badao_duanyezhan_2", 0.75f, [](float s) { return Mono(DrawCut(s, 872, 1200.0f)); }});
    out.push_back({"tiger_badaozhan_hit_1", 0.6f, [](float s) { return Mono(CutHit(s, 873, 1900.0f)); }});
    out.push_back({"tiger_badaozhan_hit_2", 0.7f, [](float s) { return Mono(CutHit(s, 874, 1600.0f)); }});
    out.push_back({"tiger_voice_short_hurt", 0.35f,
                   [](float s) { return Mono(Shout(s, 875, 'h', kVowelEr, kVowelU, 1.2f, 0.85f)); }});
    out.push_back({"tiger_voice_light_attack_1", 0.35f,
                   [](float s) { return Mono(Shout(s, 876, 'h', kVowelA, kVowelA, 1.1f, 0.95f)); }});
    out.push_back({"tiger_voice_light_attack_2", 0.4f,
                   [](float s) { return Mono(Shout(s, 877, 'h', kVowelEr, kVowelA, 1.0f, 1.15f)); }});
    out.push_back({"tiger_voice_light_attack_3", 0.35f,
                   [](float s) { return Mono(Shout(s, 878, 'd', kVowelA, kVowelEr, 1.2f, 0.9f)); }});
    out.push_back({"tiger_voice_light_attack_4", 0.45f,
                   [](float s) { return Mono(Shout(s, 879, 'h', kVowelE, kVowelA, 1.05f, 1.0f)); }});
    // At 0.65 and 0.7 s, these two closing shouts are the only ones whose vowel passes half a
    // second and so gets vibrato.
    out.push_back({"tiger_voice_light_attack_end_1", 0.65f,
                   [](float s) { return Mono(Shout(s, 880, 'h', kVowelA, kVowelO, 1.3f, 0.8f)); }});
    out.push_back({"tiger_voice_light_attack_end_2", 0.7f,
                   [](float s) { return Mono(Shout(s, 881, 'g', kVowelO, kVowelA, 1.2f, 0.9f)); }});
    out.push_back({"tiger_voice_heavy_attack_1", 1.0f, [](float s) { return Mono(Roar(s, 882, 1.45f)); }});
    out.push_back({"tiger_voice_heavy_attack_2", 1.1f, [](float s) { return Mono(Roar(s, 883, 1.35f)); }});
    out.push_back({"tiger_voice_heavy_attack_3", 0.95f, [](float s) { return Mono(Roar(s, 884, 1.55f)); }});
    out.push_back({"tiger_voice_kick_1", 0.4f,
                   [](float s) { return Mono(Shout(s, 885, 'h', kVowelI, kVowelA, 1.3f, 1.0f)); }});
    out.push_back({"tiger_voice_kick_2", 0.4f,
                   [](float s) { return Mono(Shout(s, 886, 't', kVowelA, kVowelA, 1.25f, 1.05f)); }});
    out.push_back({"tiger_voice_kick_3", 0.45f,
                   [](float s) { return Mono(Shout(s, 887, 'h', kVowelE, kVowelO, 1.35f, 0.95f)); }});
    out.push_back({"tiger_voice_hook_punch", 0.55f,
                   [](float s) { return Mono(Shout(s, 888, 'h', kVowelU, kVowelA, 0.95f, 1.3f)); }});
    // The highest of the roars: a factor of 1.6 peaks near 138 Hz.
    out.push_back({"tiger_voice_long_attack_zhongquan_after_solidStone", 1.2f,
                   [](float s) { return Mono(Roar(s, 889, 1.6f)); }});
    out.push_back({"tiger_dialogue_mid_hurt", 2.3f, [](float s) { return Mono(DialogueMidHurt(s)); }});
    out.push_back(
        {"tiger_dialogue_mock_battle_lose", 2.6f, [](float s) { return Mono(DialogueBattleLose(s)); }});
}

}  // namespace content::sound
