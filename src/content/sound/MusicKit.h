#pragma once
// The battle music's band and its score: a plucked (pipa) or bowed (erhu) lead on a pentatonic
// mode, a drone and a bass, frame drums, a big drum, a wood block, small cymbals and a gong.
//
// A theme is written as phrases of four bars and an order to play them in. Every distinct note and
// drum hit is synthesized once and then mixed in wherever the score has it, so a theme of more
// than a minute costs little more than its few dozen distinct sounds.

#include <string_view>
#include <vector>

#include "content/sound/SoundRecipe.h"

namespace content::sound {

enum class Lead { Pluck, Bowed };

// One note of a melody: a scale degree (0..4 gong, shang, jue, zhi, yu; 5 and up the next octave;
// negative below; kRest for silence) and its length in beats.
struct Note {
    int degree = 0;
    float beats = 1.0f;
};
inline constexpr int kRest = 100;

struct Phrase {
    std::vector<Note> melody;    // sixteen beats
    int bass[4] = {0, 0, 0, 0};  // a degree per bar
};

// One pass of a phrase in the order: which phrase, whether the lead plays, an octave shift of the
// lead, drum intensity (0 drone only, 1 light, 2 full) and a fill on its last bar.
struct Section {
    int phrase = 0;
    bool lead = true;
    int octave = 0;
    int drums = 2;
    bool fill = true;
};

struct ThemeScore {
    float bpm = 96.0f;
    float tonicNote = 50.0f;  // MIDI note of gong
    Lead lead = Lead::Pluck;
    float leadGain = 0.5f;
    // Sixteen steps a bar: 'L' big drum, 'H' frame-drum slap, 'T' frame-drum tone, 'W' wood block,
    // 'C' small cymbals, '.' nothing. `fillBar` replaces the last bar of a phrase that has a fill.
    std::string_view groove;
    std::string_view fillBar;
    std::vector<Phrase> phrases;
    std::vector<Section> order;
    std::uint64_t seed = 1;
};

// Seconds the score lasts.
float ThemeSeconds(const ThemeScore& score);
// The theme, mono, exactly `seconds` long, quiet enough to sit under the effects.
SoundSignal RenderTheme(const ThemeScore& score, float seconds);

}  // namespace content::sound
