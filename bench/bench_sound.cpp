// The cost of the game's sound design: every authored clip made from its recipe (what start-up
// pays once), the effects alone, each battle theme, and a cue's trip through its channel to a line.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "audio/AudioManager.h"
#include "audio/NonRepeatPick.h"
#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/World.h"
#include "shell/EventChannels.h"

namespace {

using content::sound::AllSoundRecipes;
using content::sound::MakeSoundClip;
using content::sound::SoundRecipe;

bool IsMusic(const SoundRecipe& r) {
    return r.name.starts_with("battle_theme_");
}

void BM_EveryAuthoredClip(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<platform::AudioClip> clips;
        for (const SoundRecipe& r : AllSoundRecipes())
            clips.push_back(MakeSoundClip(r));
        benchmark::DoNotOptimize(clips.data());
    }
    state.counters["clips"] = static_cast<double>(AllSoundRecipes().size());
}
BENCHMARK(BM_EveryAuthoredClip)->Unit(benchmark::kMillisecond);

// What the game does when it wants every clip: the same recipes on a few workers.
void BM_EveryAuthoredClipOnWorkers(benchmark::State& state) {
    std::vector<const SoundRecipe*> recipes;
    for (const SoundRecipe& r : AllSoundRecipes())
        recipes.push_back(&r);
    for (auto _ : state) {
        auto clips = MakeSoundClips(recipes);
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_EveryAuthoredClipOnWorkers)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EffectsAndVoices(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<platform::AudioClip> clips;
        for (const SoundRecipe& r : AllSoundRecipes())
            if (!IsMusic(r)) clips.push_back(MakeSoundClip(r));
        benchmark::DoNotOptimize(clips.data());
    }
}
BENCHMARK(BM_EffectsAndVoices)->Unit(benchmark::kMillisecond);

void BM_BattleTheme(benchmark::State& state, std::string_view name) {
    const SoundRecipe* recipe = content::sound::FindSoundRecipe(name);
    for (auto _ : state) {
        platform::AudioClip music = MakeSoundClip(*recipe);
        benchmark::DoNotOptimize(music.data().data());
    }
    state.counters["seconds"] = recipe->seconds;
}
BENCHMARK_CAPTURE(BM_BattleTheme, guangzhi, "battle_theme_guangzhi")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleTheme, tiger, "battle_theme_tiger")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BattleTheme, dasheng, "battle_theme_dasheng")->Unit(benchmark::kMillisecond);

// One cue: a clip raised on a channel, played on the manager's line (silent output).
void BM_CueToLine(benchmark::State& state) {
    platform::World world;
    world.EmplaceSystem<platform::AudioSystem>(
        platform::AudioSettings{.output = platform::AudioOutput::Silent});
    AudioEvent channel;
    platform::Object& o = world.CreateObject("audio");
    platform::AudioSource& line = o.AddComponent<platform::AudioSource>();
    AudioManager& manager = o.AddComponent<AudioManager>();
    manager.playerFXEvent = &channel;
    manager.PlayerFXSource = &line;
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    platform::AudioClip clip = content::sound::SoundClip("staff_whoosh_light");
    for (auto _ : state) {
        channel.RaisedEvent(&clip);
        benchmark::DoNotOptimize(line.isPlaying());
    }
}
BENCHMARK(BM_CueToLine);

void BM_NonRepeatPick(benchmark::State& state) {
    std::vector<int> recent;
    recent.reserve(4);
    for (auto _ : state)
        benchmark::DoNotOptimize(NonRepeatPick(3, recent, 1));
}
BENCHMARK(BM_NonRepeatPick);

}  // namespace

namespace {

// Each recipe on its own (run with --benchmark_filter=Recipe/ to see where the time goes).
const bool kRecipesRegistered = [] {
    for (const SoundRecipe& r : AllSoundRecipes()) {
        benchmark::RegisterBenchmark(("Recipe/" + std::string(r.name)).c_str(), [&r](
                                                                                    benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(MakeSoundClip(r).data().data());
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
