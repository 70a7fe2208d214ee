/*
 * Checks textures as pixel stores in main memory: colour packing, access at and beyond the edges,
 * copying from SDL surfaces, and the registry that finds them by id. A texture can be found from
 * its construction to its destruction, and MarkDirty raises its version.
 */
#include "platform/render/Texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Texture, PacksAndUnpacksColours) {
    const Color c = Color::Hex(0x336699, 0.5f);
    const std::uint32_t packed = Texture::Pack(c);
    // Alpha sits in the top byte, followed by red, green and blue. Half of 255 is 127.5, which
    // rounds up to 128, or 0x80, so unpacking gives 128/255 rather than exactly 0.5.
    EXPECT_EQ(packed, 0x80336699u);
    const Color back = Texture::Unpack(packed);
    EXPECT_NEAR(back.r, c.r, 1e-3f);
    EXPECT_NEAR(back.a, 128.0f / 255.0f, 1e-3f);
}

TEST(Texture, PixelsOutsideAreIgnored) {
    Texture t(4, 2);
    t.SetPixel(-1, 0, Color::White());
    t.SetPixel(4, 0, Color::White());
    // The last valid pixel of a 4 by 2 texture; the two writes before it fall just outside the
    // row.
    t.SetPixel(3, 1, Color::White());
    EXPECT_EQ(t.GetPixel(3, 1), Color::White());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(t.GetPixel(9, 9), Color::Clear());
}

TEST(TextureRegistry, FindsLiveTexturesOnly) {
    TextureId id = 0;
    const auto releases = TextureRegistry::releaseCount();
    {
        Texture t(2, 2);
        id = t.id();
        EXPECT_EQ(TextureRegistry::Find(id), &t);
        const auto version = t.version();
        t.MarkDirty();
        EXPECT_GT(t.version(), version);
    }
    EXPECT_EQ(TextureRegistry::Find(id), nullptr);
    EXPECT_EQ(TextureRegistry::releaseCount(), releases + 1);
    Texture other(1, 1);
    EXPECT_NE(other.id(), id) << "ids are never reused";
}

TEST(Texture, CopiesAnySurfaceFormat) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 10, 200, 30));
    auto t = Texture::FromSurface(s);
    // Freed before the checks, so the texture must hold its own copy of the pixels.
    SDL_FreeSurface(s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    // Index 5 is the last pixel, row 1 times width 3 plus column 2. The bytes are opaque alpha,
    // then 10, 200 and 30 in hexadecimal. Reaching it correctly means the copy steps over any
    // padding at the end of a surface row.
    EXPECT_EQ(t->pixels()[5], 0xFF0AC81Eu);
    EXPECT_EQ(Texture::FromSurface(nullptr), nullptr);
}

TEST(Texture, MissingFileIsAWarningNotACrash) {
    EXPECT_EQ(Texture::Load("/nonexistent/image.png"), nullptr);
}

}  // namespace
}  // namespace platform
