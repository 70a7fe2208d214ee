// The desktop icons the game draws of itself: every usual size, in the icon theme's layout, each a
// real picture (the rim, the paper, the sun, the ink fighter and the gold staff), and the SVG of
// the same shapes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/GameIcon.h"
#include "support/RunCommand.h"

namespace content {
namespace {

namespace fs = std::filesystem;

// Every pixel is sorted by alpha first: 0 counts as clear, 250 and up as opaque, and the soft edge
// between them counts as neither. The colour counts are parts of opaque. Their ranges do not
// overlap, so an opaque pixel adds to at most one of them, or to none when it is a blend.
struct Census {
    int opaque = 0, clear = 0, ink = 0, gold = 0, paper = 0, red = 0;
};

// Counts the icon's kinds of pixel, by colour family.
Census Count(SDL_Surface* rgba) {
    Census c;
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        for (int x = 0; x < rgba->w; ++x) {
            // Rows are stepped by pitch, not by w * 4, since SDL may pad a row. The four bytes
            // read as r, g, b, a only for an RGBA32 surface, so the caller converts first.
            const std::uint8_t* p = bytes + y * rgba->pitch + x * 4;
            const int r = p[0], g = p[1], b = p[2], a = p[3];
            if (a == 0) ++c.clear;
            if (a < 250) continue;
            ++c.opaque;
            if (r < 50 && g < 50 && b < 50) ++c.ink;
            if (r > 190 && g > 140 && g < 225 && b < 120) ++c.gold;
            if (r > 220 && g > 215 && b > 200) ++c.paper;
            if (r > 150 && g < 90 && b < 80) ++c.red;
        }
    }
    return c;
}

TEST(GameIconTest, EverySizeIsASquarePictureOfTheFighterOnItsDisc) {
    // The process id keeps test runs that share the temp folder apart, and remove_all clears what
    // an aborted run may have left.
    const fs::path dir = fs::path(::testing::TempDir()) / ("qitian-icons-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    std::string error;
    ASSERT_TRUE(RenderGameIcons(dir, "test.Icon", error)) << error;
    for (int size : kIconSizes) {
        SCOPED_TRACE(size);
        const fs::path file =
            dir / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / "test.Icon.png";
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        // IMG_Load picks the surface format from the file, so the picture is brought to the one
        // layout that Count reads.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(rgba, nullptr);
        EXPECT_EQ(rgba->w, size);
        EXPECT_EQ(rgba->h, size);
        const Census c = Count(rgba);
        SDL_FreeSurface(rgba);
        // The limits are shares of the square, so one set serves all sizes: at 48 pixels the area
        // is 2304, which asks for more than 1267 opaque and more than 345 clear pixels.
        const double area = static_cast<double>(size) * size;
        // The disc with its rim fills about two thirds of the square; the corners stay clear.
        EXPECT_GT(c.opaque, area * 0.55);
        EXPECT_GT(c.clear, area * 0.15);
        if (size >= 32) {
            // Each part of the picture shows, none swallows it.
            EXPECT_GT(c.ink, area * 0.04);
            EXPECT_GT(c.gold, area * 0.03);
            EXPECT_GT(c.paper, area * 0.08);
            EXPECT_GT(c.red, area * 0.02);
        }
    }
    std::ifstream svg(dir / "hicolor" / "scalable" / "apps" / "test.Icon.svg");
    ASSERT_TRUE(svg);
    std::stringstream text;
    text << svg.rdbuf();
    // The file must equal the text built in memory from the same icon, byte for byte.
    EXPECT_EQ(text.str(), platform::IconSvg(*GameIcon()));
    fs::remove_all(dir);
}

TEST(GameIconTest, AnUnwritableFolderIsReported) {
    const fs::path file =
        fs::path(::testing::TempDir()) / ("qitian-icons-file-" + std::to_string(::getpid()));
    // The temporary stream closes at the end of this statement, so a plain file already stands at
    // the path when the renderer is told to use it as a folder.
    std::ofstream(file) << "not a folder";
    std::string error;
    EXPECT_FALSE(RenderGameIcons(file, "test.Icon", error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    fs::remove(file);
}

TEST(GameIconTest, TheRenderIconOptionWritesTheThemeTreeOrFailsWithExitTwo) {
    using platform::testing::RunCommand;
    using platform::testing::ShellQuote;
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("qitian-render-icon-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The folder exists beforehand because the log path lies in it, while "out" does not, so the
    // program has to make that one itself.
    auto run = RunCommand(std::string(QITIAN_EXE) + " --render-icon " + ShellQuote((dir / "out").string()),
                          dir / "log.txt");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string id = QITIAN_APP_ID;
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / "hicolor" / "48x48" / "apps" / (id + ".png")));
    EXPECT_TRUE(fs::is_regular_file(dir / "out" / "hicolor" / "scalable" / "apps" / (id + ".svg")));

    std::ofstream(dir / "blocked") << "a file where the folder should be";
    run = RunCommand(std::string(QITIAN_EXE) + " --render-icon " + ShellQuote((dir / "blocked").string()),
                     dir / "log.txt");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--render-icon"), std::string::npos) << run.output;
    fs::remove_all(dir);
}

}  // namespace
}  // namespace content
