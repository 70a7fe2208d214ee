// A headless battle plays its sounds through the real scene: the music after the countdown, the
// fighters' cues on their lines as they fight, each line timed by the frame clock. Nobody hears
// them, so none of their samples is ever synthesized.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "LiveBattle.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioSource.h"

namespace {

using live::LiveBattle;

TEST(HeadlessSoundTest, ABattleStartedHeadlessPlaysItsSoundsWithoutMakingAny) {
    LiveBattle run("xingzhe", 1, true, "headless-sound");
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return run.Fighting(); }, 20.0)) << "the countdown ended";

    platform::Object* managerObject = run.world().FindByName("AudioManager");
    ASSERT_NE(managerObject, nullptr);
    auto* manager = managerObject->GetComponent<AudioManager>();
    ASSERT_NE(manager, nullptr);
    platform::AudioSource* music = manager->BGMSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip.name(), "battle_theme_guangzhi");
    EXPECT_TRUE(music->isPlaying());
    EXPECT_GT(music->clip.length(), 30.0f);  // its length is known without its samples
    const float musicAt = music->time();
    run.StepSeconds(1.0);
    EXPECT_NEAR(music->time() - musicAt, 1.0f, 0.02f);

    // The fight goes on for a while; the bot's blows and the boss's are heard on their lines.
    std::set<std::string> sounding;
    for (int i = 0; i < 20 * 60 && sounding.size() < 3; ++i) {
        run.Step();
        for (platform::Object* child : managerObject->children()) {
            auto* line = child->GetComponent<platform::AudioSource>();
            if (line != nullptr && line != music && line->isPlaying()) sounding.insert(child->name);
        }
    }
    EXPECT_TRUE(sounding.contains("PlayerFX") || sounding.contains("PlayerVoice"))
        << "lines heard: " << sounding.size();
    EXPECT_TRUE(sounding.contains("EnemyFX") || sounding.contains("EnemyVoice"))
        << "lines heard: " << sounding.size();

    // Every clip the battle asked for is there with its length, and none was made.
    const auto& clips = platform::AudioClipCache::Shared().clips();
    EXPECT_GT(clips.size(), 20u);
    for (const auto& [name, clip] : clips) {
        EXPECT_GT(clip.samples(), 0u) << name;
        EXPECT_FALSE(clip.ready()) << name;
    }
}

}  // namespace
