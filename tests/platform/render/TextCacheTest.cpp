/*
 * Checks the two ways text becomes textures: whole-line images fetched with Get, and
 * glyph-by-glyph layouts whose quads point into shared atlas pages. One group of tests drives a
 * TextCache directly and watches its counts of misses, entries and pages. BeginFrame matters
 * there, because what the current frame has used must survive until the next frame starts. The
 * other group draws a label through the render fixture and reads the pixels back. Textures are
 * looked up by id in TextureRegistry, so a released one shows up as a null result.
 */
#include "platform/render/TextCache.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/Object.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

// Counts the texels whose alpha is above one half. An id with no live texture gives -1, which
// fails a "greater than" check and can still be told apart from a blank texture, which gives 0.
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

// Copies the whole image, width times height values, so the result outlives the texture. The id
// must belong to a live texture, since the lookup result is used directly.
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
    // Filled in by Draw, so it is valid only after a Frame(). Tests take the size of the area to
    // scan from it.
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

// The places matter: entries 0 and 1, and entries 4 and 5, are pairs of two-character names that a
// test below compares with each other. Add new names at the end.
const char* const kChinese[] = {"齐天", "广智", "虎先锋", "大圣残躯", "行者", "入圣", "暂停"};

TEST_F(TextCacheTest, EveryChineseNameRendersRealGlyphs) {
    TextCache cache;
    ASSERT_TRUE(cache.hasChinese()) << "no Chinese font installed: scripts/setup installs fonts-wqy-microhei";
    std::vector<std::vector<std::uint32_t>> images;
    for (const char* text : kChinese) {
        const TextImage& image = cache.Get(text, 32);
        // Chinese glyphs are about as wide as they are high, so two of them at size 32 come to
        // roughly 64 pixels; 40 leaves a wide margin.
        EXPECT_GT(image.width, 40) << text;
        EXPECT_GT(OpaquePixels(image.texture), 50) << text;
        // The pixels are copied at once, so the comparisons below do not depend on what later Get
        // calls do to the cache.
        images.push_back(PixelsOf(image.texture));
    }
    // Boxes for missing glyphs would make same-length names identical.
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[4], images[5]);
}

// An entry is found by its exact text and size. The repeated call is a hit, while size 25 and the
// lower-case q each add an entry, which with the first one makes 3 misses and 3 entries.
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

// With room for 3, the first frame stores a, b and c. The second frame touches a, so the order
// from oldest is b, c, a, and adding d pushes out b.
TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsed) {
    TextCache cache(3);
    cache.BeginFrame();
    const TextureId a = cache.Get("a", 20).texture;
    cache.Get("b", 20);
    cache.Get("c", 20);
    // Starts a new frame so that b and c lose their protection. Without it all of a, b and c would
    // belong to the current frame, and d would raise the size to 4 instead of evicting.
    cache.BeginFrame();
    cache.Get("a", 20);  // a is now the most recent
    cache.Get("d", 20);  // b goes
    EXPECT_EQ(cache.size(), 3u);
    // Taken after d was added, so the count may move only if a or c has to be made again.
    const auto misses = cache.misses();
    cache.Get("a", 20);
    cache.Get("c", 20);
    EXPECT_EQ(cache.misses(), misses) << "a and c stayed";
    EXPECT_EQ(cache.Get("a", 20).texture, a);
    // Asked for last, because the miss itself puts b back in the cache.
    cache.Get("b", 20);
    EXPECT_EQ(cache.misses(), misses + 1) << "b was evicted";
}

// Capacity gives way to the current frame: with room for 2, all three texts stay, since quads
// already queued may still refer to their textures. Once the next frame has begun and "four" is
// added, the size is back at 2, so two old entries are gone, "one" among them.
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
    // Four characters against two should be about twice as wide; 1.5 leaves room for margins and
    // rounding. The height depends on the size, not on the length.
    EXPECT_GT(long_.x, short_.x * 1.5f);
    EXPECT_NEAR(long_.y, short_.y, 1.0f);
    // Empty text is a valid request: it measures zero and gets texture id 0, which stands for no
    // texture.
    EXPECT_EQ(cache.Measure("", 30), Vec2{});
    EXPECT_EQ(cache.Get("", 30).texture, 0u);
}

TEST_F(TextCacheTest, MultipleLinesStack) {
    TextCache cache;
    const Vec2 one = cache.Measure("入圣", 30);
    const Vec2 two = cache.Measure("入圣\n齐天", 30);
    // Less than double is accepted, because the line spacing may be smaller than the height of a
    // one-line image.
    EXPECT_GT(two.y, one.y * 1.6f);
}

// Laid out glyph by glyph, a text takes the room its whole-line image takes, so alignment and
// measuring do not move when text is drawn from the atlas. The widths may differ by the rounding
// of the pen to whole pixels, a third of a pixel a character at most; the heights are the same.
TEST_F(TextCacheTest, LayoutTakesTheSizeOfTheLineImage) {
    TextCache cache;
    const char* const texts[] = {"00:00:185", "12:34:567", "齐天 Qitian", "暂停", "Wavy jig", "入圣\n齐天"};
    for (const char* text : texts) {
        for (int size : {14, 24, 40}) {
            // Held by value, since the Layout call that follows works on the same cache.
            const TextImage image = cache.Get(text, size);
            const TextLayout& layout = cache.Layout(text, size);
            // Counts code points, not bytes, because NextCodepoint moves pos past a whole
            // character. "齐天 Qitian" is 13 bytes but 9 characters, and counting bytes would make
            // the tolerance below too loose.
            int characters = 0;
            for (std::size_t pos = 0; pos < std::string_view(text).size(); ++characters)
                NextCodepoint(text, pos);
            // The division is in whole numbers: 9 characters allow 1 + 9 / 3 = 4 pixels of
            // difference, 2 characters allow 1.
            EXPECT_NEAR(layout.width, image.width, 1 + characters / 3) << text << " at " << size;
            EXPECT_EQ(layout.height, image.height) << text << " at " << size;
            for (const GlyphQuad& q : layout.quads) {
                EXPECT_GE(q.topLeft.x, 0.0f) << text;
                EXPECT_GE(q.topLeft.y, 0.0f) << text;
                // The right edge gets a pixel of slack for the rounding of the pen; the bottom
                // edge gets none, since the heights must agree exactly.
                EXPECT_LE(q.topLeft.x + q.size.x, static_cast<float>(layout.width) + 1.0f) << text;
                EXPECT_LE(q.topLeft.y + q.size.y, static_cast<float>(layout.height)) << text;
            }
        }
    }
}

// The battle clock changes every frame: once its digits are in the atlas, a new time makes no
// texture, changes no texture's pixels and rasterises nothing.
TEST_F(TextCacheTest, AChangingNumberAddsNoTexture) {
    TextCache cache;
    // Puts the ten digits and the colon into the atlas first. The size has to be the one used in
    // the loop, or the loop would rasterise glyphs of its own.
    cache.Layout("0123456789:", 30);
    const std::size_t pages = cache.atlas().pageCount();
    // The page of one digit stands for all of them: the loop demands that each later quad lies on
    // this same page.
    const TextureId page = cache.Layout("0", 30).quads.at(0).texture;
    const std::uint32_t version = TextureRegistry::Find(page)->version();
    const std::uint64_t misses = cache.glyphMisses();
    const std::uint64_t lineMisses = cache.misses();
    for (const char* time : {"00:00:185", "00:01:002", "12:59:999", "03:47:610"}) {
        // A frame starts for each time, as it would for a running clock, so the test also shows
        // that the atlas page survives from frame to frame.
        cache.BeginFrame();
        const TextLayout& layout = cache.Layout(time, 30);
        // One quad for each character, colons included: "00:00:185" has 9.
        EXPECT_EQ(layout.quads.size(), 9u) << time;
        for (const GlyphQuad& q : layout.quads)
            EXPECT_EQ(q.texture, page) << time;
    }
    EXPECT_EQ(cache.glyphMisses(), misses);
    EXPECT_EQ(cache.misses(), lineMisses) << "no whole-line image either";
    EXPECT_EQ(cache.atlas().pageCount(), pages);
    EXPECT_EQ(TextureRegistry::Find(page)->version(), version) << "nothing to upload again";
}

// Different digits are different quads: the layout follows the text, not a stale copy.
TEST_F(TextCacheTest, LayoutFollowsTheText) {
    TextCache cache;
    const TextLayout& first = cache.Layout("10", 30);
    // Copies the quads of the text "10", because the next Layout call may reuse what the reference
    // points at.
    const std::vector<GlyphQuad> ten(first.quads.begin(), first.quads.end());
    const TextLayout& second = cache.Layout("01", 30);
    ASSERT_EQ(ten.size(), 2u);
    ASSERT_EQ(second.quads.size(), 2u);
    // The atlas position tells which glyph a quad shows. In "10" the 0 is quad 1, in "01" it is
    // quad 0, so the two must share their uv0.
    EXPECT_EQ(second.quads[0].uv0, ten[1].uv0) << "the 0 comes first now";
    EXPECT_EQ(second.quads[1].uv0, ten[0].uv0);
    EXPECT_LT(second.quads[0].topLeft.x, second.quads[1].topLeft.x);
}

// Sizes come and go (zooms, big countdown letters): past its bound the atlas starts over between
// frames, never under a frame's quads.
TEST_F(TextCacheTest, AnAtlasPastItsBoundStartsOverBetweenFrames) {
    TextCache cache;
    int size = 200;
    // Fills the atlas within a single frame. Each new size needs nine large glyphs of its own, so
    // pages pile up until the bound is passed. There is no BeginFrame in the loop, as it would let
    // the atlas start over before the check.
    while (cache.atlas().pageCount() <= TextCache::kMaxAtlasPages) {
        cache.Layout("齐天大圣广智虎先锋", size);
        size = size == TextCache::kMaxPixelSize ? 200 : size + 1;
    }
    const TextLayout& layout = cache.Layout("齐", size);
    const TextureId used = layout.quads.at(0).texture;
    EXPECT_NE(TextureRegistry::Find(used), nullptr) << "still there within the frame";
    cache.BeginFrame();
    // Starting over leaves one page, not none, even before any new text has been laid out.
    EXPECT_EQ(cache.atlas().pageCount(), 1u);
    EXPECT_FALSE(cache.Layout("齐", size).quads.empty()) << "and drawn again after";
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
        // The scan covers exactly the label's box: it starts at the default corner (4, 4) and
        // takes its size from the image that Draw stored during Frame().
        for (int y = 4; y < 4 + label.drawn.height; ++y) {
            for (int x = 4; x < 4 + label.drawn.width; ++x)
                lit += Brightness(render->ReadPixel(x, y)) > 300 ? 1 : 0;
        }
        EXPECT_GT(lit, 40) << text;
        // A pixel three columns to the right of the box must still be black, so the text does not
        // spill out.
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
            // Blending red over a black background changes the red channel alone, so even the soft
            // edge pixels may hold no green or blue.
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
        // The list is replaced before the base set-up runs, so that the renderer is set up with no
        // font to be found.
        Fonts::SetSearchList({{"/nowhere/missing-cjk.ttc", 0}});
        RenderTest::SetUp();
    }
    // The search list is shared by the whole process; left in place, it would take the fonts away
    // from the tests that run afterwards.
    void TearDown() override { Fonts::ResetSearchList(); }
};

TEST_F(MissingFontTest, WarnsAndStillDraws) {
    EXPECT_FALSE(render->text().hasFont());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nowhere/missing-cjk.ttc"));
    auto& label = tw.Create("label").AddComponent<ScreenLabel>();
    label.text = "齐天 Qitian 0.1";
    label.size = 18;
    Frame();
    // Stops here if nothing was drawn, since the loops below would then scan an empty area and
    // report a less telling failure.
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
