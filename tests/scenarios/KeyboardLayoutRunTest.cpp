// The keyboard layout as `qitian --layout keyboard` runs it: what the screen shows, and a whole
// battle played by the bot, which reads the row a person sees.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;

// Emptying the folder first means that a screenshot or summary found in it later was written by
// this test's own runs.
fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-kblayout-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Gives the game's exit code, or -1 when it did not exit normally, for example when a signal ended
// it. The arguments reach the shell as they are, so paths in them must not need quoting. Calls
// with the same folder share its data, and each overwrites log.txt.
int RunQitian(const std::string& args, const fs::path& dir) {
    const std::string command = std::string(QITIAN_EXE) + " --headless --battle guangzhi " + args +
                                " --data-dir " + (dir / "data").string() + " > " +
                                (dir / "log.txt").string() + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Counts the pixels near a colour in a square of side 2 * radius + 1, leaving out those beyond the
// picture's edge. The three channel differences are added up and must stay under 60: against the
// gold 214, 174, 78 a pixel of 200, 160, 60 differs by 14 + 14 + 18 = 46 and counts, while 190,
// 150, 60 differs by 66 and does not.
int CountNear(const platform::Texture& shot, int cx, int cy, int radius, int r, int g, int b) {
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const platform::Color p = shot.GetPixel(x, y);
            const int d = std::abs(static_cast<int>(p.r * 255) - r) +
                          std::abs(static_cast<int>(p.g * 255) - g) +
                          std::abs(static_cast<int>(p.b * 255) - b);
            n += d < 60 ? 1 : 0;
        }
    }
    return n;
}

TEST(KeyboardLayoutRunTest, TheScreenShowsTheTenSlotRowAtTheTopCentreAndNoTouchControls) {
    const fs::path dir = FreshDir("shot");
    const fs::path keyboardShot = dir / "keyboard.png", touchShot = dir / "touch.png";
    // Both runs use the same seed and the same moment, so that the layout is what differs between
    // the two pictures. Each run lasts a little longer than its screenshot time, or it would end
    // before the picture is taken.
    ASSERT_EQ(RunQitian("--seed 1 --layout keyboard --screenshot " + keyboardShot.string() +
                            " --screenshot-at 12 --max-seconds 12.1",
                        dir),
              0);
    ASSERT_EQ(RunQitian("--seed 1 --layout touch --screenshot " + touchShot.string() +
                            " --screenshot-at 12 --max-seconds 12.1",
                        dir),
              0);
    const auto keyboard = platform::Texture::Load(keyboardShot.string());
    const auto touch = platform::Texture::Load(touchShot.string());
    ASSERT_TRUE(keyboard && touch);
    // The positions below are fixed pixels and hold only for a picture of this size.
    ASSERT_EQ(keyboard->width(), 1280);
    ASSERT_EQ(keyboard->height(), 720);
    // Ten balls, each ringed in gold, 140 canvas units (93 pixels) apart along the top centre,
    // under the boss's bar.
    for (int slot = 0; slot < 10; ++slot) {
        SCOPED_TRACE(slot + 1);
        // Slot 0 is centred at x = 219 and slot 9 at 219 + 839.97, cut to 1058, so the row lies
        // evenly about the middle of the 1280 pixels. The searched squares are 81 pixels wide,
        // less than the 93 between centres, so no ball's rim is counted for its neighbour.
        const int cx = static_cast<int>(219 + 93.33 * slot);
        EXPECT_GT(CountNear(*keyboard, cx, 159, 40, 0xD6, 0xAE, 0x4E), 20) << "a ball's gold rim";
        // (the touch row of eight shares the same place: only the keyboard row's two ends are its own)
        if (slot == 0 || slot == 9) {
            EXPECT_LT(CountNear(*touch, cx, 159, 40, 0xD6, 0xAE, 0x4E), 20)
                << "no keyboard row in the touch layout";
        }
    }
    // The touch layout's pause disc (top left) and jump button (bottom right) are not drawn.
    EXPECT_GT(CountNear(*touch, 34, 60, 6, 0x16, 0x14, 0x0F), 60);
    // The square holds 13 * 13 = 169 pixels. The touch picture needs more than 60 dark ones, while
    // up to 9 are allowed here, since the scene behind may have a few of its own.
    EXPECT_LT(CountNear(*keyboard, 34, 60, 6, 0x16, 0x14, 0x0F), 10);
    EXPECT_GT(CountNear(*touch, 985, 690, 8, 0xD6, 0xAE, 0x4E), 5) << "the jump button's rim";
    EXPECT_EQ(CountNear(*keyboard, 985, 690, 8, 0xD6, 0xAE, 0x4E), 0);
}

TEST(KeyboardLayoutRunTest, ABotBattleInTheKeyboardLayoutEndsWithAConsistentSummary) {
    const fs::path dir = FreshDir("bot");
    const fs::path summaryFile = dir / "summary.json";
    ASSERT_EQ(
        RunQitian("--difficulty xingzhe --autoplay --seed 2 --layout keyboard --max-seconds 600 --summary " +
                      summaryFile.string(),
                  dir),
        0);
    // A file that was never written also ends in the is_object check: parsing an unopened stream
    // gives a discarded value, not an exception.
    std::ifstream in(summaryFile);
    const nlohmann::json s = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(s.is_object()) << "no summary was written";
    const std::string outcome = s["outcome"];
    ASSERT_TRUE(outcome == "victory" || outcome == "defeat") << outcome;
    const double bossMax = s["bossHealth"]["max"], bossFinal = s["bossHealth"]["final"];
    // This holds both ways: a victory needs the boss at exactly zero, and a defeat needs it above
    // or at least not at zero.
    EXPECT_EQ(outcome == "victory", bossFinal == 0.0);
    if (outcome == "defeat") {
        EXPECT_EQ(s["playerHealth"]["final"], 0.0);
    }
    // The harm total may exceed the health the boss lost but not fall short of it. Rounding the
    // loss down leaves room for a fraction: a loss of 812.6 asks for at least 812.
    EXPECT_GE(static_cast<double>(s["stats"]["cumulativeHarm"]), std::floor(bossMax - bossFinal));
    EXPECT_GT(s["stats"]["ballCount"], 0) << "the bot spends balls from the ten-slot row";
}

}  // namespace
