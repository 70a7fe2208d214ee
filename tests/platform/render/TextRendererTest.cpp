/*
 * Checks where world-space text lands in the frame by counting lit pixels in rectangles around its
 * object, and that a renderer left without text adds no triangles.
 */
#include "platform/render/TextRenderer.h"

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/core/Object.h"

namespace platform {
namespace {

using testing::Brightness;
using testing::RenderTest;

class TextRendererTest : public RenderTest {
  protected:
    // The right and bottom bounds are excluded: a y range of 14 to 30 covers rows 14 to 29.
    int LitIn(int x0, int y0, int x1, int y1) {
        int lit = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x)
                lit += Brightness(render->ReadPixel(x, y)) > 0 ? 1 : 0;
        }
        return lit;
    }
};

TEST_F(TextRendererTest, StandsAtItsObjectInWorldUnits) {
    Object& o = tw.Create("sign");
    o.transform.localPosition = {-50, 20};
    auto& t = o.AddComponent<TextRenderer>();
    t.text = "定 88";
    t.lineHeight = 16.0f;
    t.anchor = {0.0f, 0.0f};  // bottom-left at the object
    Frame();
    // World (-50, 20) is pixel (50, 30); the text rises above it and runs to the right.
    EXPECT_GT(LitIn(50, 14, 90, 30), 20);
    EXPECT_EQ(LitIn(0, 0, 48, 100), 0);
    EXPECT_EQ(LitIn(50, 32, 200, 100), 0);
}

TEST_F(TextRendererTest, EmptyTextDrawsNothing) {
    tw.Create("sign").AddComponent<TextRenderer>();
    Frame();
    EXPECT_EQ(render->lastStats().triangles, 0);
}

}  // namespace
}  // namespace platform
