/*
 * Checks how a sprite's texture ends up on screen: its size, mirroring, tint, pivot, and pixels
 * changed after a first frame. Most tests use a texture that is red on the left and blue on the
 * right, so one reading on either side tells where the image lies and which way it faces.
 */
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

using testing::RenderTest;

// Left half red, right half blue, 20 x 10 pixels.
std::shared_ptr<Texture> HalfAndHalf() {
    auto t = std::make_shared<Texture>(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x)
            t->SetPixel(x, y, x < 10 ? Color::Hex(0xFF0000) : Color::Hex(0x0000FF));
    }
    t->MarkDirty();
    return t;
}

class SpriteRendererTest : public RenderTest {
  protected:
    SpriteRenderer& Sprite(std::shared_ptr<Texture> texture, float worldWidth) {
        auto& r = tw.Create("sprite").AddComponent<SpriteRenderer>();
        // Inside this method the name Sprite also means the method itself, but before :: only
        // types and namespaces are looked up, so this finds the class.
        r.sprite = Sprite::Create(std::move(texture), worldWidth);
        return r;
    }
};

TEST_F(SpriteRendererTest, DrawsTheTextureAtItsWorldSize) {
    auto& r = Sprite(HalfAndHalf(), 40);  // 40 x 20 world units
    EXPECT_FLOAT_EQ(r.sprite->WorldSize().x, 40.0f);
    // The height follows from the texture's shape: 40 * 10 / 20 = 20. The image then spans x from
    // -20 to 20 and y from -10 to 10, which leaves (25, 0) and (0, 12) outside.
    EXPECT_FLOAT_EQ(r.sprite->WorldSize().y, 20.0f);
    Frame();
    EXPECT_EQ(WorldPixel(-10, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(10, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(WorldPixel(25, 0), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(0, 12), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, FlipXMirrorsTheImage) {
    auto& r = Sprite(HalfAndHalf(), 40);
    r.flipX = true;
    Frame();
    EXPECT_EQ(WorldPixel(-10, 0), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(WorldPixel(10, 0), (Rgba8{255, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, ColourTintsTheTexture) {
    auto white = std::make_shared<Texture>(4, 4);
    white->Fill(Color::White());
    auto& r = Sprite(white, 20);
    // The tint multiplies the texels, so white pixels take on exactly the tint.
    r.color = Color::Hex(0x00FF00);
    Frame();
    EXPECT_EQ(WorldPixel(0, 0), (Rgba8{0, 255, 0, 255}));
}

TEST_F(SpriteRendererTest, ChangedPixelsAreUploadedAgain) {
    auto texture = std::make_shared<Texture>(4, 4);
    texture->Fill(Color::Hex(0xFF0000));
    Sprite(texture, 20);
    Frame();
    EXPECT_EQ(WorldPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    texture->Fill(Color::Hex(0x00FF00));
    // Comes after the new pixels are written and before the frame, so that the frame picks them
    // up.
    texture->MarkDirty();
    Frame();
    EXPECT_EQ(WorldPixel(0, 0), (Rgba8{0, 255, 0, 255}));
}

TEST_F(SpriteRendererTest, PivotPlacesTheObjectPosition) {
    auto& r = Sprite(HalfAndHalf(), 40);
    // The image now covers x from 0 to 40 and y from 0 to 20, its red half ending at x = 20. (-5,
    // 5) would be red with the object at the centre, and must be dark here.
    r.sprite->pivot = {0.0f, 0.0f};  // bottom-left corner at the object
    Frame();
    EXPECT_EQ(WorldPixel(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(WorldPixel(-5, 5), (Rgba8{0, 0, 0, 255}));
}

TEST_F(SpriteRendererTest, NoSpriteDrawsNothing) {
    // A renderer whose sprite was never set must get through the frame and add no triangles.
    tw.Create("empty").AddComponent<SpriteRenderer>();
    Frame();
    EXPECT_EQ(render->lastStats().triangles, 0);
}

}  // namespace
}  // namespace platform
