#include "platform/render/TextCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

int OpaquePixels(TextureId id) {
    const Texture* t = TextureRegistry::Find(id);
    if (t == nullptr) return -1;
    int n = 0;
    for (int y = 0; y < t->height(); ++y) {
        for (int x = 0; x < t->width(); ++x)
            n += t->GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    return n;
}

std::vector<std::uint32_t> PixelsOf(TextureId id) {
    const Texture* t = TextureRegistry::Find(id);
    return {t->pixels(), t->pixels() + static_cast<std::ptrdiff_t>(t->width()) * t->height()};
}

// Draws one line of text in screen space with its top-left corner at `at`.
class ScreenLabel : public Renderer {
  public:
    std::string text;
    int size = 24;
    Vec2 at{4, 4};
    TextImage drawn;

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override {
        drawn = ctx.text->Get(text, size);
        AppendScreenText(ctx.list, drawn, at, 1.0f, pass.Shade(Color::White()), sortingOrder);
    }
};

class TextCacheTest : public ::testing::Test {
  protected:
    LogCapture log;
};

const char* const kChinese[] = {"齐天", "广智", "虎先锋", "大圣残躯", "行者", "入圣", "暂停"};

TEST_F(TextCacheTest, EveryChineseNameRendersRealGlyphs) {
    TextCache cache;
    ASSERT_TRUE(cache.hasChinese()) << "no Chinese font installed: scripts/setup installs fonts-wqy-microhei";
    std::vector<std::vector<std::uint32_t>> images;
    for (const char* text : kChinese) {
        const TextImage& image = cache.Get(text, 32);
        EXPECT_GT(image.width, 40) << text;
        EXPECT_GT(OpaquePixels(image.texture), 50) << text;
        images.push_back(PixelsOf(image.texture));
    }
    // Boxes for missing glyphs would make same-length names identical.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[4], images[5]);
}

TEST_F(TextCacheTest, SameTextAndSizeIsCached) {
    TextCache cache;
    const TextureId first = cache.Get("齐天 Qitian", 24).texture;
    EXPECT_EQ(cache.Get("齐天 Qitian", 24).texture, first);
    EXPECT_EQ(cache.misses(), 1u);
    EXPECT_NE(cache.Get("齐天 Qitian", 25).texture, first);
    EXPECT_NE(cache.Get("齐天 qitian", 24).texture, first);
    EXPECT_EQ(cache.misses(), 3u);
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsed) {
    TextCache cache(3);
    cache.BeginFrame();
    const TextureId a = cache.Get("a", 20).texture;
    cache.Get("b", 20);
    cache.Get("c", 20);
    cache.BeginFrame();
    cache.Get("a", 20);  // a is now the most recent
    cache.Get("d", 20);  // b goes
    EXPECT_EQ(cache.size(), 3u);
    const auto misses = cache.misses();
    cache.Get("a", 20);
    cache.Get("c", 20);
    EXPECT_EQ(cache.misses(), misses) << "a and c stayed";
    EXPECT_EQ(cache.Get("a", 20).texture, a);
    cache.Get("b", 20);
    EXPECT_EQ(cache.misses(), misses + 1) << "b was evicted";
}

TEST_F(TextCacheTest, EntriesOfTheCurrentFrameAreNeverEvicted) {
    TextCache cache(2);
    cache.BeginFrame();
    const TextureId a = cache.Get("one", 20).texture;
    cache.Get("two", 20);
    cache.Get("three", 20);
    EXPECT_EQ(cache.size(), 3u) << "over capacity for this frame";
    EXPECT_NE(TextureRegistry::Find(a), nullptr);
    cache.BeginFrame();
    cache.Get("four", 20);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(TextureRegistry::Find(a), nullptr) << "its texture is released";
}

TEST_F(TextCacheTest, MeasureGrowsWithTheText) {
    TextCache cache;
    const Vec2 short_ = cache.Measure("行者", 30);
    const Vec2 long_ = cache.Measure("大圣残躯", 30);
    EXPECT_GT(long_.x, short_.x * 1.5f);
    EXPECT_NEAR(long_.y, short_.y, 1.0f);
    EXPECT_EQ(cache.Measure("", 30), Vec2{});
    EXPECT_EQ(cache.Get("", 30).texture, 0u);
}

TEST_F(TextCacheTest, MultipleLinesStack) {
    TextCache cache;
    const Vec2 one = cache.Measure("入圣", 30);
    const Vec2 two = cache.Measure("入圣\n齐天", 30);
    EXPECT_GT(two.y, one.y * 1.6f);
}

class TextDrawTest : public RenderTest {};

TEST_F(TextDrawTest, ChineseTextDrawsInsideItsBox) {
    ASSERT_TRUE(render->text().hasChinese())
        << "no Chinese font installed: scripts/setup installs fonts-wqy-microhei";
    auto& label = tw.Create("label").AddComponent<ScreenLabel>();
    for (const char* text : kChinese) {
        label.text = text;
        Frame();
        int lit = 0;
        for (int y = 4; y < 4 + label.drawn.height; ++y) {
            for (int x = 4; x < 4 + label.drawn.width; ++x)
                lit += Brightness(render->ReadPixel(x, y)) > 300 ? 1 : 0;
        }
        EXPECT_GT(lit, 40) << text;
        EXPECT_EQ(Brightness(render->ReadPixel(4 + label.drawn.width + 3, 4)), 0) << text;
    }
}

TEST_F(TextDrawTest, TextTakesTheVertexColour) {
    auto& label = tw.Create("label").AddComponent<ScreenLabel>();
    label.text = "暂停 II";
    label.color = Color::Hex(0xFF0000);
    Frame();
    int red = 0, other = 0;
    for (int y = 4; y < 4 + label.drawn.height; ++y) {
        for (int x = 4; x < 4 + label.drawn.width; ++x) {
            const Rgba8 p = render->ReadPixel(x, y);
            red += p.r > 128 ? 1 : 0;
            other += (p.g > 0 || p.b > 0) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 20);
    EXPECT_EQ(other, 0);
}

// With no font anywhere: a warning naming the places, and the bitmap font still draws.
class MissingFontTest : public RenderTest {
  protected:
    void SetUp() override {
        Fonts::SetSearchList({{"/nowhere/missing-cjk.ttc", 0}});
        RenderTest::SetUp();
    }
    void TearDown() override { Fonts::ResetSearchList(); }
};

TEST_F(MissingFontTest, WarnsAndStillDraws) {
    EXPECT_FALSE(render->text().hasFont());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nowhere/missing-cjk.ttc"));
    auto& label = tw.Create("label").AddComponent<ScreenLabel>();
    label.text = "齐天 Qitian 0.1";
    label.size = 18;
    Frame();
    ASSERT_GT(label.drawn.width, 0);
    int lit = 0;
    for (int y = 4; y < 4 + label.drawn.height; ++y) {
        for (int x = 4; x < 4 + label.drawn.width; ++x)
            lit += Brightness(render->ReadPixel(x, y)) > 0 ? 1 : 0;
    }
    EXPECT_GT(lit, 100);
}

}  // namespace
}  // namespace platform
