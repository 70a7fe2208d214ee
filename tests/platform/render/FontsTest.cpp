/*
 * Checks how Fonts picks a font face: the override first, then the search list, with a warning
 * when the outcome is poor. Each test sets the override or list, calls Resolve and looks at the
 * chosen face, the faces tried and the captured log. These settings belong to Fonts as a whole and
 * not to an object, so the fixture puts them back after each test. Several tests need real font
 * files installed on the machine.
 */
#include "platform/render/Fonts.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(TTF_Init(), 0); }
    // Settings left behind would reach the next test, since Fonts is used without an instance.
    // SDL_ttf is shut down last, matching the TTF_Init in SetUp.
    void TearDown() override {
        Fonts::SetOverride("");
        Fonts::ResetSearchList();
        TTF_Quit();
    }
    LogCapture log;
};

TEST_F(FontsTest, KnownPlacesStartWithTheDebianCjkFonts) {
    const auto list = Fonts::DefaultSearchList();
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list[0], (FontFace{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}));
    EXPECT_EQ(list[1], (FontFace{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2}));
}

TEST_F(FontsTest, FindsAChineseFontHere) {
    const auto found = Fonts::Resolve();
    ASSERT_TRUE(found.face.has_value());
    ASSERT_TRUE(found.hasChinese) << "no Chinese font installed: scripts/setup installs fonts-wqy-microhei";
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "font"));
}

TEST_F(FontsTest, OverrideComesFirst) {
    // The usual face is looked up before the settings change, which yields a path that is known to
    // load on this machine.
    const auto usual = Fonts::Resolve();
    ASSERT_TRUE(usual.face.has_value());
    Fonts::SetOverride(usual.face->path, usual.face->faceIndex);
    // With no known places left, only the override can supply the face, so exactly one face is
    // tried.
    Fonts::SetSearchList({});
    const auto found = Fonts::Resolve();
    ASSERT_TRUE(found.face.has_value());
    EXPECT_EQ(*found.face, *usual.face);
    EXPECT_EQ(found.tried.size(), 1u);
}

TEST_F(FontsTest, BrokenOverrideWarnsAndFallsBackToKnownPlaces) {
    Fonts::SetOverride("/nonexistent/font.ttf");
    const auto found = Fonts::Resolve();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/font.ttf"));
    EXPECT_TRUE(found.face.has_value()) << "the known places still serve";
    EXPECT_NE(found.face->path, "/nonexistent/font.ttf");
}

TEST_F(FontsTest, NothingFoundWarnsNamingWhatWasSearched) {
    // Both entries must appear in one message, in search order and with their face numbers, so
    // that a reader of the log can see what to install.
    Fonts::SetSearchList({{"/nowhere/a.ttc", 0}, {"/nowhere/b.ttf", 1}});
    const auto found = Fonts::Resolve();
    EXPECT_FALSE(found.face.has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nowhere/a.ttc (face 0), /nowhere/b.ttf (face 1)"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "built-in bitmap font"));
}

TEST_F(FontsTest, LatinOnlyFontIsALastResortWithAWarning) {
    const FontFace dejavu{"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0};
    // DejaVu Sans is the only candidate, so Resolve has to accept a face without Chinese: it
    // returns the face, leaves hasChinese false and warns.
    Fonts::SetSearchList({dejavu});
    const auto found = Fonts::Resolve();
    ASSERT_TRUE(found.face.has_value()) << "DejaVu Sans is missing: scripts/setup installs fonts-dejavu-core";
    EXPECT_EQ(*found.face, dejavu);
    EXPECT_FALSE(found.hasChinese);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no Chinese font found"));
}

TEST_F(FontsTest, EachTextCacheAsksButTheSameWarningIsGivenOnceUntilTheSettingsChange) {
    const std::vector<FontFace> nowhere{{"/nowhere/a.ttc", 0}};
    Fonts::SetSearchList(nowhere);
    for (int cache = 0; cache < 3; ++cache)
        EXPECT_FALSE(Fonts::Resolve().face.has_value());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // Setting even the same list again counts as a change and lets the warning through once more,
    // taking the count from 1 to 2.
    Fonts::SetSearchList(nowhere);
    Fonts::Resolve();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "new settings, new news";
    // The search list still leads nowhere, so the first Resolve adds two warnings, one for the
    // override and one for the search, and the second adds none: 2 + 2 = 4.
    Fonts::SetOverride("/nowhere/mine.ttf");
    Fonts::Resolve();
    Fonts::Resolve();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nowhere/mine.ttf"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 4) << "the broken override and the empty search, once each";
}

}  // namespace
}  // namespace platform
