// The whole road through the menu, headless, with input scripts through the real devices: the
// title menu's 开始 (focused at start), the first boss (focused when the list opens), one step down
// to 入圣 and a hold of it, the battle, the pause panel, four steps down to 返回菜单, and the menu
// again. Once with the keyboard alone and once with the gamepad alone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kMenuShown = "menu: the title menu is open";

struct Device {
    const char* name;
    const char* confirm;
    const char* down;
    const char* pause;
};

std::string Script(const Device& d) {
    std::ostringstream s;
    const auto press = [&](double t, const char* control, double hold = 0.08) {
        s << t << ' ' << control << " down\n" << t + hold << ' ' << control << " up\n";
    };
    press(1.0, d.confirm);       // 开始
    press(1.6, d.confirm);       // the first boss
    press(2.3, d.down);          // 行者 -> 入圣
    press(2.6, d.confirm, 1.4);  // held past 1.1 s
    press(12.0, d.pause);        // the fight has begun
    for (int i = 0; i < 4; ++i)
        press(12.5 + 0.3 * i, d.down);
    press(14.0, d.confirm);  // 返回菜单
    return s.str();
}

std::string PlayMenu(const std::string& name, const std::string& script) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-menu-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "input.txt") << script;
    const std::string command =
        std::string(QITIAN_EXE) +
        " --headless --verbose --scene menu --seed 1 --max-seconds 17 --input-script " +
        (dir / "input.txt").string() + " --data-dir " + (dir / "data").string() + " > " +
        (dir / "log.txt").string() + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream log(dir / "log.txt");
    return {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(MenuRoadTest, MenuBossHoldRushengBattlePauseAndBackToTheMenu) {
    const Device devices[] = {
        {"keyboard", "<Keyboard>/enter", "<Keyboard>/downArrow", "<Keyboard>/p"},
        {"gamepad", "<Gamepad>/buttonSouth", "<Gamepad>/dpad/down", "<Gamepad>/start"},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        const std::string log = PlayMenu(d.name, Script(d));
        const std::size_t started = log.find("开始游戏 - 难度: rusheng");
        ASSERT_NE(started, std::string::npos) << log;
        const std::size_t paused = log.find("暂停", started);
        ASSERT_NE(paused, std::string::npos) << "the battle came and was paused";
        // The menu opened at start and once more after 返回菜单.
        EXPECT_EQ(Count(log, kMenuShown), 2u);
        EXPECT_NE(log.find(kMenuShown, paused), std::string::npos);
    }
}

TEST(MenuRoadTest, ReleasingTheHoldEarlyStartsNothing) {
    std::ostringstream s;
    s << "1.0 <Keyboard>/enter down\n1.08 <Keyboard>/enter up\n";
    s << "1.6 <Keyboard>/enter down\n1.68 <Keyboard>/enter up\n";
    s << "2.6 <Keyboard>/enter down\n3.6 <Keyboard>/enter up\n";  // 1.0 s of a 1.1 s hold
    const std::string log = PlayMenu("short", s.str());
    EXPECT_EQ(log.find("开始游戏"), std::string::npos);
    EXPECT_EQ(Count(log, kMenuShown), 1u);
}

}  // namespace
