// Battles begun from the menu keep their replays as a --battle run does: a bot battle started by
// keys through the real menu (one battle, 再战 after it, a 连战) is in the history with a kept
// replay, and watching that replay headless, in the player's own data folder, ends with the
// outcome, time and counters the history holds, and leaves the folder as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/BattleHistory.h"
#include "shell/ReplayShelf.h"
#include "support/RunCommand.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using platform::testing::CommandRun;
using platform::testing::ReadWholeFile;
using platform::testing::RunCommand;
using platform::testing::ShellQuote;

fs::path FreshDir(const std::string& name) {
    return platform::testing::FreshTestDir("qitian-menureplay", name);
}

// Every file of a folder, by its path inside it, with its contents and when it was last written (a
// file written again with the same bytes was still written).
std::map<std::string, std::pair<std::string, fs::file_time_type>> Contents(const fs::path& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file())
            files[item.path().lexically_relative(folder).string()] = {ReadWholeFile(item.path()),
                                                                      item.last_write_time()};
    }
    return files;
}

CommandRun Qitian(const std::string& args, const fs::path& log) {
    return RunCommand(std::string(QITIAN_EXE) + " --verbose " + args, log);
}

std::string Press(double at, const char* control, double hold = 0.08) {
    std::ostringstream s;
    s << at << ' ' << control << " down\n" << at + hold << ' ' << control << " up\n";
    return s.str();
}

// 开始, the first boss (大圣残躯), 行者 held past its long press.
std::string FirstBossScript() {
    return Press(1.0, "<Keyboard>/enter") + Press(1.6, "<Keyboard>/enter") +
           Press(2.6, "<Keyboard>/enter", 1.4);
}

struct Road {
    const char* name;
    std::string script;
    int seed;
    double seconds;
    std::size_t battles;
    // The menu's pointer lays out on a drawn frame: a road taken by mouse is drawn (offscreen), in
    // the battle and in its watching alike.
    bool drawn = false;
};

std::string Point(double at, int x, int y) {
    std::ostringstream s;
    s << at << " <Mouse>/position/x " << x << '\n' << at << " <Mouse>/position/y " << y << '\n';
    return s.str();
}

// 再战 has the result panel's focus once the panel is up.
const Road kRoads[] = {
    {"one_battle", FirstBossScript(), 3, 90.0, 1},
    {"fought_again", FirstBossScript() + Press(75.0, "<Keyboard>/enter"), 3, 160.0, 2},
    {"gauntlet",
     Press(1.0, "<Keyboard>/enter") + Press(1.6, "<Keyboard>/rightArrow") +
         Press(1.9, "<Keyboard>/rightArrow") + Press(2.2, "<Keyboard>/rightArrow") +
         Press(2.8, "<Keyboard>/enter") + Press(3.4, "<Keyboard>/enter", 1.4),
     5, 400.0, 1},
    // 开始 by key, then the third boss's card clicked and 入圣 held down by mouse.
    {"by_mouse",
     Press(1.0, "<Keyboard>/enter") + Point(1.4, 770, 350) + Press(1.6, "<Mouse>/leftButton") +
         Point(2.4, 666, 300) + Press(2.6, "<Mouse>/leftButton", 2.6),
     2, 120.0, 1, true},
};

class MenuBattleReplayTest : public ::testing::TestWithParam<Road> {};

// Each entry of the history, watched from its kept replay in `data` itself: the same ending, and
// not a byte of the folder changed.
void ExpectEveryEntryWatchesTheSame(const fs::path& dir, const fs::path& data, std::size_t battles,
                                    const std::string& args = "") {
    const std::vector<HistoryEntry> history = ReadHistory(data);
    ASSERT_EQ(history.size(), battles);
    const auto before = Contents(data);
    for (std::size_t i = 0; i < history.size(); ++i) {
        const HistoryEntry& entry = history[i];
        SCOPED_TRACE(entry.boss + " #" + std::to_string(i));
        const auto kept = KeptReplay(data, entry.replay);
        ASSERT_TRUE(kept.has_value()) << "the history names no kept replay: '" << entry.replay << "'";
        const fs::path summary = dir / ("watched-" + std::to_string(i) + ".json");
        const CommandRun watched =
            Qitian("--headless --replay " + ShellQuote(kept->string()) + " --summary " +
                       ShellQuote(summary.string()) + " --data-dir " + ShellQuote(data.string()) + args,
                   dir / ("watched-" + std::to_string(i) + ".log"));
        ASSERT_EQ(watched.exitCode, 0) << watched.output;
        std::ifstream in(summary);
        const nlohmann::json again = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(again.is_object());
        EXPECT_EQ(again["outcome"], entry.outcome);
        EXPECT_DOUBLE_EQ(again["battleTime"].get<double>(), entry.time);
        const nlohmann::json& stats = again["stats"];
        EXPECT_EQ(stats["ballCount"], entry.counts.ballCount);
        EXPECT_EQ(stats["cumulativeHarm"], entry.counts.cumulativeHarm);
        EXPECT_EQ(stats["maximumDamagePerShot"], entry.counts.maximumDamagePerShot);
        EXPECT_EQ(stats["cumulativeInjury"], entry.counts.cumulativeInjury);
        EXPECT_EQ(stats["medicineCount"], entry.counts.medicineCount);
        EXPECT_EQ(stats["drinkCount"], entry.counts.drinkCount);
        EXPECT_EQ(stats["perfectDodgeCount"], entry.counts.perfectDodgeCount);
        EXPECT_EQ(stats["parryCount"], entry.counts.parryCount);
        EXPECT_EQ(stats["fourBallHeavyATKCount"], entry.counts.fourBallHeavyATKCount);
        EXPECT_EQ(Contents(data), before) << "watching changed the data folder";
    }
}

TEST_P(MenuBattleReplayTest, EachBattleOfTheRunWatchesToTheEndingTheHistoryHolds) {
    const Road& road = GetParam();
    const fs::path dir = FreshDir(road.name);
    const fs::path data = dir / "data";
    std::ofstream(dir / "input.txt") << road.script;
    const std::string drawn = road.drawn ? " --screenshot " + ShellQuote((dir / "last.png").string()) : "";
    const CommandRun fought = Qitian(
        "--headless --scene menu --autoplay --seed " + std::to_string(road.seed) + " --max-seconds " +
            std::to_string(road.seconds) + " --input-script " + ShellQuote((dir / "input.txt").string()) +
            " --data-dir " + ShellQuote(data.string()) + drawn,
        dir / "fought.log");
    ASSERT_EQ(fought.exitCode, 0) << fought.output;
    ExpectEveryEntryWatchesTheSame(dir, data, road.battles, drawn);
    // The run's working recording is gone with the run; only the kept replays stay.
    for (const auto& item : fs::directory_iterator(data))
        EXPECT_FALSE(item.path().filename().string().starts_with(".")) << item.path();
    for (const auto& item : fs::directory_iterator(ReplaysFolder(data)))
        EXPECT_TRUE(IsReplayName(item.path().filename().string())) << item.path();
}

INSTANTIATE_TEST_SUITE_P(Roads, MenuBattleReplayTest, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// The shelf holds the newest twenty with a menu battle's replay among them, and a best time's
// replay while it is the best: the menu battle's replay is pruned with the others.
TEST(MenuBattleReplayShelfTest, AMenuBattlesReplayJoinsTheShelfAndTheOldestGo) {
    const fs::path dir = FreshDir("shelf");
    const fs::path data = dir / "data";
    fs::create_directories(ReplaysFolder(data));
    std::vector<std::string> old;
    for (int i = 0; i < 21; ++i) {
        old.push_back("20200101-0000" + std::string(i < 10 ? "0" : "") + std::to_string(i) +
                      "-000-dasheng-xingzhe.qrp");
        std::ofstream(ReplaysFolder(data) / old.back()) << "qitian-replay 1\nend 0\n";
    }
    // The oldest of them is the replay of the best time there is.
    std::ofstream(HistoryFile(data))
        << nlohmann::json{{"date", "2020-01-01T00:00:00Z"}, {"boss", "大圣残躯"}, {"difficulty", "行者"},
                          {"outcome", "victory"},           {"time", 1.5},        {"replay", old[0]}}
               .dump()
        << "\n";
    std::ofstream(dir / "input.txt") << FirstBossScript();
    const CommandRun fought =
        Qitian("--headless --scene menu --autoplay --seed 3 --max-seconds 90 --input-script " +
                   ShellQuote((dir / "input.txt").string()) + " --data-dir " + ShellQuote(data.string()),
               dir / "fought.log");
    ASSERT_EQ(fought.exitCode, 0) << fought.output;
    const std::vector<HistoryEntry> history = ReadHistory(data);
    ASSERT_EQ(history.size(), 2u);
    ASSERT_TRUE(KeptReplay(data, history[1].replay).has_value()) << history[1].replay;
    std::vector<std::string> shelf;
    for (const auto& item : fs::directory_iterator(ReplaysFolder(data)))
        shelf.push_back(item.path().filename().string());
    EXPECT_EQ(shelf.size(), kKeptReplays + 1);
    EXPECT_TRUE(fs::exists(ReplaysFolder(data) / old[0])) << "the best time's replay stays";
    EXPECT_FALSE(fs::exists(ReplaysFolder(data) / old[1])) << "the oldest of the rest goes";
    EXPECT_TRUE(fs::exists(ReplaysFolder(data) / old[2]));
}

// The keys a player bound are the ones recorded: a replay watched after the player bound the
// attack elsewhere still plays the battle the old binding fought, from the menu and with --battle.
struct Start {
    const char* name;
    std::string args;
    bool throughTheMenu;
};

class RebindingReplayTest : public ::testing::TestWithParam<Start> {};

TEST_P(RebindingReplayTest, AReplayPlaysWithTheBindingsItWasRecordedWith) {
    const Start& start = GetParam();
    const fs::path dir = FreshDir(std::string("rebound-") + start.name);
    const fs::path data = dir / "data";
    fs::create_directories(data);
    const auto bindings = [&](const char* attack, const char* evade) {
        nlohmann::json settings = {{"BindingOverrides", std::string("NormalAttack@Keyboard=<Keyboard>/") +
                                                            attack + ";Evade@Keyboard=<Keyboard>/" + evade}};
        std::ofstream(data / "settings.json") << settings.dump();
    };
    bindings("u", "o");
    std::string args = start.args;
    if (start.throughTheMenu) {
        std::ofstream(dir / "input.txt") << FirstBossScript();
        args += " --input-script " + ShellQuote((dir / "input.txt").string());
    }
    const CommandRun fought = Qitian("--headless --autoplay --seed 3 --max-seconds 90 " + args +
                                         " --data-dir " + ShellQuote(data.string()),
                                     dir / "fought.log");
    ASSERT_EQ(fought.exitCode, 0) << fought.output;
    // Afterwards the attack and the evade move to keys the bot never pressed.
    bindings("i", "p");
    ExpectEveryEntryWatchesTheSame(dir, data, 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, RebindingReplayTest,
                         ::testing::Values(Start{"menu", "--scene menu", true},
                                           Start{"battle", "--battle dasheng --difficulty xingzhe", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
