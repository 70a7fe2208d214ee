// The bosses' voices: GuangZhi's dry, hollow chant of a gaunt temple monk, the Tiger Vanguard's
// growl, DaSheng's deep, grinding stone voice. Each has three hurt voices, a death cry and two lines for the
// player's death (short spoken phrases, pitched as Mandarin tones).
#include "content/sound/SoundParts.h"
#include "content/sound/SoundRecipe.h"
#include "content/sound/VoiceSynth.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// Fields left out here, such as vibratoSemitones, keep the defaults declared in VoiceSettings. The
// syllable tables below hold pitch values around 1, so one table serves all three bosses and these
// settings make the difference.
constexpr VoiceSettings kGuangZhi{
    .pitchHz = 118.0f, .size = 1.1f, .growl = 0.35f, .breath = 0.4f, .drive = 2.5f};
// Lowest in pitch of the three, and highest in size, growl and drive.
constexpr VoiceSettings kTiger{.pitchHz = 86.0f, .size = 1.3f, .growl = 0.8f, .breath = 0.3f, .drive = 3.5f};
constexpr VoiceSettings kDaSheng{
    .pitchHz = 96.0f, .size = 1.25f, .growl = 0.45f, .breath = 0.2f, .drive = 2.0f, .vibratoSemitones = 0.1f};

// Boss 0 is GuangZhi and 1 the Tiger; any other number falls through to DaSheng, so a fourth boss
// needs its own branch here. The reference points at a namespace constant and stays valid.
const VoiceSettings& Of(int boss) {
    return boss == 0 ? kGuangZhi : boss == 1 ? kTiger : kDaSheng;
}

// DaSheng's stone body grinds under every sound he makes.
Signal WithStone(int boss, Signal voice, std::uint64_t seed) {
    // GuangZhi and the Tiger leave here untouched: their seed goes unused and the levelling at the
    // end is skipped.
    if (boss != 2) return voice;
    // The grind has its own generator, so changing it can't shift the random numbers that shaped
    // the speech.
    Rng rng(seed);
    // The length is measured from the finished voice, so the grind covers just what was spoken,
    // pauses included.
    const float seconds = Seconds(voice.size());
    Signal grind = BrownNoise(seconds, rng);
    BandPass(grind, 240.0f, 2.5f);
    MixInto(voice, grind, 0.0f, 0.35f);
    // Levelling comes last because the added grind raises the peak; before the mix it would no
    // longer hold.
    Normalize(voice, 0.85f);
    return voice;
}

// One syllable whose pitch drops from the variant's own start to 0.8. The variant must be 0, 1 or
// 2, since it indexes the three tables with no check.
Signal Hurt(int boss, int variant) {
    // Seeds are fixed so that a cry comes out the same on each render. Boss 2 with variant 1
    // speaks from 421 and grinds from 471. The factor of ten keeps bosses apart while there are
    // fewer than ten variants.
    Rng rng(400 + static_cast<std::uint64_t>(boss * 10 + variant));
    const Vowel vowels[3][2] = {{kVowelA, kVowelU}, {kVowelEr, kVowelO}, {kVowelO, kVowelU}};
    // Each length stays a little under the slot its recipe declares: 0.32 of 0.45 s, 0.38 of 0.5
    // s, 0.28 of 0.4 s. Lengthening one means checking the recipe too.
    const float lengths[3] = {0.32f, 0.38f, 0.28f};
    // Starting pitches; variant 1 starts highest and so has the longest fall, from 1.35 to 0.8.
    const float rise[3] = {1.2f, 1.35f, 1.1f};
    Signal v = Speak(Of(boss),
                     {{.consonant = variant == 1 ? 'g' : 'h',
                       .from = vowels[variant][0],
                       .to = vowels[variant][1],
                       .seconds = lengths[variant],
                       .pitchFrom = rise[variant],
                       .pitchTo = 0.8f}},
                     rng);
    return WithStone(boss, std::move(v), 450 + static_cast<std::uint64_t>(boss * 10 + variant));
}

Signal Death(int boss) {
    Rng rng(500 + static_cast<std::uint64_t>(boss));
    Signal v = Speak(Of(boss),
                     {{.consonant = 'h',
                       .from = kVowelA,
                       .to = kVowelA,
                       .seconds = 0.7f,
                       .pitchFrom = 1.4f,
                       .pitchTo = 1.2f},
                      {.from = kVowelA,
                       .to = kVowelO,
                       .seconds = 0.9f,
                       .pitchFrom = 1.15f,
                       .pitchTo = 0.55f,
                       .loudness = 0.7f}},
                     rng);
    return WithStone(boss, std::move(v), 550 + static_cast<std::uint64_t>(boss));
}

// Two lines each when the player falls, as short phrases of four to six syllables.
Signal Line(int boss, int variant) {
    // The 600 range for speech and 650 for the grind stay clear of the seeds used by Hurt (400 to
    // 472) and Death (500 to 552).
    Rng rng(600 + static_cast<std::uint64_t>(boss * 10 + variant));
    const VoiceSettings& v = Of(boss);
    Signal phrase;
    // Variant 0 picks the first phrase; any other value gets the second.
    if (variant == 0) {
        // 不 过 如 此 (bù guò rú cǐ): "nothing more than that".
        phrase =
            Speak(v,
                  {{.consonant = 'b',
                    .from = kVowelU,
                    .to = kVowelU,
                    .seconds = 0.2f,
                    .pitchFrom = 1.35f,
                    .pitchTo = 0.95f},
                   {.consonant = 'g',
                    .from = kVowelU,
                    .to = kVowelO,
                    .seconds = 0.26f,
                    .pitchFrom = 1.3f,
                    .pitchTo = 0.9f},
                   {.from = kVowelU, .to = kVowelU, .seconds = 0.22f, .pitchFrom = 0.95f, .pitchTo = 1.2f},
                   {.consonant = 's',
                    .from = kVowelEr,
                    .to = kVowelEr,
                    .seconds = 0.42f,
                    .pitchFrom = 0.95f,
                    .pitchTo = 0.75f,
                    .loudness = 0.85f}},
                  rng);
    } else {
        // 回 去 吧 , 持 棍 的 (huí qù ba, chí gùn de): "go home, you with the staff".
        phrase = Speak(v,
                       {{.consonant = 'h',
                         .from = kVowelU,
                         .to = kVowelE,
                         .seconds = 0.22f,
                         .pitchFrom = 0.95f,
                         .pitchTo = 1.2f},
                        {.consonant = 'x',
                         .from = kVowelI,
                         .to = kVowelU,
                         .seconds = 0.2f,
                         .pitchFrom = 1.3f,
                         .pitchTo = 0.9f},
                        {.consonant = 'b',
                         .from = kVowelA,
                         .to = kVowelA,
                         .seconds = 0.14f,
                         .pitchFrom = 0.95f,
                         .pitchTo = 0.9f,
                         .loudness = 0.7f,
                         .gapAfter = 0.14f},
                        {.consonant = 's',
                         .from = kVowelEr,
                         .to = kVowelEr,
                         .seconds = 0.2f,
                         .pitchFrom = 0.95f,
                         .pitchTo = 1.2f},
                        {.consonant = 'g',
                         .from = kVowelU,
                         .to = kVowelE,
                         .seconds = 0.26f,
                         .pitchFrom = 1.3f,
                         .pitchTo = 0.85f},
                        {.consonant = 'd',
                         .from = kVowelEr,
                         .to = kVowelEr,
                         .seconds = 0.14f,
                         .pitchFrom = 0.85f,
                         .pitchTo = 0.8f,
                         .loudness = 0.65f}},
                       rng);
    }
    // The stone goes on after the whole phrase is joined, so for DaSheng it also sounds through
    // the 0.14 s pause in the second line.
    return WithStone(boss, std::move(phrase), 650 + static_cast<std::uint64_t>(boss * 10 + variant));
}

}  // namespace

// The lambdas ignore the length they are handed, because the syllable tables fix it; the seconds
// given here must therefore be kept in step by hand. The names matter as well: BossClip in
// SoundKit.cpp puts them together from a boss prefix and endings such as "voice_hurt_1". Names
// count from 1, variants from 0.
void AddBossVoiceRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"guangzhi_voice_hurt_1", 0.45f, [](float) { return Mono(Hurt(0, 0)); }});
    out.push_back({"guangzhi_voice_hurt_2", 0.5f, [](float) { return Mono(Hurt(0, 1)); }});
    out.push_back({"guangzhi_voice_hurt_3", 0.4f, [](float) { return Mono(Hurt(0, 2)); }});
    out.push_back({"guangzhi_voice_death", 1.8f, [](float) { return Mono(Death(0)); }});
    out.push_back({"guangzhi_line_player_down_1", 1.4f, [](float) { return Mono(Line(0, 0)); }});
    out.push_back({"guangzhi_line_player_down_2", 1.8f, [](float) { return Mono(Line(0, 1)); }});
    out.push_back({"tiger_voice_hurt_1", 0.45f, [](float) { return Mono(Hurt(1, 0)); }});
    out.push_back({"tiger_voice_hurt_2", 0.5f, [](float) { return Mono(Hurt(1, 1)); }});
    out.push_back({"tiger_voice_hurt_3", 0.4f, [](float) { return Mono(Hurt(1, 2)); }});
    out.push_back({"tiger_voice_death", 1.8f, [](float) { return Mono(Death(1)); }});
    out.push_back({"tiger_line_player_down_1", 1.4f, [](float) { return Mono(Line(1, 0)); }});
    out.push_back({"tiger_line_player_down_2", 1.8f, [](float) { return Mono(Line(1, 1)); }});
    // Index 2 is the one WithStone acts on, so these six carry the grind.
    out.push_back({"dasheng_voice_hurt_1", 0.45f, [](float) { return Mono(Hurt(2, 0)); }});
    out.push_back({"dasheng_voice_hurt_2", 0.5f, [](float) { return Mono(Hurt(2, 1)); }});
    out.push_back({"dasheng_voice_hurt_3", 0.4f, [](float) { return Mono(Hurt(2, 2)); }});
    out.push_back({"dasheng_voice_death", 1.8f, [](float) { return Mono(Death(2)); }});
    out.push_back({"dasheng_line_player_down_1", 1.4f, [](float) { return Mono(Line(2, 0)); }});
    out.push_back({"dasheng_line_player_down_2", 1.8f, [](float) { return Mono(Line(2, 1)); }});
}

}  // namespace content::sound
