// A game that was killed after setting a damaged settings file aside leaves only the backup behind.
// The next start must play on from it: a whole bot battle later, every best time is still there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(BestTimesAfterACrashTest, ABattleStartedWithOnlyTheBackupKeepsEveryBestTime) {
    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-crash-" + std::to_string(::getpid()));
    const fs::path data = dir / "data";
    fs::remove_all(dir);
    fs::create_directories(data);
    // A GuangZhi record at 行者 that the bot cannot beat, and one at another difficulty.
    std::ofstream(data / "settings.json.bak")
        << R"({"MasterVolume": 0.3, "current_chosen_skill_prefab": "全劈棍", "广智-行者": 1.5, "广智-齐天": 95.25})"
        << "\n";
    const fs::path summary = dir / "summary.json";
    const fs::path log = dir / "log.txt";
    const std::string command = std::string(QITIAN_EXE) +
                                " --headless --battle guangzhi --difficulty xingzhe --autoplay --seed 1"
                                " --max-seconds 600 --data-dir " +
                                data.string() + " --summary " + summary.string() + " > " + log.string() +
                                " 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(log);

    const std::string logText = ReadFile(log);
    EXPECT_NE(logText.find("is missing; continuing from the backup"), std::string::npos) << logText;
    const nlohmann::json s = nlohmann::json::parse(ReadFile(summary), nullptr, false);
    ASSERT_TRUE(s.is_object()) << "no summary was written";
    const std::string outcome = s["outcome"];
    EXPECT_TRUE(outcome == "victory" || outcome == "defeat") << outcome;
    EXPECT_EQ(s["newRecord"], false) << "1.5 seconds cannot be beaten";

    // The game saved on its way: the main file is back, and both files hold the records.
    for (const fs::path& file : {data / "settings.json", data / "settings.json.bak"}) {
        SCOPED_TRACE(file.string());
        const nlohmann::json saved = nlohmann::json::parse(ReadFile(file), nullptr, false);
        ASSERT_TRUE(saved.is_object()) << ReadFile(file);
        EXPECT_EQ(saved.value("广智-行者", 0.0), 1.5);
        EXPECT_EQ(saved.value("广智-齐天", 0.0), 95.25);
        EXPECT_EQ(saved.value("current_chosen_skill_prefab", ""), "全劈棍");
    }
    fs::remove_all(dir);
}

}  // namespace
