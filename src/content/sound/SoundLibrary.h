#pragma once
// Every sound the game authors, by name: made from its recipe the first time it is asked for and
// kept in the shared clip cache, so each is synthesized once per run.
//
//   platform::AudioClip ring = content::sound::SoundClip("staff_parry_ring");
//   content::sound::AllSoundClips();          // makes all of them (start-up, or to list them)
//   content::sound::RenderSounds(dir, error); // --render-sounds DIR: one WAV file per clip

#include <string>
#include <string_view>
#include <vector>

#include "content/sound/SoundRecipe.h"
#include "platform/audio/AudioClip.h"

namespace content::sound {

// Every recipe, in a fixed order (by group, then as each group lists them).
const std::vector<SoundRecipe>& AllSoundRecipes();
// The recipe of that name, or nullptr.
const SoundRecipe* FindSoundRecipe(std::string_view name);

// Synthesizes the clip of a recipe (no cache): exactly recipe.seconds long, named after it.
platform::AudioClip MakeSoundClip(const SoundRecipe& recipe);
// The clip of that name from the shared cache, made on first use; an empty clip (and a warning)
// for a name no recipe has.
platform::AudioClip SoundClip(std::string_view name);
// Every clip, in recipe order, each made once.
std::vector<platform::AudioClip> AllSoundClips();
// Makes the clips of `recipes` on a few worker threads (no cache involved); in the recipes' order.
std::vector<platform::AudioClip> MakeSoundClips(const std::vector<const SoundRecipe*>& recipes);

// Writes every clip as DIR/<name>.wav (the folder is created when missing). False with a message
// in `error` when the folder cannot be made or a file cannot be written.
bool RenderSounds(const std::string& dir, std::string& error);

}  // namespace content::sound
