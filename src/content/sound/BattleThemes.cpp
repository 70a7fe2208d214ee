// The three battle themes, one per boss, each a pentatonic loop of more than a minute:
//   GuangZhi — the burnt temple at dusk: a quick pipa on the zhi mode over driving frame drums;
//   the Tiger Vanguard — the rain-dark ravine: a low erhu on the yu mode over heavy, sparse drums;
//   DaSheng — the cloud-bound peak: a stately pipa on the gong mode, big drum and gongs.
#include "content/sound/MusicKit.h"
#include "content/sound/SoundRecipe.h"

namespace content::sound {

namespace {

// Each note is a scale step and a length in beats: step 0 is the tonic, negative steps lie below
// it, and kRest takes up time without a pitch. The notes of each phrase add up to 16 beats, and
// the list after them has four numbers, one for every 4 beats. An edit to a note length needs a
// matching change elsewhere in its phrase, or the melody no longer lines up with those four.
const ThemeScore& GuangZhiScore() {
    // The static is built on the first call and lives until the program ends, so the returned
    // reference stays valid and later calls cost nothing. Designated initialisers must stay in the
    // order in which ThemeScore declares its fields.
    static const ThemeScore score{
        .bpm = 104.0f,
        .tonicNote = 50.0f,  // D
        .lead = Lead::Pluck,
        .leadGain = 0.55f,
        .groove = "L.H.T.HHL.H.T.H.",
        .fillBar = "LTHTLTHTLLTTLLCC",
        .phrases = {{{{3, 1},
                      {5, 0.5f},
                      {4, 0.5f},
                      {3, 1},
                      {1, 1},
                      {2, 0.5f},
                      {3, 0.5f},
                      {1, 1},
                      {0, 2},
                      {3, 0.5f},
                      {3, 0.5f},
                      {5, 1},
                      {6, 1},
                      {5, 1},
                      {4, 0.5f},
                      {3, 0.5f},
                      {1, 1},
                      {3, 2}},
                     {3, 1, 3, 3}},
                    {{{5, 0.5f},
                      {6, 0.5f},
                      {7, 1},
                      {6, 0.5f},
                      {5, 0.5f},
                      {3, 1},
                      {5, 1},
                      {3, 0.5f},
                      {2, 0.5f},
                      {1, 2},
                      {0, 0.5f},
                      {1, 0.5f},
                      {3, 1},
                      {2, 1},
                      {1, 1},
                      {-1, 1},
                      {0, 1},
                      {3, 2}},
                     {5, 1, 0, 3}},
                    {{{8, 0.5f}, {7, 0.5f}, {6, 0.5f}, {5, 0.5f}, {6, 0.5f}, {5, 0.5f}, {3, 1},
                      {5, 0.5f}, {3, 0.5f}, {2, 0.5f}, {1, 0.5f}, {2, 2},    {3, 1},    {kRest, 0.5f},
                      {3, 0.5f}, {5, 1},    {3, 1},    {2, 0.5f}, {1, 0.5f}, {-1, 1},   {0, 2}},
                     {3, 1, 3, 0}}},
        .order = {{0, false, 0, 1, true}, {0}, {1}, {0}, {2}, {1, true, 0, 1, true}, {0, true, 1, 2, true}},
        .seed = 901,
    };
    // The seven entries of the order give 7 x 16 = 112 beats, about 64.6 seconds at 104 bpm. With
    // one entry fewer the melody would last about 55 seconds, less than the minute promised above.
    // The first number of an entry picks the phrase, so it must stay between 0 and 2 here.
    return score;
}

// With step 0 on C, step -1 is the A below it, the yu on which the melody rests: all three phrases
// have -1 as their last sounding note. The first phrase holds it for 3 beats and fills its
// sixteenth beat with a rest, so the rest cannot be dropped without shortening the phrase.
const ThemeScore& TigerScore() {
    static const ThemeScore score{
        .bpm = 88.0f,
        .tonicNote = 48.0f,  // C; the melody rests on yu (A)
        .lead = Lead::Bowed,
        .leadGain = 0.5f,
        .groove = "L..T..L.L..T.HH.",
        .fillBar = "L.L.T.T.LLTTL.CC",
        .phrases = {{{{-1, 2},
                      {1, 1},
                      {2, 1},
                      {4, 1.5f},
                      {2, 0.5f},
                      {1, 2},
                      {2, 1},
                      {1, 0.5f},
                      {-1, 0.5f},
                      {-2, 2},
                      {-1, 3},
                      {kRest, 1}},
                     {-1, -1, -2, -1}},
                    {{{4, 1},
                      {5, 1},
                      {4, 1},
                      {2, 1},
                      {1, 2},
                      {2, 1},
                      {4, 1},
                      {6, 2},
                      {5, 1},
                      {4, 1},
                      {2, 1.5f},
                      {1, 0.5f},
                      {-1, 2}},
                     {2, 1, 3, -1}},
                    {{{-1, 0.5f},
                      {1, 0.5f},
                      {2, 1},
                      {-1, 0.5f},
                      {1, 0.5f},
                      {2, 1},
                      {4, 2},
                      {2, 2},
                      {1, 1},
                      {2, 1},
                      {1, 1},
                      {-1, 1},
                      {-2, 2},
                      {-1, 2}},
                     {-1, 2, 1, -1}}},
        .order = {{0, false, 0, 1, true}, {0}, {1}, {2}, {0}, {1}},
        .seed = 902,
    };
    // Six entries of 16 beats make 96 beats, about 65.5 seconds at 88 bpm. The order ends with
    // phrase 1, whose closing -1 is also the step that phrase 0 opens with when the loop comes
    // round.
    return score;
}

// Long notes close the phrases here: 4 beats on step 4, 4 beats on the tonic, and 2 beats on step
// 5. The order finishes with phrase 1, so the loop comes to rest on the tonic before phrase 0
// starts again from the same step.
const ThemeScore& DaShengScore() {
    static const ThemeScore score{
        .bpm = 92.0f,
        .tonicNote = 51.0f,  // E flat
        .lead = Lead::Pluck,
        .leadGain = 0.5f,
        .groove = "L...H.T.L.L.H.T.",
        .fillBar = "L.T.L.T.LTLTLLCC",
        .phrases =
            {{{{0, 1},
               {2, 1},
               {4, 2},
               {3, 1},
               {4, 0.5f},
               {3, 0.5f},
               {2, 2},
               {0, 1},
               {2, 1},
               {3, 1},
               {5, 1},
               {4, 4}},
              {0, 3, 0, 4}},
             {{{5, 2}, {4, 1}, {3, 1}, {4, 1}, {3, 1}, {2, 2}, {3, 1}, {2, 1}, {0, 1}, {-1, 1}, {0, 4}},
              {3, 2, 3, 0}},
             {{{5, 0.5f},
               {4, 0.5f},
               {5, 1},
               {7, 1},
               {5, 1},
               {4, 1},
               {3, 0.5f},
               {2, 0.5f},
               {3, 2},
               {2, 1},
               {0, 1},
               {2, 1},
               {3, 1},
               {4, 2},
               {5, 2}},
              {0, 3, 2, 3}}},
        .order = {{0, false, 0, 1, true}, {0}, {1}, {2}, {0, true, 1, 2, true}, {1}},
        .seed = 903,
    };
    // Six entries again make 96 beats, about 62.6 seconds at 92 bpm, the shortest of the three;
    // raising the tempo to 96 would bring it down to exactly 60.
    return score;
}

}  // namespace

// Appends to the list and leaves what it already holds. ThemeSeconds runs here, so all three
// scores are built during registration, while RenderTheme runs only when a recipe's make is
// called.
void AddMusicRecipes(std::vector<SoundRecipe>& out) {
    // The length is worked out from the score instead of being typed in, so it follows changes to
    // the tempo or the order. The lambda captures nothing and fetches the same static score again.
    out.push_back({.name = "battle_theme_guangzhi",
                   .seconds = ThemeSeconds(GuangZhiScore()),
                   .make = [](float s) { return RenderTheme(GuangZhiScore(), s); },
                   .theme = true});
    out.push_back({.name = "battle_theme_tiger",
                   .seconds = ThemeSeconds(TigerScore()),
                   .make = [](float s) { return RenderTheme(TigerScore(), s); },
                   .theme = true});
    out.push_back({.name = "battle_theme_dasheng",
                   .seconds = ThemeSeconds(DaShengScore()),
                   .make = [](float s) { return RenderTheme(DaShengScore(), s); },
                   .theme = true});
}

}  // namespace content::sound
