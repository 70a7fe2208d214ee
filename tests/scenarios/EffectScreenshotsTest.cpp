// The hit and spell effects as a player sees them, in frames of GuangZhi's battle taken at the
// right moment of an input script (slash balls only, seed 1): the fighter walks up to the monk and
// either spends four slash balls with one key or casts the immobilize spell. Each frame is set
// against the same moment of a run without the press, so that only the effect differs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kWalkUp = "4.50 <Keyboard>/d down\n7.50 <Keyboard>/d up\n";

// The frame at `seconds` of a battle played by `script`.
std::shared_ptr<platform::Texture> FrameAt(const std::string& name, const std::string& script,
                                           double seconds) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-effects-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "settings.json") << R"({"current_chosen_skill_prefab": "全劈棍"})"
                                                  << "\n";
    std::ofstream(dir / "input.txt") << script;
    const fs::path shot = dir / "frame.png";
    const std::string command = std::string(QITIAN_EXE) +
                                " --headless --battle guangzhi --difficulty xingzhe --seed 1 --max-seconds " +
                                std::to_string(seconds + 0.2) + " --input-script " +
                                (dir / "input.txt").string() + " --screenshot " + shot.string() +
                                " --screenshot-at " + std::to_string(seconds) + " --data-dir " +
                                (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return platform::Texture::Load(shot.string());
}

// Pixels of the world part of the frame (above the control row) that `match` picks.
int CountWorld(const platform::Texture& frame, const std::function<bool(int, int, int)>& match) {
    int n = 0;
    for (int y = 100; y < 600; ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const platform::Color p = frame.GetPixel(x, y);
            n += match(static_cast<int>(p.r * 255), static_cast<int>(p.g * 255), static_cast<int>(p.b * 255))
                     ? 1
                     : 0;
        }
    return n;
}

TEST(EffectScreenshotsTest, AFourBallSlashGlowsGoldAndSendsABladeWaveAtTheMonk) {
    // The press at 7.6 s; the glow has ramped by 8.6 s and the wave leaves with the second cut.
    const std::string press = std::string(kWalkUp) + "7.60 <Keyboard>/1 down\n7.70 <Keyboard>/1 up\n";
    const auto lit = FrameAt("slash", press, 8.75);
    const auto plain = FrameAt("plain", kWalkUp, 8.75);
    ASSERT_TRUE(lit && plain);
    // The wave's pale gold core, near white: nothing in the dusk arena is that bright and yellow.
    const auto waveCore = [](int r, int g, int b) { return r > 235 && g > 205 && b > 120 && b < 235; };
    EXPECT_GT(CountWorld(*lit, waveCore), CountWorld(*plain, waveCore) + 400) << "the blade wave";
    // The broad glow warms a wide disc round the fighter: many pixels gain a clear amount of light.
    int warmer = 0;
    for (int y = 100; y < 600; ++y)
        for (int x = 0; x < lit->width(); ++x) {
            const platform::Color a = lit->GetPixel(x, y), b = plain->GetPixel(x, y);
            warmer += (a.r + a.g - b.r - b.g) > 0.12f ? 1 : 0;
        }
    EXPECT_GT(warmer, 30000) << "the attack glow";
}

TEST(EffectScreenshotsTest, TheImmobilizedMonkWearsTheDingTalisman) {
    const std::string cast = std::string(kWalkUp) + "7.60 <Keyboard>/u down\n7.70 <Keyboard>/u up\n";
    const auto frozen = FrameAt("ding", cast, 8.4);
    const auto plain = FrameAt("unfrozen", kWalkUp, 8.4);
    ASSERT_TRUE(frozen && plain);
    // The talisman's gold paper (the HUD's ding button sits below the counted band's gold rims).
    const auto paper = [](int r, int g, int b) {
        return std::abs(r - 0xE8) + std::abs(g - 0xB9) + std::abs(b - 0x3C) < 60;
    };
    EXPECT_GT(CountWorld(*frozen, paper), CountWorld(*plain, paper) + 1500);
}

TEST(EffectScreenshotsTest, AParryLightsTheStaffTipWhileItsWindowIsOpen) {
    // The fighter stands before the monk and holds the flourish as the monk's blow comes in: the
    // blow is parried and the window stays open for a second.
    const std::string hold = std::string(kWalkUp) + "9.70 <Keyboard>/h down\n10.40 <Keyboard>/h up\n";
    const auto parried = FrameAt("parry", hold, 10.4);
    const auto plain = FrameAt("standing", kWalkUp, 10.4);
    ASSERT_TRUE(parried && plain);
    // Near-white light that only the parried frame has (the HUD's cream icons are in both; the staff,
    // the glints and the blade's fire are too yellow or red to count).
    int tip = 0, elsewhere = 0;
    for (int y = 100; y < 600; ++y)
        for (int x = 0; x < parried->width(); ++x) {
            const platform::Color a = parried->GetPixel(x, y), b = plain->GetPixel(x, y);
            const float gain = (a.r + a.g + a.b) - (b.r + b.g + b.b);
            tip += std::min({a.r, a.g, a.b}) > 0.8f && gain > 0.6f ? 1 : 0;
            elsewhere += std::min({b.r, b.g, b.b}) > 0.8f && gain < -0.6f ? 1 : 0;
        }
    EXPECT_GT(tip, 150) << "the light tip";
    EXPECT_LT(elsewhere, tip / 4);
}

}  // namespace
