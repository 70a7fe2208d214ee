#pragma once
// A sound recipe of the game: a name, the exact length of the clip it makes, and the function that
// synthesizes it. Recipes are grouped by what they sound (staff, body, spells, voices, the Tiger
// Vanguard, UI, music); every group adds its recipes to one list.
//
//   {"parry_ring", 1.2f, [](float s) { return Mono(ParryRing(s)); }}
//
// The clip is cut or padded to `seconds` and its last milliseconds faded, so every clip is exactly
// as long as its recipe says and ends without a click. Name, length and channels are known before
// the clip is made, so a clip can be handed out (and timed) while its samples are still to come.

#include <string_view>
#include <vector>

#include "platform/audio/Synth.h"

namespace content::sound {

using platform::synth::Signal;

// One channel (right empty) or two.
struct SoundSignal {
    Signal left;
    Signal right;
};

inline SoundSignal Mono(Signal s) {
    return {std::move(s), {}};
}

struct SoundRecipe {
    std::string_view name;
    float seconds = 0.0f;
    SoundSignal (*make)(float seconds) = nullptr;
    // 1, or 2 for a recipe that makes both sides: known before anything is synthesized.
    int channels = 1;
    // A piece of music: made only when a scene asks for it, not with the cues at start-up.
    bool theme = false;
};

// The groups, each appending its recipes.
void AddStaffRecipes(std::vector<SoundRecipe>& out);
void AddBodyRecipes(std::vector<SoundRecipe>& out);
void AddSpellRecipes(std::vector<SoundRecipe>& out);
void AddPlayerVoiceRecipes(std::vector<SoundRecipe>& out);
void AddBossVoiceRecipes(std::vector<SoundRecipe>& out);
void AddBossEffectRecipes(std::vector<SoundRecipe>& out);
void AddTigerRecipes(std::vector<SoundRecipe>& out);
void AddDaShengRecipes(std::vector<SoundRecipe>& out);
void AddUiRecipes(std::vector<SoundRecipe>& out);
void AddMusicRecipes(std::vector<SoundRecipe>& out);
void AddMenuMusicRecipes(std::vector<SoundRecipe>& out);

}  // namespace content::sound
