/*
 * Checks that the focus frame draws while its button is selected and that its strips lie outside
 * the button. The fixture puts the frame on the button's own object, and Draw() calls Populate
 * directly, with no canvas pass between them, so an empty list is the frame's own decision.
 * Selection is changed through the button or the event system, and a fresh list is drawn after
 * each change.
 */
#include "platform/ui/SelectionFrame.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Button.h"

namespace platform::testing {
namespace {

class SelectionFrameTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        es = &MakeEventSystem();
        canvas = &MakeCanvas();
        Image& plate = MakeImage(canvas->object(), "button", {100, 100}, {200, 80});
        button = &plate.object().AddComponent<Button>();
        frame = &plate.object().AddComponent<SelectionFrame>();
        frame->margin = 6.0f;
        frame->thickness = 4.0f;
    }
    // The frame's triangles for the button's rectangle (local space = screen here).
    DrawList Draw() {
        DrawList list;
        UiDrawContext ctx{list};
        // The identity matrix and the button's own rectangle keep the vertices in the same
        // coordinates as the expected numbers.
        frame->Populate(ctx, Matrix2D{1, 0, 0, 1, 0, 0}, Rect{100, 100, 200, 80}, 1.0f);
        return list;
    }
    EventSystem* es = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
    SelectionFrame* frame = nullptr;
};

TEST_F(SelectionFrameTest, DrawsOnlyWhileItsControlHasTheFocus) {
    EXPECT_TRUE(Draw().vertices().empty());
    PointerEventData hover;
    button->OnPointerEnter(hover);
    EXPECT_TRUE(Draw().vertices().empty()) << "hovering is the tint's business, not the frame's";
    button->Select();
    EXPECT_TRUE(frame->Shows());
    // Each strip is a quad of two triangles, so six vertices.
    EXPECT_EQ(Draw().vertices().size(), 4u * 6u) << "four strips";
    es->SetSelectedGameObject(nullptr);
    EXPECT_TRUE(Draw().vertices().empty());
}

TEST_F(SelectionFrameTest, RingsTheRectangleOutsideItsEdge) {
    frame->color = Color::Hex(0xF0CB62);
    button->Select();
    const DrawList list = Draw();
    // The limits start at opposite extremes so that the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : list.vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        EXPECT_NEAR(v.color.r, 0xF0 / 255.0f, 1e-3f);
        // No strip covers the button itself.
        const bool insideButton =
            v.position.x > 100 && v.position.x < 300 && v.position.y > 100 && v.position.y < 180;
        // The comparison is strict, so a vertex exactly on the button's edge would pass.
        EXPECT_FALSE(insideButton) << v.position.x << ", " << v.position.y;
    }
    // The outer edge is margin plus thickness away, 6 + 4 = 10, which gives 90 to 310 across and
    // 90 to 190 down.
    EXPECT_FLOAT_EQ(minX, 100 - 10);
    EXPECT_FLOAT_EQ(maxX, 300 + 10);
    EXPECT_FLOAT_EQ(minY, 100 - 10);
    EXPECT_FLOAT_EQ(maxY, 180 + 10);
}

}  // namespace
}  // namespace platform::testing
