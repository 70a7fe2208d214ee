#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>

#include <filesystem>
#include <system_error>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioClipWorkers.h"
#include "platform/core/Log.h"

namespace content::sound {

using namespace platform::synth;

const std::vector<SoundRecipe>& AllSoundRecipes() {
    static const std::vector<SoundRecipe> recipes = [] {
        std::vector<SoundRecipe> out;
        AddStaffRecipes(out);
        AddBodyRecipes(out);
        AddSpellRecipes(out);
        AddPlayerVoiceRecipes(out);
        AddBossVoiceRecipes(out);
        AddBossEffectRecipes(out);
        AddTigerRecipes(out);
        AddDaShengRecipes(out);
        AddUiRecipes(out);
        AddMusicRecipes(out);
        AddMenuMusicRecipes(out);
        return out;
    }();
    return recipes;
}

const SoundRecipe* FindSoundRecipe(std::string_view name) {
    for (const SoundRecipe& r : AllSoundRecipes())
        if (r.name == name) return &r;
    return nullptr;
}

namespace {

// The samples of a recipe as the clip keeps them: exactly as long as the recipe says, no click at
// the cut, 16-bit.
std::vector<std::int16_t> RecipeSamples(const SoundRecipe& recipe) {
    if (recipe.make == nullptr) return {};
    SoundSignal s = recipe.make(recipe.seconds);
    Resize(s.left, recipe.seconds);
    FadeOut(s.left, 0.005f);
    if (recipe.channels != 2) return platform::AudioClip::Quantize(s.left);
    if (s.right.empty()) s.right = s.left;
    Resize(s.right, recipe.seconds);
    FadeOut(s.right, 0.005f);
    return platform::AudioClip::Interleave(s.left, s.right);
}

int RecipeChannels(const SoundRecipe& recipe) {
    return recipe.channels == 2 ? 2 : 1;
}

std::atomic<bool> makingAhead{false};

}  // namespace

platform::AudioClip MakeSoundClip(const SoundRecipe& recipe) {
    if (recipe.make == nullptr) return {};
    return platform::AudioClip::FromInt16(std::string(recipe.name), RecipeSamples(recipe),
                                          RecipeChannels(recipe));
}

platform::AudioClip LaterSoundClip(const SoundRecipe& recipe) {
    if (recipe.make == nullptr) return {};
    // The recipe lives as long as the program (AllSoundRecipes is never freed), so the clip may
    // hold on to it while the workers or a reader make it.
    return platform::AudioClip::Later(std::string(recipe.name), RecipeChannels(recipe),
                                      SampleCount(recipe.seconds),
                                      [&recipe] { return RecipeSamples(recipe); });
}

platform::AudioClip SoundClip(std::string_view name) {
    platform::AudioClipCache& cache = platform::AudioClipCache::Shared();
    if (cache.Contains(name)) return cache.Find(name);
    const SoundRecipe* recipe = FindSoundRecipe(name);
    if (recipe == nullptr) {
        platform::Log::Warning("Sound: no recipe is called '{}'", name);
        return {};
    }
    platform::AudioClip clip = cache.GetOrMake(name, [recipe] { return LaterSoundClip(*recipe); });
    if (makingAhead.load(std::memory_order_relaxed)) platform::AudioClipWorkers::Shared().MakeAhead(clip);
    return clip;
}

void StartMakingSounds(std::string_view firstTheme) {
    makingAhead = true;
    if (!firstTheme.empty()) SoundClip(firstTheme);
    for (const SoundRecipe& r : AllSoundRecipes()) {
        if (r.theme) continue;
        // A clip asked for before now (made when read) joins the workers' queue as well.
        platform::AudioClipWorkers::Shared().MakeAhead(SoundClip(r.name));
    }
}

bool MakingSoundsAhead() {
    return makingAhead.load(std::memory_order_relaxed);
}

std::vector<platform::AudioClip> MakeSoundClips(const std::vector<const SoundRecipe*>& recipes) {
    // Recipes share nothing (each has its own seed and buffers), so they are made side by side on a
    // few workers; the clips come back in the recipes' order.
    std::vector<platform::AudioClip> clips(recipes.size());
    const unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < recipes.size(); i = next++)
            clips[i] = MakeSoundClip(*recipes[i]);
    };
    std::vector<std::thread> workers;
    for (unsigned w = 1; w < cores && w < recipes.size(); ++w)
        workers.emplace_back(work);
    work();
    for (std::thread& t : workers)
        t.join();
    return clips;
}

std::vector<platform::AudioClip> AllSoundClips() {
    std::vector<platform::AudioClip> clips;
    clips.reserve(AllSoundRecipes().size());
    for (const SoundRecipe& r : AllSoundRecipes()) {
        clips.push_back(SoundClip(r.name));
        platform::AudioClipWorkers::Shared().MakeAhead(clips.back());
    }
    // This thread makes what no worker has taken yet and waits for the rest.
    for (const platform::AudioClip& clip : clips)
        clip.data();
    return clips;
}

bool RenderSounds(const std::string& dir, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        error = "cannot make the folder '" + dir + "': " + (ec ? ec.message() : std::string("not a folder"));
        return false;
    }
    int written = 0;
    for (const platform::AudioClip& clip : AllSoundClips()) {
        const std::string path = (std::filesystem::path(dir) / (clip.name() + ".wav")).string();
        if (!clip.WriteWav(path)) {
            error = "cannot write '" + path + "'";
            return false;
        }
        ++written;
    }
    platform::Log::Info("Sound: wrote {} clips into {}", written, dir);
    return true;
}

}  // namespace content::sound
