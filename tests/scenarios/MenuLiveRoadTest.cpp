// The menu's roads played inside the test through the real devices: the pointer alone from the
// title menu to a battle and back, a win and 再战 from a battle the menu started, the 技能球 tab's
// set in the next battle's queue, and the menu's theme giving way to the battle's.
#include <gtest/gtest.h>

#include <string>

#include "LiveBattle.h"
#include "LiveMenu.h"
#include "audio/AudioManager.h"
#include "content/BattleScene.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "queue/Spawner.h"
#include "shell/CombatRecord.h"

namespace {

using live::FindShown;
using live::LiveBattle;
using live::MouseIntoBattle;
using live::MousePress;

bool MenuShown(LiveBattle& run) {
    return FindShown(run, "start", "TitleMenu") != nullptr &&
           run.world().FindScene(content::kGuangZhiScene) == nullptr;
}

const platform::AudioSource* MusicLine(LiveBattle& run) {
    platform::Object* o = run.world().FindByName("AudioManager");
    auto* manager = o != nullptr ? o->GetComponent<AudioManager>() : nullptr;
    return manager != nullptr ? manager->BGMSource.Get() : nullptr;
}

TEST(MenuLiveRoadTest, ThePointerAloneGoesFromTheMenuIntoABattleAndBack) {
    LiveBattle run("xingzhe", 1, false, "mouse-road", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    // A mouse player keeps the on-screen controls (the first-run layout), and says so in 设置 → 操作:
    // 触屏, then 关闭.
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab2", "SettingPanel");
    MousePress(run, "touch", "LayoutChoice");
    MousePress(run, "close", "SettingPanel");
    run.StepSeconds(0.8);

    MouseIntoBattle(run, 1);
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    EXPECT_EQ(record.boss_name, "广智");
    EXPECT_EQ(record.difficulty, "入圣");
    ASSERT_NE(run.bossData(), nullptr);
    EXPECT_EQ(run.bossData()->maxHealth, 1200.0f) << "入圣's table";

    // The on-screen settings button pauses, and the pause panel's 返回菜单 leads back.
    MousePress(run, "settingsButton");
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "quit", "PausePanel") != nullptr; }, 2.0));
    run.StepSeconds(0.5);
    MousePress(run, "quit", "PausePanel");
    EXPECT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 10.0)) << "the menu again";
}

TEST(MenuLiveRoadTest, AWinThenRematchFightsTheSameBossAtTheSameDifficultyAgain) {
    // The bot plays the fighter; the menu and the result panel are the mouse's.
    LiveBattle run("xingzhe", 1, true, "win-rematch", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    MouseIntoBattle(run, 0);
    const auto winPanelUsable = [&] {
        platform::Object* panel = FindShown(run, "WinPanel");
        auto* group = panel != nullptr ? panel->GetComponent<platform::CanvasGroup>() : nullptr;
        return group != nullptr && group->interactable;
    };
    ASSERT_TRUE(run.StepUntil(winPanelUsable, 600.0)) << "the bot beats 广智 at 行者";
    ASSERT_NE(run.playerData(), nullptr);
    EXPECT_GT(run.playerData()->currentHealth, 0.0f) << "the fighter stands";

    MousePress(run, "restart", "WinPanel");
    ASSERT_TRUE(run.StepUntil([&] { return !run.Fighting(); }, 5.0)) << "the old fight is over";
    ASSERT_TRUE(run.StepUntil([&] { return run.Fighting(); }, 20.0)) << "a new fight begins";
    auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    EXPECT_EQ(record.boss_name, "广智");
    EXPECT_EQ(record.difficulty, "行者");
    ASSERT_NE(run.bossData(), nullptr);
    EXPECT_EQ(run.bossData()->maxHealth, 800.0f) << "行者's table again";
    EXPECT_EQ(run.bossData()->currentHealth, 800.0f) << "a fresh boss";
    EXPECT_FALSE(MenuShown(run));
}

TEST(MenuLiveRoadTest, TheBallSetChosenInTheMenuIsTheOnlyKindTheNextBattleSpawns) {
    LiveBattle run("xingzhe", 1, false, "ball-set", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab1", "SettingPanel");
    MousePress(run, "set4", "BallSetTab");  // 全戳棍
    MousePress(run, "close", "SettingPanel");
    run.StepSeconds(0.8);

    MouseIntoBattle(run, 0);
    auto& store = platform::SettingsStore::Instance();
    EXPECT_EQ(store.GetString("current_chosen_skill_prefab"), "全戳棍") << "stored by the tab";
    platform::Object* row = FindShown(run, "SkillQueueTouch");  // the first-run layout's row
    auto* queue = row != nullptr ? row->GetComponent<Spawner>() : nullptr;
    ASSERT_NE(queue, nullptr);
    // Twenty seconds of the row filling and the spent balls making room (the bot is off; the row
    // keeps what it spawns): technique balls are jabs only; the spell balls come as ever.
    int jabs = 0;
    const double end = run.now() + 20.0;
    while (run.now() < end) {
        for (const auto& ball : queue->spawnedChildren) {
            if (!ball) continue;
            const std::string& kind = ball->tag;
            EXPECT_TRUE(kind != "slash" && kind != "stand") << kind;
            if (kind == "jab") ++jabs;
        }
        run.StepSeconds(1.0);
    }
    EXPECT_GT(jabs, 0);
}

TEST(MenuLiveRoadTest, TheMenuThemePlaysInTheMenuAndTheBattleThemeReplacesIt) {
    LiveBattle run("xingzhe", 1, false, "music", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    run.StepSeconds(0.5);
    const platform::AudioSource* music = MusicLine(run);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip.name(), "menu_theme");
    EXPECT_TRUE(music->isPlaying());

    MouseIntoBattle(run, 0);
    music = MusicLine(run);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip.name(), "battle_theme_guangzhi");
    EXPECT_TRUE(music->isPlaying());
}

TEST(MenuLiveRoadTest, PointingAtADifficultyShowsItsBestTimeOnItsButtonAlone) {
    LiveBattle run("xingzhe", 1, false, "record-buttons",
                   live::StartInMenu([](app::Options&, const live::fs::path& dataDir) {
                       platform::SettingsStore store;
                       store.Open(dataDir);
                       store.SetFloat("广智-行者", 75.5f);
                       store.Save();
                       store.Close();
                   }));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    MousePress(run, "start", "TitleMenu");
    run.StepSeconds(0.6);
    MousePress(run, "boss3", "RepeatBattle");
    run.StepSeconds(0.6);
    const auto timeOn = [&](int difficulty) -> const platform::Text* {
        platform::Object* line = FindShown(run, "record", "difficulty" + std::to_string(difficulty));
        return line != nullptr ? line->GetComponent<platform::Text>() : nullptr;
    };
    // The focus points at the difficulties as the keyboard moves it (the panel opens on 行者).
    const struct {
        const char* key;  // nullptr: as the panel opened
        int pointed;
        const char* time;
    } cases[] = {
        {nullptr, 0, "01:15:500"}, {"<Keyboard>/downArrow", 1, ""}, {"<Keyboard>/upArrow", 0, "01:15:500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointed);
        if (c.key != nullptr) run.Tap(c.key);
        run.Step(3);  // the line reads the pointed difficulty two frames after it shows
        // The best-time block beside the buttons: the record's heading with a record, the
        // invitation to try without one, never both.
        const bool recorded = *c.time != '\0';
        EXPECT_EQ(FindShown(run, "bestRecord", "ChooseDifficulty") != nullptr, recorded);
        EXPECT_EQ(FindShown(run, "haveATry", "ChooseDifficulty") != nullptr, !recorded);
        for (int d = 0; d < 3; ++d) {
            const platform::Text* time = timeOn(d);
            EXPECT_EQ(time != nullptr, d == c.pointed) << d;
            if (d == c.pointed && time != nullptr) {
                EXPECT_EQ(time->text, c.time);
            }
        }
    }
}

// The pointer moved from one difficulty straight onto the next points at each in turn: the one
// under it is the one the menu's record follows.
TEST(MenuLiveRoadTest, ThePointerPointsAtEachDifficultyItPassesOver) {
    LiveBattle run("xingzhe", 1, false, "point-difficulties", live::StartInMenu());
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return MenuShown(run); }, 3.0));
    MousePress(run, "start", "TitleMenu");
    run.StepSeconds(0.6);
    MousePress(run, "boss3", "RepeatBattle");
    run.StepSeconds(0.6);
    const auto& record = platform::Assets::Get<CombatRecord>("CombatRecord");
    for (const auto& [index, name] : {std::pair{2, "齐天"}, std::pair{1, "入圣"}, std::pair{0, "行者"}}) {
        SCOPED_TRACE(name);
        platform::Object* button = FindShown(run, "difficulty" + std::to_string(index), "ChooseDifficulty");
        ASSERT_NE(button, nullptr);
        live::MouseOver(run, *button);
        EXPECT_EQ(record.currentPointDifficulty, name);
    }
}

}  // namespace
