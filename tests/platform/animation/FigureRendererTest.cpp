/*
 * Builds small figures in code, hangs them on a world object through a renderer component and
 * reads back the vertices and batches that Submit leaves in a draw list. No window or GPU is
 * touched by the checks, since they look at the list alone.
 */
#include "platform/animation/FigureRenderer.h"

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "support/TestWorld.h"

namespace platform {
namespace {

class FigureRendererTest : public testing::WorldTest {};

// A white two by one box on a root bone (parent -1), with sorting order 1 of its own.
std::shared_ptr<FigureDef> OneBox() {
    auto def = std::make_shared<FigureDef>();
    def->bones.push_back({"body", -1, 2.0f, 0.0f, {}});
    def->parts.push_back({0, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, Color(1, 1, 1, 1), 1});
    return def;
}

TEST_F(FigureRendererTest, SubmitsTheFigureWhereTheObjectStandsMirroredByItsFacing) {
    Object& o = world.CreateObject("fighter");
    o.transform.localPosition = {10, 5};
    o.transform.localScale = {-1, 1};
    auto& renderer = o.AddComponent<FigureRenderer>(OneBox());
    renderer.sortingOrder = 4;
    renderer.SetTint(Color(1, 0, 0, 1));
    EXPECT_EQ(renderer.GetTint(), Color(1, 0, 0, 1));

    DrawList list;
    Camera camera;
    DrawContext ctx{list, {640, 360}, camera};
    renderer.Submit(ctx);
    ASSERT_EQ(list.batches().size(), 1u);
    // The renderer's order 4 plus the part's own 1.
    EXPECT_EQ(list.batches()[0].sortingOrder, 5);
    // Four corners become a fan of two triangles, so six vertices.
    ASSERT_EQ(list.vertices().size(), 6u);
    EXPECT_FLOAT_EQ(list.vertices()[1].position.x, 8.0f);  // (2, 0) mirrored about x = 10
    EXPECT_FLOAT_EQ(list.vertices()[1].position.y, 5.0f);
    EXPECT_FLOAT_EQ(list.vertices()[1].color.g, 0.0f);
}

TEST_F(FigureRendererTest, WithoutAFigureNothingIsDrawn) {
    Object& o = world.CreateObject("empty");
    auto& renderer = o.AddComponent<FigureRenderer>();
    DrawList list;
    Camera camera;
    DrawContext ctx{list, {640, 360}, camera};
    renderer.Submit(ctx);
    // A missing figure must leave Submit harmless.
    EXPECT_TRUE(list.vertices().empty());
}

}  // namespace
}  // namespace platform
