/*
 * Checks the splash's version text, and its painting by reading pixels of a drawn frame. The text
 * test needs no renderer; the painting tests call Open with a frame size first, then add the
 * splash to an object and Step once before they read.
 */
#include "content/TitleSplash.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/render/RenderFixture.h"

namespace platform {
namespace {

using content::TitleSplash;

using testing::Brightness;

class TitleSplashTest : public testing::WorldTest {
  protected:
    void Open(int w, int h) {
        RenderOptions options;
        options.width = w;
        options.height = h;
        std::string error;
        render = &world.AddSystem(RenderSystem::Create(world, options, error));
    }
    RenderSystem* render = nullptr;
};

TEST_F(TitleSplashTest, VersionLineIsInBothScripts) {
    TitleSplash splash("0.1.0");
    EXPECT_EQ(splash.versionLine(), "版本 0.1.0 · Version 0.1.0");
    EXPECT_STREQ(TitleSplash::kTitle, "齐天 Qitian");
    splash.SetVersion("");
    EXPECT_TRUE(splash.versionLine().empty());
}

TEST_F(TitleSplashTest, PaintsPaperRidgesAndTheTitle) {
    Open(640, 360);
    tw.Create("splash").AddComponent<TitleSplash>("0.1.0");
    Step();
    const Rgba8 sky = render->ReadPixel(20, 10);
    EXPECT_GT(Brightness(sky), 3 * 200) << "rice paper at the top";
    EXPECT_LT(Brightness(render->ReadPixel(20, 350)), Brightness(sky)) << "ink ridges below";
    // The title line sits across the middle near 22% of the height: dark ink strokes on paper.
    int ink = 0;
    // 22% of 360 is about 79, so rows 80 to 124 hold the title, and columns 200 to 439 centre on
    // 320. Of these 10800 pixels over 300 must be dark.
    for (int y = 80; y < 125; ++y) {
        for (int x = 200; x < 440; ++x)
            ink += Brightness(render->ReadPixel(x, y)) < 200 ? 1 : 0;
    }
    EXPECT_GT(ink, 300);
}

TEST_F(TitleSplashTest, FillsAnyFrameShape) {
    // A tall frame, the opposite of the wide one above; column 295 shows that the paper reaches
    // the right edge.
    Open(300, 600);
    tw.Create("splash").AddComponent<TitleSplash>("2.0");
    Step();
    EXPECT_GT(Brightness(render->ReadPixel(150, 5)), 3 * 200);
    EXPECT_GT(Brightness(render->ReadPixel(295, 5)), 3 * 200);
}

}  // namespace
}  // namespace platform
