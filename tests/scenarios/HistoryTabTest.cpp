// The 记录 tab through the real menu with the mouse: the last battles listed newest first, the chart
// of the chosen boss's times with its best marked, and 回放 on a battle whose replay is kept, which
// plays it to its end in a run of its own and comes back to the menu, heard as before; 清除记录
// then empties the page.
#include <gtest/gtest.h>

#include <string>

#include "LiveMenu.h"
#include "content/menu/HistoryPage.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "shell/BattleHistory.h"
#include "shell/ReplayShelf.h"
#include "support/RunCommand.h"

namespace {

using live::FindShown;
using live::LiveBattle;
using live::MousePress;

HistoryEntry Fought(double time, const char* outcome, std::string replay = {}) {
    HistoryEntry e;
    e.date = "2026-12-25T18:04:05Z";
    e.boss = "广智";
    e.difficulty = "入圣";
    e.outcome = outcome;
    e.time = time;
    e.replay = std::move(replay);
    return e;
}

// A short battle of the game itself leaves its replay in the data folder; the history names it
// on its newest line, under three older attempts.
void KeptBattle(app::Options& o, const live::fs::path& dir) {
    o.gameExecutable = QITIAN_EXE;
    const auto run =
        platform::testing::RunCommand(std::string(QITIAN_EXE) +
                                          " --headless --battle guangzhi --seed 2 --max-seconds 6 "
                                          "--data-dir " +
                                          platform::testing::ShellQuote(dir.string()),
                                      dir / "kept.log");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::string name;
    for (const auto& file : live::fs::directory_iterator(ReplaysFolder(dir)))
        name = file.path().filename().string();
    ASSERT_TRUE(IsReplayName(name)) << name;
    ASSERT_TRUE(AppendHistory(dir, Fought(120.0, "victory")));
    ASSERT_TRUE(AppendHistory(dir, Fought(60.0, "defeat")));
    ASSERT_TRUE(AppendHistory(dir, Fought(95.25, "victory")));
    ASSERT_TRUE(AppendHistory(dir, Fought(101.0, "victory", name)));
}

TEST(HistoryTabTest, TheRecordsTabListsTheBattlesChartsTheirTimesAndWatchesAKeptReplay) {
    LiveBattle run("xingzhe", 1, false, "history-tab", live::StartInMenu(KeptBattle));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "start", "TitleMenu") != nullptr; }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab4", "SettingPanel");
    run.StepSeconds(0.2);

    platform::Object* list = FindShown(run, "historyList", "SettingPanel");
    ASSERT_NE(list, nullptr) << "the 记录 tab shows no list";
    auto* newest = list->FindChild("row0")->GetComponent<platform::Text>();
    EXPECT_NE(newest->text.find("01:41:000"), std::string::npos) << newest->text;
    EXPECT_NE(list->FindChild("row3")->GetComponent<platform::Text>()->text.find("02:00:000"),
              std::string::npos);
    EXPECT_EQ(list->FindChild("row4")->GetComponent<platform::Text>()->text, "");
    // Only the battle whose replay is kept offers 回放.
    EXPECT_NE(FindShown(run, "watch0", "historyList"), nullptr);
    EXPECT_EQ(FindShown(run, "watch1", "historyList"), nullptr);

    // The chart opens on the newest battle's boss and difficulty: four points, the best ringed.
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(FindShown(run, "dot" + std::to_string(i), "chart"), nullptr) << i;
    EXPECT_EQ(FindShown(run, "dot4", "chart"), nullptr);
    EXPECT_NE(FindShown(run, "line2", "chart"), nullptr);  // three lines join four points
    EXPECT_EQ(FindShown(run, "line3", "chart"), nullptr);
    EXPECT_NE(FindShown(run, "bestRing", "chart"), nullptr);
    auto* best = FindShown(run, "best", "historyChart")->GetComponent<platform::Text>();
    EXPECT_NE(best->text.find("01:35:250"), std::string::npos) << best->text;
    // Another difficulty has no attempts: no points, no ring.
    MousePress(run, "difficulty", "historyChart");
    EXPECT_EQ(FindShown(run, "dot0", "chart"), nullptr);
    EXPECT_EQ(FindShown(run, "bestRing", "chart"), nullptr);

    platform::AudioMixer& mixer = run.world().GetSystem<platform::AudioSystem>()->mixer();
    float before = 0.0f, after = 1.0f;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", before));
    platform::LogCapture log;
    MousePress(run, "watch0", "historyList");
    EXPECT_TRUE(log.Contains("回放结束，回到菜单")) << "the replay did not play to its end";
    // Back where the player was, the menu running on and heard as before.
    run.Step(5);
    EXPECT_NE(FindShown(run, "historyList", "SettingPanel"), nullptr);
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", after));
    EXPECT_EQ(after, before);

    // 清除记录 takes the history and its replays with the best times.
    MousePress(run, "clearRecords", "SettingPanel");
    MousePress(run, "yes", "confirmation");
    run.Step(3);
    EXPECT_EQ(list->FindChild("row0")->GetComponent<platform::Text>()->text, "尚无战斗记录");
    EXPECT_FALSE(live::fs::exists(HistoryFile(run.dataDir)));
    EXPECT_TRUE(live::fs::is_empty(ReplaysFolder(run.dataDir)));
}

// The same page by keyboard alone: from the 记录 tab the arrows reach 回放 and Enter watches it.
TEST(HistoryTabTest, TheArrowsReachAKeptReplayAndEnterWatchesIt) {
    LiveBattle run("xingzhe", 1, false, "history-keys", live::StartInMenu(KeptBattle));
    ASSERT_TRUE(run.started);
    ASSERT_TRUE(run.StepUntil([&] { return FindShown(run, "start", "TitleMenu") != nullptr; }, 3.0));
    MousePress(run, "settings", "TitleMenu");
    run.StepSeconds(0.5);
    MousePress(run, "tab4", "SettingPanel");
    run.StepSeconds(0.2);
    auto* input = run.world().GetSystem<platform::InputSystem>();
    const auto tap = [&](const char* key) {
        input->Press(key);
        run.Step(3);
        input->Release(key);
        run.Step(3);
    };
    const auto selected = [] {
        const platform::EventSystem* events = platform::EventSystem::current();
        const platform::Object* o = events != nullptr ? events->currentSelectedGameObject() : nullptr;
        return o != nullptr ? o->name : std::string();
    };
    // Down from the tab row onto the chart's choices, then left across them to the list's 回放.
    bool reached = false;
    for (int i = 0; i < 6 && !reached; ++i) {
        tap(i < 1 ? "<Keyboard>/downArrow" : "<Keyboard>/leftArrow");
        reached = selected() == "watch0";
    }
    ASSERT_TRUE(reached) << "the arrows never reached 回放; the focus is on " << selected();
    platform::LogCapture log;
    tap("<Keyboard>/enter");
    EXPECT_TRUE(log.Contains("回放结束，回到菜单")) << "the replay did not play to its end";
}

}  // namespace
