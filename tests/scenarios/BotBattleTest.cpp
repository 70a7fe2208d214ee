// Whole battles, played by the bot headless under fixed seeds, as a reviewer would run them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The defaults describe a failed run: -1 is not a clean exit, and a null summary is not an object.
struct BattleRun {
    int exitCode = -1;
    nlohmann::json summary;
};

// Plays one battle in a child process and waits for it to finish. The folder name holds the
// process id, boss, difficulty and seed, so no two battles of a run share files, and it is emptied
// first so that a summary or best time from an earlier run can't be read.
BattleRun Battle(const std::string& boss, const std::string& difficulty, int seed) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-bot-" + std::to_string(::getpid()) + "-" + boss + "-" +
                                          difficulty + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path summary = dir / "summary.json";
    const std::string command = std::string(QITIAN_EXE) + " --headless --battle " + boss + " --difficulty " +
                                difficulty + " --autoplay --seed " + std::to_string(seed) +
                                " --max-seconds 600 --summary " + summary.string() + " --data-dir " +
                                (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    BattleRun run;
    const int status = std::system(command.c_str());
    // std::system answers a wait status, not the exit code, and WEXITSTATUS means something only
    // after a normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(summary);
    // With exceptions off, broken JSON gives a discarded value, which the caller's is_object()
    // check rejects.
    if (in) run.summary = nlohmann::json::parse(in, nullptr, false);
    return run;
}

// Each boss with its health at the three levels (its difficulty table).
struct BossCase {
    const char* boss;
    double health[3];
};
constexpr BossCase kBosses[] = {{"guangzhi", {800.0, 1200.0, 1600.0}},
                                {"tiger", {1000.0, 1600.0, 2200.0}},
                                {"dasheng", {1400.0, 2000.0, 2600.0}}};

TEST(BotBattleTest, EveryDifficultyEndsInVictoryOrDefeatWithConsistentFigures) {
    for (const BossCase& boss : kBosses) {
        // The order must match the health columns: level 1 of "tiger" is rusheng with 1600.
        const char* difficulties[] = {"xingzhe", "rusheng", "qitian"};
        for (int level = 0; level < 3; ++level) {
            const char* difficulty = difficulties[level];
            SCOPED_TRACE(std::string(boss.boss) + " " + difficulty);
            const BattleRun run = Battle(boss.boss, difficulty, 1);
            // A failed ASSERT leaves the whole test, so the battles after it are not played.
            ASSERT_EQ(run.exitCode, 0);
            const auto& s = run.summary;
            ASSERT_TRUE(s.is_object()) << "no summary was written";
            EXPECT_EQ(s["boss"], boss.boss);
            EXPECT_EQ(s["difficulty"], difficulty);
            EXPECT_EQ(s["seed"], 1);
            const std::string outcome = s["outcome"];
            ASSERT_TRUE(outcome == "victory" || outcome == "defeat") << outcome;
            const double time = s["battleTime"];
            EXPECT_GT(time, 0.0);
            // The same 600 is given to the game as --max-seconds.
            EXPECT_LT(time, 600.0);

            const double bossMax = s["bossHealth"]["max"], bossFinal = s["bossHealth"]["final"];
            const double playerMax = s["playerHealth"]["max"], playerFinal = s["playerHealth"]["final"];
            EXPECT_EQ(bossMax, boss.health[level]);
            // Holds both ways: a victory needs the boss at exactly zero, and a defeat needs it
            // above zero.
            EXPECT_EQ(outcome == "victory", bossFinal == 0.0);
            if (outcome == "defeat") {
                EXPECT_EQ(playerFinal, 0.0);
            }

            // The loss is rounded down before comparing: from 800 to 299.5 the boss loses 500.5,
            // and a harm of 500 is enough.
            const auto& stats = s["stats"];
            // Health the boss lost was all counted as harm (the lethal blow as the health it took); the
            // blows that hurt the fighter were counted as injury.
            EXPECT_GE(static_cast<double>(stats["cumulativeHarm"]), std::floor(bossMax - bossFinal));
            // A fighter who ends at full health proves nothing about injury, so it goes unchecked.
            if (playerFinal < playerMax) {
                EXPECT_GT(stats["cumulativeInjury"], 0);
            }
            EXPECT_GT(stats["ballCount"], 0) << "the bot spends balls";
            // This relies on Battle starting from an empty data folder, with no earlier time to
            // beat; a defeat must report no record.
            EXPECT_EQ(s["newRecord"], outcome == "victory") << "a first win is always a new best time";
        }
    }
}

}  // namespace
