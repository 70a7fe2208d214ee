#include "content/sound/SoundLibrary.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <filesystem>
#include <system_error>

#include "platform/audio/AudioClipCache.h"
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

platform::AudioClip MakeSoundClip(const SoundRecipe& recipe) {
    if (recipe.make == nullptr) return {};
    SoundSignal s = recipe.make(recipe.seconds);
    // Exactly as long as the recipe says, and no click at the cut.
    Resize(s.left, recipe.seconds);
    FadeOut(s.left, 0.005f);
    const std::string name(recipe.name);
    if (s.right.empty()) return platform::AudioClip::FromMono(name, s.left);
    Resize(s.right, recipe.seconds);
    FadeOut(s.right, 0.005f);
    return platform::AudioClip::FromStereo(name, s.left, s.right);
}

platform::AudioClip SoundClip(std::string_view name) {
    platform::AudioClipCache& cache = platform::AudioClipCache::Shared();
    if (cache.Contains(name)) return cache.Find(name);
    const SoundRecipe* recipe = FindSoundRecipe(name);
    if (recipe == nullptr) {
        platform::Log::Warning("Sound: no recipe is called '{}'", name);
        return {};
    }
    return cache.GetOrMake(name, [recipe] { return MakeSoundClip(*recipe); });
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
    platform::AudioClipCache& cache = platform::AudioClipCache::Shared();
    std::vector<const SoundRecipe*> missing;
    for (const SoundRecipe& r : AllSoundRecipes()) {
        if (!cache.Contains(r.name)) missing.push_back(&r);
    }
    std::vector<platform::AudioClip> made = MakeSoundClips(missing);
    for (std::size_t i = 0; i < missing.size(); ++i) {
        cache.GetOrMake(missing[i]->name, [&] { return made[i]; });
    }
    std::vector<platform::AudioClip> clips;
    clips.reserve(AllSoundRecipes().size());
    for (const SoundRecipe& r : AllSoundRecipes())
        clips.push_back(cache.Find(r.name));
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
