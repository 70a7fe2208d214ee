// The countdown's ink pictures as `qitian --headless --battle` runs them: a run that takes a
// screenshot paints them (on the workers) and its frame shows the picture of the moment; a run with
// nothing to draw never paints them at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/Texture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPaintingLine = "ink pictures: painting";

fs::path FreshDir(const std::string& name) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-ink-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct BattleRun {
    int exitCode = -1;
    std::string log;
};

BattleRun RunBattle(const std::string& args, const fs::path& dir) {
    const fs::path logFile = dir / "log.txt";
    const std::string command = std::string(QITIAN_EXE) +
                                " --headless --battle guangzhi --seed 1 --verbose " + args + " --data-dir " +
                                (dir / "data").string() + " > " + logFile.string() + " 2>&1";
    BattleRun run;
    const int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logFile);
    std::stringstream text;
    text << in.rdbuf();
    run.log = text.str();
    return run;
}

// Pixels of a square (centre, half size) within `tolerance` of a colour.
int CountNear(const platform::Texture& shot, int cx, int cy, int half, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= shot.width() || y >= shot.height()) continue;
            const platform::Color p = shot.GetPixel(x, y);
            const int d = std::abs(static_cast<int>(p.r * 255) - r) +
                          std::abs(static_cast<int>(p.g * 255) - g) +
                          std::abs(static_cast<int>(p.b * 255) - b);
            n += d < tolerance ? 1 : 0;
        }
    }
    return n;
}

TEST(InkPictureRunTest, AScreenshotDuringTheCountdownShowsItsPaintedNumber) {
    const fs::path dir = FreshDir("shot");
    const fs::path shot = dir / "countdown.png";
    // 1.5 s into the run the countdown shows its 2 (0.3 s of get-ready, then a second per picture).
    const BattleRun run =
        RunBattle("--screenshot " + shot.string() + " --screenshot-at 1.5 --max-seconds 1.6", dir);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find(kPaintingLine), std::string::npos) << run.log;
    const auto frame = platform::Texture::Load(shot.string());
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->width(), 1280);
    ASSERT_EQ(frame->height(), 720);
    // The picture sits at the centre, 40 canvas units up: a cream paper splash with dark ink in it.
    const int cx = 640, cy = 360 - 27;
    EXPECT_GT(CountNear(*frame, cx, cy, 120, 0xF2, 0xEA, 0xD3, 60), 8000) << "the paper splash";
    EXPECT_GT(CountNear(*frame, cx, cy, 60, 0x20, 0x20, 0x20, 120), 1500) << "the ink of the number";
}

TEST(InkPictureRunTest, ARunWithNothingToDrawNeverPaintsThem) {
    const fs::path dir = FreshDir("blind");
    // Past the whole countdown, which shows each picture in turn.
    const BattleRun run = RunBattle("--max-seconds 6", dir);
    ASSERT_EQ(run.exitCode, 0) << run.log;
    EXPECT_NE(run.log.find("seed 1"), std::string::npos) << "the log was read: " << run.log;
    EXPECT_EQ(run.log.find(kPaintingLine), std::string::npos) << run.log;
}

}  // namespace
