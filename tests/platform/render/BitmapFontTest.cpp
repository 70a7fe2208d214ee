/*
 * Checks the built-in bitmap font from text to pixels. The table feeds byte strings through
 * NextCodepoint and compares the codepoints, including what comes out of broken UTF-8. The other
 * tests measure text, render it to textures and count opaque pixels, so glyphs are compared by how
 * much they draw and not by stored images.
 */
#include "platform/render/BitmapFont.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseName.h"

namespace platform {
namespace {

struct Utf8Case {
    const char* name;
    std::string text;
    std::vector<char32_t> expected;
};

class Utf8Table : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Table, Decodes) {
    const Utf8Case& c = GetParam();
    std::vector<char32_t> out;
    // NextCodepoint moves pos itself, so the loop ends only if it steps forward even on broken
    // bytes. For "\xFFZ" the bad byte gives one 0xFFFD and the Z after it must survive.
    for (std::size_t pos = 0; pos < c.text.size();)
        out.push_back(NextCodepoint(c.text, pos));
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, Utf8Table,
                         ::testing::Values(Utf8Case{"Ascii", "A1", {U'A', U'1'}},
                                           Utf8Case{"Chinese", "齐天", {0x9F50, 0x5929}},
                                           Utf8Case{"TwoByteLatin", "é!", {0xE9, U'!'}},
                                           Utf8Case{"FourByteEmoji", "\xF0\x9F\x90\x92", {0x1F412}},
                                           Utf8Case{"CutShort", "\xE9\xBD", {0xFFFD}},
                                           Utf8Case{"NotALeadByte", "\xFFZ", {0xFFFD, U'Z'}},
                                           Utf8Case{"BadContinuation", "\xE9Z", {0xFFFD, U'Z'}}),
                         testing_support::CaseName());

// Counts pixels more than half opaque, a cheap fingerprint of a glyph: different counts prove
// different drawings, but equal counts do not prove equal ones.
int Opaque(const Texture& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x)
            n += t.GetPixel(x, y).a > 0.5f ? 1 : 0;
    }
    return n;
}

TEST(BitmapFont, MeasuresCellsAndLines) {
    int w = 0, h = 0;
    BitmapFont::Measure("ABC", 9, w, h);
    EXPECT_EQ(w, 18);
    EXPECT_EQ(h, 9);
    // Width follows the longest line, here three characters, and height the number of lines; size
    // 18 doubles the 6 x 9 cell, giving 36 x 36.
    BitmapFont::Measure("AB\n齐天虎", 18, w, h);
    EXPECT_EQ(w, 3 * 6 * 2);
    EXPECT_EQ(h, 2 * 9 * 2);
}

TEST(BitmapFont, GlyphsDifferAndUnknownCharactersAreBoxes) {
    const auto a = BitmapFont::Render("A", 9);
    const auto one = BitmapFont::Render("1", 9);
    const auto han = BitmapFont::Render("齐", 9);
    const auto tian = BitmapFont::Render("天", 9);
    EXPECT_GT(Opaque(*a), 5);
    EXPECT_NE(Opaque(*a), Opaque(*one));
    // The outline of a 5 x 7 box is 2 * 5 + 2 * 5 = 20 pixels, corners counted once.
    EXPECT_EQ(Opaque(*han), 20) << "a 5 x 7 hollow box";
    EXPECT_EQ(Opaque(*han), Opaque(*tian));
    EXPECT_TRUE(BitmapFont::HasGlyph(U'q'));
    EXPECT_FALSE(BitmapFont::HasGlyph(0x9F50));
}

TEST(BitmapFont, LowerCaseDrawsAsCapitals) {
    const auto lower = BitmapFont::Render("qitian", 9);
    const auto upper = BitmapFont::Render("QITIAN", 9);
    ASSERT_EQ(lower->width(), upper->width());
    for (int y = 0; y < lower->height(); ++y) {
        for (int x = 0; x < lower->width(); ++x)
            EXPECT_EQ(lower->GetPixel(x, y), upper->GetPixel(x, y));
    }
}

TEST(BitmapFont, ScalesByWholePixels) {
    EXPECT_EQ(BitmapFont::ScaleFor(4), 1);
    EXPECT_EQ(BitmapFont::ScaleFor(18), 2);
    EXPECT_EQ(BitmapFont::ScaleFor(36), 4);
    const auto big = BitmapFont::Render("A", 36);
    // Scale 4 turns each font pixel into a 4 x 4 block, hence 16 times the count.
    EXPECT_EQ(Opaque(*big), Opaque(*BitmapFont::Render("A", 9)) * 16);
}

}  // namespace
}  // namespace platform
