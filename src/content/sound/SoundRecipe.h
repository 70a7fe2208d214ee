#pragma once
// A sound recipe of the game: a name, the exact length of the clip it makes, and the function that
// synthesizes it. Recipes are grouped by what they sound (staff, body, spells, voices, the Tiger
// Vanguard, UI, music); every group adds its recipes to one list.
//
//   {"parry_ring", 1.2f, [](float s) { return Mono(ParryRing(s)); }}
//
// The clip is cut or padded to `seconds` and its last milliseconds faded, so every clip is exactly
// as long as its recipe says and ends without a click.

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
};

// The groups, each appending its recipes.
void AddStaffRecipes(std::vector<SoundRecipe>& out);
void AddBodyRecipes(std::vector<SoundRecipe>& out);
void AddSpellRecipes(std::vector<SoundRecipe>& out);
void AddPlayerVoiceRecipes(std::vector<SoundRecipe>& out);
void AddBossVoiceRecipes(std::vector<SoundRecipe>& out);
void AddBossEffectRecipes(std::vector<SoundRecipe>& out);
void AddTigerRecipes(std::vector<SoundRecipe>& out);
void AddUiRecipes(std::vector<SoundRecipe>& out);
void AddMusicRecipes(std::vector<SoundRecipe>& out);
void AddMenuMusicRecipes(std::vector<SoundRecipe>& out);

}  // namespace content::sound
