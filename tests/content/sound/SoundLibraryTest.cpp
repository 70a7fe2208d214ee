/*
 * Checks the synthesized sounds from recipe to samples: length, loudness, unique names, the files
 * RenderSounds writes, and when a clip is made. The first suite shares one list of all clips, in
 * recipe order, and measures their samples. The second starts from a cleared cache and follows a
 * clip through its two ways of being made: on the reader's own thread when its samples are first
 * read, or ahead of time on the workers. Those tests depend on the process-wide making-ahead
 * switch, so their order within one process matters.
 */
#include "content/sound/SoundLibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioClipWorkers.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Assets.h"

namespace {

using content::sound::AllSoundClips;
using content::sound::AllSoundRecipes;
using content::sound::SoundRecipe;

struct Level {
    float peak;
    float rms;
    bool finite;
};

// Peak is the largest absolute sample and rms the root of the mean square: 0.5, -0.5 gives 0.5 for
// both. An empty clip gives 0 for both, which fails the level checks.
Level Measure(const platform::AudioClip& clip) {
    Level l{0.0f, 0.0f, true};
    double sum = 0.0;
    const std::vector<float> samples = clip.ToFloats();
    for (float s : samples) {
        // Kept as its own flag because std::max drops a NaN: the comparison is false and the old
        // peak stays, so the peak would look normal.
        l.finite = l.finite && std::isfinite(s);
        l.peak = std::max(l.peak, std::abs(s));
        // Summed in double, as a theme of a minute adds up millions of small squares and a float
        // would lose the late ones.
        sum += static_cast<double>(s) * s;
    }
    l.rms = samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
    return l;
}

class SoundLibraryTest : public ::testing::Test {
  protected:
    // Built once for the suite because synthesizing every clip again for each test would be slow;
    // the tests just read the list.
    static void SetUpTestSuite() { clips = new std::vector<platform::AudioClip>(AllSoundClips()); }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
        platform::Assets::Clear();
    }
    static inline std::vector<platform::AudioClip>* clips = nullptr;
};

TEST_F(SoundLibraryTest, EveryClipIsAsLongAsItsRecipeSaysAndSoundsAtAUsableLevel) {
    ASSERT_EQ(clips->size(), AllSoundRecipes().size());
    for (std::size_t i = 0; i < clips->size(); ++i) {
        // Clip i belongs to recipe i; the size check above keeps the index in range and the name
        // check below proves the order.
        const SoundRecipe& r = AllSoundRecipes()[i];
        const platform::AudioClip& clip = (*clips)[i];
        EXPECT_EQ(clip.name(), r.name);
        EXPECT_EQ(clip.samples(), platform::synth::SampleCount(r.seconds)) << r.name;
        const Level l = Measure(clip);
        EXPECT_TRUE(l.finite) << r.name;
        EXPECT_GT(l.peak, 0.3f) << r.name;
        EXPECT_LE(l.peak, 1.0f) << r.name;
        EXPECT_GT(l.rms, 0.03f) << r.name;
        // Nothing silent at its start: a cue is heard the moment it is raised.
        float early = 0.0f;
        const std::vector<float> samples = clip.ToFloats();
        // The window is the first 0.35 seconds, or the whole clip if it is shorter. Get-ready
        // sounds are let off this check below.
        const auto n = std::min<std::size_t>(samples.size(), platform::synth::SampleCount(0.35f));
        for (std::size_t k = 0; k < n; ++k)
            early = std::max(early, std::abs(samples[k]));
        if (!r.name.starts_with("battle_get_ready")) {
            EXPECT_GT(early, 0.05f) << r.name;
        }
    }
}

TEST_F(SoundLibraryTest, TheBattleThemesLastAMinuteOrMoreAndSitUnderTheEffects) {
    int themes = 0;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        const SoundRecipe& r = AllSoundRecipes()[i];
        if (!r.name.starts_with("battle_theme_")) continue;
        ++themes;
        EXPECT_GE(r.seconds, 60.0f) << r.name;
        // Other clips may peak at 1.0; themes are held to 0.55 to leave room for effects played
        // over them.
        EXPECT_LE(Measure((*clips)[i]).peak, 0.55f) << r.name;
    }
    // Without the count, a renamed prefix would skip every recipe and the test would pass having
    // checked nothing.
    EXPECT_EQ(themes, 3);
}

TEST_F(SoundLibraryTest, NamesAreUniqueAndTheCacheMakesEachClipOnce) {
    std::set<std::string_view> names;
    for (const SoundRecipe& r : AllSoundRecipes())
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
    const platform::AudioClip again = content::sound::SoundClip("staff_parry_ring");
    EXPECT_TRUE(again == platform::AudioClipCache::Shared().Find("staff_parry_ring"));
    // An unknown name gives an empty clip and not a failure, so a mistyped cue shows up as
    // silence.
    EXPECT_TRUE(content::sound::SoundClip("no_such_sound").empty());
}

TEST_F(SoundLibraryTest, RenderSoundsWritesEveryClipAsAWavFileOfItsLength) {
    // A folder of this run's own: test programs of other builds may run side by side.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / fmt::format("qitian_render_sounds_{}", ::getpid());
    std::filesystem::remove_all(dir);
    std::string error;
    ASSERT_TRUE(content::sound::RenderSounds(dir.string(), error)) << error;
    for (const platform::AudioClip& clip : *clips) {
        const std::filesystem::path file = dir / (clip.name() + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        std::string why;
        // Reading the file back through the decoder checks header and samples together; the length
        // must survive exactly, while the level need only stay above the same floor as before.
        const std::optional<platform::AudioClip> back = platform::DecodeWav(bytes, clip.name(), &why);
        ASSERT_TRUE(back.has_value()) << file << ": " << why;
        EXPECT_EQ(back->samples(), clip.samples()) << file;
        EXPECT_GT(Measure(*back).rms, 0.03f) << file;
    }
    std::filesystem::remove_all(dir);
    // Folders cannot be created under /proc, so this call must fail and say why.
    EXPECT_FALSE(content::sound::RenderSounds("/proc/no/such/place", error));
    EXPECT_FALSE(error.empty());
}

// Each test runs in a process of its own (ctest), so the cache and the making-ahead switch start
// fresh here; Assets::Clear makes sure of the cache within the process too.
TEST(SoundLibraryMakingTest, AClipIsHandedOutWithItsLengthAndMadeOnlyWhenItsSamplesAreRead) {
    platform::Assets::Clear();
    // With making ahead switched on, a worker could finish the clip before the ready() check
    // below, so the test stops here if it is.
    ASSERT_FALSE(content::sound::MakingSoundsAhead());
    const SoundRecipe* recipe = content::sound::FindSoundRecipe("staff_parry_ring");
    ASSERT_NE(recipe, nullptr);
    const platform::AudioClip clip = content::sound::SoundClip("staff_parry_ring");
    EXPECT_EQ(clip.samples(), platform::synth::SampleCount(recipe->seconds));
    EXPECT_FALSE(clip.ready());     // nobody has listened yet: nothing synthesized
    const Level l = Measure(clip);  // reading the samples makes them, here and now
    EXPECT_TRUE(clip.ready());
    EXPECT_GT(l.peak, 0.3f);
    // The same samples as a clip made at once from the recipe.
    const platform::AudioClip direct = content::sound::MakeSoundClip(*recipe);
    // The form with both ends compares the lengths as well. Exact equality holds only if a recipe
    // gives the same samples each time it is made.
    EXPECT_TRUE(
        std::equal(clip.data().begin(), clip.data().end(), direct.data().begin(), direct.data().end()));
    platform::Assets::Clear();
}

TEST(SoundLibraryMakingTest, MakingAheadMakesEveryCueOnTheWorkersAndAThemeOnlyWhenAskedFor) {
    platform::Assets::Clear();
    content::sound::StartMakingSounds("battle_theme_tiger");
    EXPECT_TRUE(content::sound::MakingSoundsAhead());
    // The workers run on their own threads; without waiting, the cache and ready() checks below
    // would depend on timing.
    platform::AudioClipWorkers::Shared().Wait();
    platform::AudioClipCache& cache = platform::AudioClipCache::Shared();
    for (const SoundRecipe& r : AllSoundRecipes()) {
        // Cues are all wanted, themes just when named: "battle_theme_dasheng" is a theme but not
        // the one asked for, so at this point it must not be in the cache.
        const bool wanted = !r.theme || r.name == "battle_theme_tiger";
        EXPECT_EQ(cache.Contains(r.name), wanted) << r.name;
        if (wanted) {
            EXPECT_TRUE(cache.Find(r.name).ready()) << r.name;
        }
    }
    // A theme asked for later goes to the workers at once; its length is known before it is made.
    const platform::AudioClip theme = content::sound::SoundClip("battle_theme_dasheng");
    EXPECT_EQ(theme.samples(),
              platform::synth::SampleCount(content::sound::FindSoundRecipe("battle_theme_dasheng")->seconds));
    platform::AudioClipWorkers::Shared().Wait();
    EXPECT_TRUE(theme.ready());
    // Nobody has asked for this theme, so neither the start nor the later request may have brought
    // it in.
    EXPECT_FALSE(cache.Contains("menu_theme"));
    platform::Assets::Clear();
}

}  // namespace
