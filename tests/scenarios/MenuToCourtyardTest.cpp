// The title menu's 教程 and 切磋, headless, with the keyboard's arrows and Enter: each opens its scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the game as a child process and returns its log, stdout and stderr together. The name keeps
// the two tests' directories apart, and the process id keeps parallel runs apart.
std::string PlayMenu(const std::string& name, const std::string& script) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-menu-scenes-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the script is fully on disk
    // before the game reads it.
    std::ofstream(dir / "input.txt") << script;
    const std::string command =
        std::string(QITIAN_EXE) +
        " --headless --verbose --scene menu --seed 1 --max-seconds 6 --input-script " +
        (dir / "input.txt").string() + " --data-dir " + (dir / "data").string() + " > " +
        (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream log(dir / "log.txt");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

// 开始 has the focus at start; 教程 is one step down, 切磋 two.
std::string Presses(int downs) {
    std::string s;
    for (int i = 0; i < downs; ++i) {
        // Two downs fall at 1.0 and 1.3 s, both released before Enter at 1.8 s. A fourth would
        // fall at 1.9 s, too late to move the focus.
        const double t = 1.0 + 0.3 * i;
        s += std::to_string(t) + " <Keyboard>/downArrow down\n" + std::to_string(t + 0.08) +
             " <Keyboard>/downArrow up\n";
    }
    return s + "1.8 <Keyboard>/enter down\n1.88 <Keyboard>/enter up\n";
}

TEST(MenuToCourtyardTest, TutorialOpensTheGuide) {
    const std::string log = PlayMenu("tutorial", Presses(1));
    EXPECT_NE(log.find("教程第1步: 走动与奔跑"), std::string::npos) << log;
    // Also rules out the neighbouring entry, which one step too many would have opened.
    EXPECT_EQ(log.find("切磋第1回合开始"), std::string::npos);
}

TEST(MenuToCourtyardTest, SparringOpensTheCourtyard) {
    const std::string log = PlayMenu("spar", Presses(2));
    EXPECT_NE(log.find("切磋第1回合开始"), std::string::npos) << log;
    EXPECT_EQ(log.find("教程第1步"), std::string::npos);
}

}  // namespace
