// 连战 as a player meets it: the bot plays whole runs headless from the command line (the summary
// and the settings file tell what happened), and a person starts one through the real menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int exitCode = -1;
    nlohmann::json summary;
    nlohmann::json settings;
    std::string log;
};

fs::path Folder(const std::string& name) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-gauntlet-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    return dir;
}

Outcome Play(const fs::path& dir, const std::string& arguments) {
    const std::string command = std::string(QITIAN_EXE) + " --headless --verbose " + arguments +
                                " --data-dir " + (dir / "data").string() + " > " +
                                (dir / "log.txt").string() + " 2>&1";
    Outcome run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::ifstream in(dir / "summary.json"); in) run.summary = nlohmann::json::parse(in, nullptr, false);
    if (std::ifstream in(dir / "data" / "settings.json"); in)
        run.settings = nlohmann::json::parse(in, nullptr, false);
    std::ifstream log(dir / "log.txt");
    run.log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    return run;
}

Outcome BotRun(const fs::path& dir, const std::string& difficulty, int seed) {
    return Play(dir, "--battle gauntlet --difficulty " + difficulty + " --autoplay --seed " +
                         std::to_string(seed) + " --max-seconds 900 --summary " +
                         (dir / "summary.json").string());
}

// What every run's summary must hold, won or lost: the fights in the run's order, each one won but
// perhaps the last, the splits adding up to the run's time, the fighter carrying its health and
// gaining a drink per win.
void ExpectAConsistentRun(const nlohmann::json& s, const std::vector<std::string>& order) {
    ASSERT_TRUE(s.is_object()) << "no summary was written";
    EXPECT_EQ(s["boss"], "gauntlet");
    const auto& run = s["gauntlet"];
    ASSERT_TRUE(run.is_object());
    EXPECT_EQ(run["order"], nlohmann::json(order));
    const auto& fights = run["fights"];
    ASSERT_TRUE(fights.is_array());
    ASSERT_GE(fights.size(), 1u);
    ASSERT_LE(fights.size(), 3u);
    EXPECT_EQ(run["reached"], fights.size());
    double sum = 0.0;
    for (std::size_t i = 0; i < fights.size(); ++i) {
        SCOPED_TRACE("fight " + std::to_string(i + 1));
        const auto& f = fights[i];
        EXPECT_EQ(f["boss"], order[i]);
        const bool last = i + 1 == fights.size();
        if (!last) {
            EXPECT_EQ(f["outcome"], "victory") << "only the last fight of a run can be lost";
        }
        const double split = f["split"];
        EXPECT_GT(split, 1.0);
        sum += split;
        if (i == 0) {
            EXPECT_EQ(f["health"]["start"], s["playerHealth"]["max"]) << "the first fight starts fresh";
            EXPECT_EQ(f["drinks"]["start"], 5);
        } else {
            const auto& before = fights[i - 1];
            EXPECT_EQ(f["health"]["start"], before["health"]["end"]) << "health carries into the next fight";
            EXPECT_EQ(f["drinks"]["start"], std::min(5, before["drinks"]["end"].get<int>() + 1))
                << "a win adds one drink to the gourd, up to a full one";
        }
    }
    const double runTime = run["runTime"];
    EXPECT_NEAR(sum, runTime, 1e-3) << "the splits add up to the run's time";
    EXPECT_DOUBLE_EQ(static_cast<double>(s["battleTime"]), runTime);
    const bool won = fights.size() == 3 && fights[2]["outcome"] == "victory";
    EXPECT_EQ(s["outcome"], won ? "victory" : "defeat");
    const std::string difficulty = s["difficulty"];
    const std::string level = difficulty == "xingzhe" ? "行者" : difficulty == "rusheng" ? "入圣" : "齐天";
    EXPECT_EQ(s["bestTimeKey"], "连战-" + level);
}

TEST(GauntletScenarioTest, ABotRunInTheOrderSetWinsAllThreeAndItsTimeIsTheBestUntilBeatenStrictly) {
    const fs::path dir = Folder("won");
    // The order the player set: GuangZhi, the Tiger Vanguard, DaSheng.
    std::ofstream(dir / "data" / "settings.json") << R"({"gauntlet_order": "321"})";
    const std::vector<std::string> order{"guangzhi", "tiger", "dasheng"};

    const Outcome first = BotRun(dir, "xingzhe", 2);
    ASSERT_EQ(first.exitCode, 0) << first.log;
    ExpectAConsistentRun(first.summary, order);
    const auto& run = first.summary["gauntlet"];
    ASSERT_EQ(run["fights"].size(), 3u) << first.log;
    EXPECT_EQ(first.summary["outcome"], "victory");
    EXPECT_EQ(first.summary["newRecord"], true);
    // A win with drinks spent shows the gourd refilled by one at the next fight's start.
    bool refilled = false;
    for (std::size_t i = 1; i < 3; ++i)
        refilled |=
            run["fights"][i]["drinks"]["start"] == run["fights"][i - 1]["drinks"]["end"].get<int>() + 1;
    EXPECT_TRUE(refilled) << "this seed drinks before a win; the next fight must show the drink back";
    // The best run under its own key, the run's time; no boss's best time from the run's fights.
    const float runTime = run["runTime"];
    ASSERT_TRUE(first.settings.contains("连战-行者")) << first.settings.dump();
    EXPECT_EQ(static_cast<float>(first.settings["连战-行者"].get<double>()), runTime);
    for (const char* boss : {"广智-行者", "虎先锋-行者", "大圣残躯-行者"})
        EXPECT_FALSE(first.settings.contains(boss)) << boss;
    EXPECT_NE(first.log.find("连战 over: victory at 行者, fight 3 of 3"), std::string::npos);

    // The same seed plays the same run again: an equal time is no new best and leaves the stored one.
    const Outcome again = BotRun(dir, "xingzhe", 2);
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(static_cast<float>(again.summary["gauntlet"]["runTime"].get<double>()), runTime);
    EXPECT_EQ(again.summary["newRecord"], false);
    EXPECT_EQ(static_cast<float>(again.settings["连战-行者"].get<double>()), runTime);

    // A stored best just above it is beaten, one just below it stands.
    for (const auto& [stored, beaten] : {std::pair{runTime + 0.5f, true}, std::pair{runTime - 0.5f, false}}) {
        SCOPED_TRACE(stored);
        nlohmann::json settings = again.settings;
        settings["连战-行者"] = stored;
        std::ofstream(dir / "data" / "settings.json") << settings.dump();
        const Outcome third = BotRun(dir, "xingzhe", 2);
        ASSERT_EQ(third.exitCode, 0);
        EXPECT_EQ(third.summary["newRecord"], beaten);
        EXPECT_EQ(static_cast<float>(third.settings["连战-行者"].get<double>()), beaten ? runTime : stored);
    }
}

TEST(GauntletScenarioTest, ALostRunEndsAtTheFightWhereItWasLostAndStoresNoBest) {
    // At 齐天 the bot does not get through the usual order with these seeds.
    for (int seed : {1, 2}) {
        SCOPED_TRACE(seed);
        const fs::path dir = Folder("lost-" + std::to_string(seed));
        const Outcome run = BotRun(dir, "qitian", seed);
        ASSERT_EQ(run.exitCode, 0) << run.log;
        ExpectAConsistentRun(run.summary, {"dasheng", "tiger", "guangzhi"});
        const auto& fights = run.summary["gauntlet"]["fights"];
        ASSERT_FALSE(fights.empty());
        EXPECT_EQ(run.summary["outcome"], "defeat");
        EXPECT_EQ(fights.back()["outcome"], "defeat");
        EXPECT_EQ(fights.back()["health"]["end"], 0.0);
        EXPECT_EQ(run.summary["playerHealth"]["final"], 0.0);
        EXPECT_EQ(run.summary["newRecord"], false);
        EXPECT_FALSE(run.settings.is_object() && run.settings.contains("连战-齐天")) << run.settings.dump();
        const std::string reached =
            "连战 over: defeat at 齐天, fight " + std::to_string(fights.size()) + " of 3";
        EXPECT_NE(run.log.find(reached), std::string::npos) << run.log;
    }
}

TEST(GauntletScenarioTest, ThroughTheMenuTheOrderIsChosenAndAHoldStartsTheFirstFight) {
    const fs::path dir = Folder("menu");
    std::ostringstream s;
    const auto press = [&](double t, const char* control, double hold = 0.08) {
        s << t << ' ' << control << " down\n" << t + hold << ' ' << control << " up\n";
    };
    press(1.0, "<Keyboard>/enter");  // 开始
    for (int i = 0; i < 3; ++i)
        press(1.6 + 0.3 * i, "<Keyboard>/rightArrow");  // past the three bosses to 连战
    press(2.8, "<Keyboard>/enter");
    press(3.4, "<Keyboard>/upArrow");  // 行者 -> the order
    press(3.8, "<Keyboard>/enter");    // the next order: 大圣残躯, 广智, 虎先锋
    press(4.3, "<Keyboard>/downArrow");
    press(4.8, "<Keyboard>/enter", 1.4);  // held past 1.1 s
    std::ofstream(dir / "input.txt") << s.str();
    const Outcome run =
        Play(dir, "--scene menu --seed 1 --max-seconds 14 --input-script " + (dir / "input.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.log;
    const std::size_t begun = run.log.find("连战 begins at 行者: 大圣残躯 → 广智 → 虎先锋");
    ASSERT_NE(begun, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("连战 fight 1 of 3 begins: 大圣残躯", begun), std::string::npos)
        << "the countdown of the first fight ran out: " << run.log;
    ASSERT_TRUE(run.settings.is_object());
    EXPECT_EQ(run.settings.value("gauntlet_order", ""), "132") << "the order chosen is kept";
}

}  // namespace
