// The courtyard (--scene main), headless: the bot spars with the adept until a bout ends and the
// next begins in the scene loaded afresh; and the pause panel's 返回菜单 leads to the menu.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string RunCourtyard(const std::string& name, const std::string& arguments,
                         const std::string& script = "") {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-main-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string command = std::string(QITIAN_EXE) + " --headless --verbose --scene main --seed 1 " +
                          arguments + " --data-dir " + (dir / "data").string();
    if (!script.empty()) {
        std::ofstream(dir / "input.txt") << script;
        command += " --input-script " + (dir / "input.txt").string();
    }
    command += " > " + (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream log(dir / "log.txt");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

TEST(MainSceneTest, ABoutWithTheBotEndsAndTheNextBegins) {
    const std::string log = RunCourtyard("bot", "--autoplay --max-seconds 240");
    const std::size_t first = log.find("切磋第1回合开始");
    ASSERT_NE(first, std::string::npos) << log;
    const std::size_t ended = log.find("切磋第1回合结束: ", first);
    ASSERT_NE(ended, std::string::npos) << "the first bout never ended";
    const std::size_t second = log.find("切磋第2回合开始", ended);
    ASSERT_NE(second, std::string::npos) << "no second bout after the first";
    // The second bout is fought in a fresh courtyard: both fighters stand again, one blow lands.
    EXPECT_NE(log.find("扣除血量", second), std::string::npos);
}

TEST(MainSceneTest, ThePausePanelLeadsBackToTheMenu) {
    std::string script;
    const auto press = [&](double t, const char* control) {
        script += std::to_string(t) + ' ' + control + " down\n" + std::to_string(t + 0.08) + ' ' + control +
                  " up\n";
    };
    press(6.0, "<Keyboard>/p");
    for (int i = 0; i < 4; ++i)
        press(6.5 + 0.3 * i, "<Keyboard>/downArrow");
    press(8.0, "<Keyboard>/enter");
    const std::string log = RunCourtyard("pause", "--max-seconds 11", script);
    const std::size_t started = log.find("切磋第1回合开始");
    ASSERT_NE(started, std::string::npos) << log;
    EXPECT_NE(log.find("menu: the title menu is open", started), std::string::npos) << log;
    EXPECT_EQ(log.find("切磋第2回合开始"), std::string::npos);
}

}  // namespace
