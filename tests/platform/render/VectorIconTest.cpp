/*
 * Checks icons built from circles, polygons and bars in unit coordinates, where both axes run from
 * 0 to 1 and y points down. The same shape list is followed into its three outputs: rasterised
 * pixels, SVG text and a PNG file. RasterizeIcon answers a refused size with an empty vector and a
 * message, so tests assert on the result before they index into it.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "platform/render/VectorIcon.h"

namespace platform {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kBlue = Color::Hex(0x0000FF);

// Pixels are stored row by row, so the index is y times size plus x. There is no range check:
// callers first make sure the image is not empty, and the reference lives only as long as the
// vector.
const Rgba8& At(const std::vector<Rgba8>& pixels, int size, int x, int y) {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)];
}

TEST(VectorIconTest, CircleCoversItsAreaWithSoftEdgesAndLeavesTheCornersClear) {
    VectorIcon icon;
    icon.AddCircle({0.5f, 0.5f}, 0.25f, kRed);
    for (int size : {16, 64, 256}) {
        SCOPED_TRACE(size);
        std::string error;
        const std::vector<Rgba8> px = RasterizeIcon(icon, size, error);
        ASSERT_EQ(px.size(), static_cast<std::size_t>(size * size)) << error;
        EXPECT_EQ(At(px, size, size / 2, size / 2), (Rgba8{255, 0, 0, 255}));
        EXPECT_EQ(At(px, size, 0, 0).a, 0);
        EXPECT_EQ(At(px, size, size - 1, size - 1).a, 0);
        double coverage = 0.0;
        int partial = 0;
        for (const Rgba8& p : px) {
            // Adding up alpha as fractions gives the covered area in pixels, with an edge pixel
            // counting for the part of it that is covered.
            coverage += p.a / 255.0;
            if (p.a > 0 && p.a < 255) {
                ++partial;
                // Edge pixels keep the shape's colour; only their alpha fades.
                EXPECT_GE(p.r, 250);
            }
        }
        // The radius grows with the image: at size 64 it is 16 pixels, so the area is about 804
        // and the 3% tolerance about 24.
        const double expected = kPi * std::pow(0.25 * size, 2.0);
        EXPECT_NEAR(coverage, expected, expected * 0.03);
        EXPECT_GT(partial, 0) << "edges are smoothed";
    }
}

TEST(VectorIconTest, YRunsDownAndLaterShapesPaintOver) {
    VectorIcon icon;
    // The top half blue, then a red square over the top-left quarter.
    icon.AddPolygon({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 0.5f}}, kBlue);
    icon.AddPolygon({{0.0f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.0f, 0.5f}}, kRed);
    std::string error;
    const std::vector<Rgba8> px = RasterizeIcon(icon, 32, error);
    ASSERT_FALSE(px.empty()) << error;
    // At size 32 the painted half ends at row 16. Pixel (4, 4) lies in both shapes and must show
    // the later one, (28, 4) lies in the blue one alone, and the two pixels in row 28 are below
    // both.
    EXPECT_EQ(At(px, 32, 4, 4), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(At(px, 32, 28, 4), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(At(px, 32, 4, 28).a, 0);
    EXPECT_EQ(At(px, 32, 28, 28).a, 0);
}

TEST(VectorIconTest, BarRunsBetweenItsEnds) {
    VectorIcon icon;
    icon.AddBar({0.1f, 0.5f}, {0.9f, 0.5f}, 0.2f, kRed);
    std::string error;
    const std::vector<Rgba8> px = RasterizeIcon(icon, 40, error);
    ASSERT_FALSE(px.empty()) << error;
    // At size 40 the bar runs along row 20 from column 4 to column 36. Column 5 is therefore just
    // inside, and column 1 shows that the bar does not run on past its end.
    EXPECT_EQ(At(px, 40, 20, 20).a, 255);
    EXPECT_EQ(At(px, 40, 5, 20).a, 255);
    EXPECT_EQ(At(px, 40, 20, 10).a, 0);  // above the bar
    EXPECT_EQ(At(px, 40, 1, 20).a, 0);   // before its start
}

TEST(VectorIconTest, SizesOutsideTheRangeAreRefusedWithAMessage) {
    VectorIcon icon;
    icon.AddCircle({0.5f, 0.5f}, 0.5f, kRed);
    for (int size : {0, -3, 5000}) {
        std::string error;
        EXPECT_TRUE(RasterizeIcon(icon, size, error).empty());
        // The message has to name the refused size, so that the reader can see which value was out
        // of range.
        EXPECT_NE(error.find(std::to_string(size)), std::string::npos) << error;
    }
}

TEST(VectorIconTest, SvgHoldsTheSameShapesOnA512Canvas) {
    VectorIcon icon;
    icon.AddCircle({0.5f, 0.25f}, 0.125f, Color::Hex(0xE3B341));
    icon.AddPolygon({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}}, Color::Hex(0x151515, 0.5f));
    const std::string svg = IconSvg(icon);
    EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos);
    // Unit values are multiplied by 512 and printed with two decimals: 0.5 becomes 256.00, 0.25
    // becomes 128.00 and the radius 0.125 becomes 64.00. An opaque shape carries no fill-opacity
    // attribute, while the half-transparent one below does.
    EXPECT_NE(svg.find("<circle cx=\"256.00\" cy=\"128.00\" r=\"64.00\" fill=\"#E3B341\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<path d=\"M0.00 0.00 L512.00 0.00 L256.00 512.00 Z\" fill=\"#151515\" "
                       "fill-opacity=\"0.500\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.rfind("</svg>"), std::string::npos);
}

TEST(VectorIconTest, PngKeepsColourAndAlpha) {
    VectorIcon icon;
    icon.AddCircle({0.5f, 0.5f}, 0.3f, Color::Hex(0x3E8FE0));
    std::string error;
    const std::vector<Rgba8> px = RasterizeIcon(icon, 48, error);
    ASSERT_FALSE(px.empty()) << error;
    // The process id keeps test processes that run at the same time from writing to the same file.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("qitian-icon-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(SaveIconPng(px, 48, file.string(), error)) << error;
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, which is what
    // lets the reader below index them one by one.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, 48);
    EXPECT_EQ(rgba->h, 48);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    const auto read = [&](int x, int y) {
        // Rows are stepped by the pitch, not by width times 4, because SDL may pad them.
        const std::uint8_t* p = bytes + y * rgba->pitch + x * 4;
        return Rgba8{p[0], p[1], p[2], p[3]};
    };
    // The centre is compared with the rasterised pixel here and with the source colour below, so a
    // failure shows whether the drawing or the file changed it.
    EXPECT_EQ(read(24, 24), At(px, 48, 24, 24));
    EXPECT_EQ(read(0, 0).a, 0);
    EXPECT_EQ(read(24, 24), (Rgba8{0x3E, 0x8F, 0xE0, 255}));
    SDL_FreeSurface(rgba);
    std::filesystem::remove(file);
    // The pixel count must match the stated size: 48 by 48 is 2304 pixels, while 47 by 47 would
    // need 2209, so the save is refused.
    EXPECT_FALSE(SaveIconPng(px, 47, file.string(), error));
}

}  // namespace
}  // namespace platform
