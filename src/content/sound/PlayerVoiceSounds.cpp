// The player's voice: a young, breathy tenor that grunts when struck and cries out once at death.
#include "content/sound/SoundRecipe.h"
#include "content/sound/VoiceSynth.h"

namespace content::sound {

using namespace platform::synth;

namespace {

// Pitched above all three bosses and with no growl at all, which keeps the player's cries distinct
// from theirs.
constexpr VoiceSettings kPlayer{
    .pitchHz = 175.0f, .size = 0.95f, .growl = 0.0f, .breath = 0.45f, .drive = 1.8f};

// The length argument is ignored: the single syllable lasts 0.3 s, within the recipe's 0.45 s.
Signal HurtVoice(float) {
    Rng rng(301);
    return Speak(kPlayer,
                 {{.consonant = 'h',
                   .from = kVowelEr,
                   .to = kVowelU,
                   .seconds = 0.3f,
                   .pitchFrom = 1.25f,
                   .pitchTo = 0.85f}},
                 rng);
}

Signal DeathVoice(float) {
    // The cry and the breath draw from this one generator in turn, so a change to the cry also
    // changes the noise of the breath.
    Rng rng(302);
    Signal cry = Speak(kPlayer,
                       {{.consonant = 'h',
                         .from = kVowelA,
                         .to = kVowelA,
                         .seconds = 0.55f,
                         .pitchFrom = 1.35f,
                         .pitchTo = 1.1f},
                        {.from = kVowelA,
                         .to = kVowelO,
                         .seconds = 0.6f,
                         .pitchFrom = 1.05f,
                         .pitchTo = 0.6f,
                         .loudness = 0.6f}},
                       rng);
    Signal breath = PinkNoise(0.35f, rng);
    BandPass(breath, {1200.0f, 600.0f}, 1.5f);
    // Pairs of time and level: up to 0.25 at 0.1 s, then down to zero at 0.35 s, exactly where the
    // noise ends, so it stops without a click.
    ApplyBreakpoints(breath, {{0.0f, 0.0f}, {0.1f, 0.25f}, {0.35f, 0.0f}});
    // The syllables take 0.55 + 0.6 = 1.15 s, so the breath enters under the last 0.05 s of the
    // cry and is gone by 1.45 s, just inside the recipe's 1.5 s.
    MixInto(cry, breath, 1.1f, 0.8f);
    return cry;
}

}  // namespace

void AddPlayerVoiceRecipes(std::vector<SoundRecipe>& out) {
    out.push_back({"player_voice_hurt", 0.45f, [](float s) { return Mono(HurtVoice(s)); }});
    out.push_back({"player_voice_death", 1.5f, [](float s) { return Mono(DeathVoice(s)); }});
}

}  // namespace content::sound
