// A four-ball slash in GuangZhi's battle, played through the keyboard by an input script: the
// fighter walks up to the monk and spends four slash balls with one slot key. The chosen ball set
// (slashes only, from the settings store) and the seed fix the row: after the second batch its
// first six slots are slashes, so slot 1 spends a group of four.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ScriptedBattle {
    int exitCode = -1;
    nlohmann::json summary;
    std::string log;
};

ScriptedBattle PlayScript(const std::string& script, double seconds) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-fourball-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // The slash-only set, as the ball-set screen stores it.
    std::ofstream(dir / "data" / "settings.json") << R"({"current_chosen_skill_prefab": "全劈棍"})"
                                                  << "\n";
    std::ofstream(dir / "input.txt") << script;
    const fs::path summary = dir / "summary.json", log = dir / "log.txt";
    const std::string command =
        std::string(QITIAN_EXE) +
        " --headless --verbose --battle guangzhi --difficulty xingzhe --seed 1 --max-seconds " +
        std::to_string(seconds) + " --input-script " + (dir / "input.txt").string() + " --summary " +
        summary.string() + " --data-dir " + (dir / "data").string() + " > " + log.string() + " 2>&1";
    ScriptedBattle run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (std::ifstream in(summary); in) run.summary = nlohmann::json::parse(in, nullptr, false);
    if (std::ifstream in(log); in) run.log.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

TEST(FourBallPressTest, AFourBallSlashLandsFiveTimesTheSlashAndHurtsTheMonkHeavily) {
    // The countdown ends at about 4.3 s; the second batch fills the row at about 6.8 s; walking
    // right from 4.5 s brings the fighter into reach by 7.5 s, before the monk's next blow.
    const ScriptedBattle run = PlayScript(
        "4.50 <Keyboard>/d down\n"
        "7.50 <Keyboard>/d up\n"
        "7.60 <Keyboard>/1 down\n"
        "7.70 <Keyboard>/1 up\n",
        9.0);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.summary.is_object()) << run.log;
    const auto& stats = run.summary["stats"];
    // One press spent one group of four slash balls: the four-ball technique.
    EXPECT_EQ(stats["ballCount"], 4);
    EXPECT_EQ(stats["fourBallHeavyATKCount"], 4);

    // Each blow that landed took five times the slash area's 18, more than the 54 of a three-ball
    // slash and above the 30 of a heavy hurt.
    const double lost = static_cast<double>(run.summary["bossHealth"]["max"]) -
                        static_cast<double>(run.summary["bossHealth"]["final"]);
    EXPECT_GE(lost, 90.0);
    EXPECT_EQ(static_cast<int>(lost) % 90, 0) << lost;
    // The monk reeled from it: the blow was his only hurt, and a blow of 30 or more hurts heavily.
    const auto blow = run.log.find("扣除血量");
    ASSERT_NE(blow, std::string::npos) << run.log;
    EXPECT_NE(run.log.find("Boss进入hurtState", blow), std::string::npos) << run.log;
    EXPECT_EQ(run.summary["playerHealth"]["final"], run.summary["playerHealth"]["max"])
        << "the monk struck first; the press is no longer the only blow of the run";
}

}  // namespace
