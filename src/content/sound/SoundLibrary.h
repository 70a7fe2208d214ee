#pragma once
// Every sound the game authors, by name, kept in the shared clip cache so each is synthesized at
// most once per run.
//
//   content::sound::StartMakingSounds("menu_theme");  // a run that is heard: the cues on workers
//   platform::AudioClip ring = content::sound::SoundClip("staff_parry_ring");
//   content::sound::AllSoundClips();          // makes all of them, to list or write them
//   content::sound::RenderSounds(dir, error); // --render-sounds DIR: one WAV file per clip
//
// SoundClip hands out the clip at once, its length known from the recipe; its samples are made on
// the workers once StartMakingSounds has been called, and otherwise only when they are first read.
// A run nobody hears (headless) therefore synthesizes nothing, and plays and times its lines the
// same way: a line started before its clip's samples exist plays silently to its end.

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
// The clip of a recipe (no cache), its samples made when first read or by the workers.
platform::AudioClip LaterSoundClip(const SoundRecipe& recipe);
// The clip of that name from the shared cache; an empty clip (and a warning) for a name no recipe
// has. Once StartMakingSounds has been called, a clip asked for the first time goes to the workers.
platform::AudioClip SoundClip(std::string_view name);
// From now on clips are made ahead on the workers: `firstTheme` (if not empty) first, as the
// first scene plays it at once, then every cue. Other themes are made when first asked for.
void StartMakingSounds(std::string_view firstTheme);
// Whether StartMakingSounds was called in this run.
bool MakingSoundsAhead();
// Every clip, in recipe order, each made (the caller waits for them).
std::vector<platform::AudioClip> AllSoundClips();
// Makes the clips of `recipes` on a few worker threads (no cache involved); in the recipes' order.
std::vector<platform::AudioClip> MakeSoundClips(const std::vector<const SoundRecipe*>& recipes);

// Writes every clip as DIR/<name>.wav (the folder is created when missing). False with a message
// in `error` when the folder cannot be made or a file cannot be written.
bool RenderSounds(const std::string& dir, std::string& error);

}  // namespace content::sound
