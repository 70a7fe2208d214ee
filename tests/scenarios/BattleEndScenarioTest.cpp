// Whole battles played by the bot headless: the battle ends once, however many blows land on the
// fallen boss, and what the summary reports is what was judged for the record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct BotRun {
    int seed = 0;
    int exitCode = -1;
    nlohmann::json summary;
    nlohmann::json settings;  // the data dir's settings.json after the run
    std::string log;
};

BotRun Battle(const std::string& difficulty, int seed) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-end-" + std::to_string(::getpid()) + "-" +
                                                           difficulty + "-" + std::to_string(seed));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command =
        std::string(QITIAN_EXE) + " --headless --verbose --battle guangzhi --difficulty " + difficulty +
        " --autoplay --seed " + std::to_string(seed) + " --max-seconds 600 --summary " +
        (dir / "summary.json").string() + " --data-dir " + (dir / "data").string() + " > " +
        (dir / "log.txt").string() + " 2>&1";
    BotRun run;
    run.seed = seed;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::ifstream in(dir / "summary.json"); in) run.summary = nlohmann::json::parse(in, nullptr, false);
    if (std::ifstream in(dir / "data" / "settings.json"); in)
        run.settings = nlohmann::json::parse(in, nullptr, false);
    std::ifstream in(dir / "log.txt");
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// Seeds 1 to `last` at 行者, four battles at a time.
std::vector<BotRun> Battles(int last) {
    std::vector<BotRun> runs;
    for (int first = 1; first <= last; first += 4) {
        std::vector<std::future<BotRun>> batch;
        for (int seed = first; seed < first + 4 && seed <= last; ++seed)
            batch.push_back(std::async(std::launch::async, Battle, "xingzhe", seed));
        for (auto& f : batch)
            runs.push_back(f.get());
    }
    return runs;
}

TEST(BattleEndScenarioTest, EachWinRunsItsVictoryOnceAndReportsTheTimeThatWasStored) {
    const std::vector<BotRun> runs = Battles(10);
    int victories = 0;
    for (const BotRun& run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_TRUE(run.summary.is_object());
        const std::string outcome = run.summary["outcome"];
        ASSERT_TRUE(outcome == "victory" || outcome == "defeat") << outcome;
        ASSERT_TRUE(run.settings.is_object());
        if (outcome == "victory") {
            ++victories;
            ASSERT_TRUE(run.settings.contains("广智-行者")) << run.settings.dump();
            // The stored best time is a float; the summary's time is the same float widened.
            const double stored = run.settings["广智-行者"];
            const double reported = run.summary["battleTime"];
            EXPECT_NEAR(reported, stored, 1e-3);
            EXPECT_EQ(Occurrences(run.log, "启动得胜字体"), 1);
            EXPECT_EQ(Occurrences(run.log, "新纪录"), 1);
        } else {
            EXPECT_FALSE(run.settings.contains("广智-行者")) << "a lost battle stores no time";
            EXPECT_EQ(Occurrences(run.log, "启动得胜字体"), 0);
        }
        // One judgement per battle, whichever fighter fell.
        EXPECT_EQ(Occurrences(run.log, "battle over:"), 1);
    }
    EXPECT_GE(victories, 3) << "too few wins to show anything";
}

TEST(BattleEndScenarioTest, TheLargestBlowIsCountedAndIsAtMostTheWholeHarm) {
    const std::vector<BotRun> runs = Battles(4);
    for (const BotRun& run : runs) {
        SCOPED_TRACE("seed " + std::to_string(run.seed));
        ASSERT_TRUE(run.summary.is_object());
        const auto& stats = run.summary["stats"];
        const int largest = stats["maximumDamagePerShot"];
        const int harm = stats["cumulativeHarm"];
        const double bossLost = static_cast<double>(run.summary["bossHealth"]["max"]) -
                                static_cast<double>(run.summary["bossHealth"]["final"]);
        if (bossLost > 0.0) {
            EXPECT_GT(largest, 0) << "the boss lost " << bossLost << " health";
        }
        // No blow takes more than the boss lost in all, nor more than all the harm of the battle.
        EXPECT_LE(largest, harm);
        EXPECT_LE(largest, std::ceil(bossLost));
    }
}

}  // namespace
