/*
 * Checks the triangles that BuildImageMesh produces for the shapes and fill methods of an image,
 * and the polygon helpers ClipConvex, IsConvex and ConvexHull. Filled prepares the parameters,
 * Mesh runs the builder, and the result is judged by Area and by Covered at chosen points. The
 * tests do not depend on how a shape is cut into triangles. Coordinates have y down, so a larger y
 * is lower on the screen.
 */
#include "platform/ui/ImageGeometry.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform::testing {
namespace {

// Returns a flat list with three points to a triangle. The scratch buffers are new on each call,
// so no test sees leftovers from an earlier mesh.
std::vector<Vec2> Mesh(const ImageMeshParams& p) {
    ImageMeshScratch scratch;
    std::vector<Vec2> triangles;
    BuildImageMesh(p, scratch, triangles);
    return triangles;
}

// What origin means depends on the method: the same number is a side for the straight fills and a
// start direction for the radial one.
ImageMeshParams Filled(FillMethod method, int origin, float amount, bool clockwise = true) {
    ImageMeshParams p;
    p.rect = {0, 0, 100, 100};
    p.filled = true;
    p.fillMethod = method;
    p.fillOrigin = origin;
    p.fillAmount = amount;
    p.clockwise = clockwise;
    return p;
}

// Points in inside must be covered and points in outside must not. They lie a few pixels off the
// fill's edge, such as x = 45 and x = 55 around an edge at 50, so rounding cannot flip a result.
struct FillCase {
    const char* name;
    ImageMeshParams params;
    std::vector<Vec2> inside, outside;
};

// A 100 x 100 rectangle at the origin (y down), filled half way in each way we offer.
TEST(ImageGeometryTest, HalfFillCoversTheRightHalf) {
    // In the last case the sweep starts at the right and goes clockwise through bottom, left and
    // top. Three quarters of it leave just the top-right quadrant open, where (60, 20) and (90,
    // 30) lie.
    const FillCase cases[] = {
        {"horizontal from left",
         Filled(FillMethod::Horizontal, fill_origin::kLeft, 0.5f),
         {{10, 50}, {45, 5}},
         {{55, 50}, {90, 95}}},
        {"horizontal from right",
         Filled(FillMethod::Horizontal, fill_origin::kRight, 0.5f),
         {{60, 50}, {95, 95}},
         {{45, 50}, {5, 5}}},
        {"vertical from bottom",
         Filled(FillMethod::Vertical, fill_origin::kBottom, 0.5f),
         {{50, 60}, {5, 95}},
         {{50, 45}, {95, 5}}},
        {"vertical from top",
         Filled(FillMethod::Vertical, fill_origin::kTop, 0.5f),
         {{50, 40}, {95, 5}},
         {{50, 55}, {5, 95}}},
        // Clockwise on screen from the bottom: bottom, then left, then top — the left half.
        {"radial from bottom clockwise",
         Filled(FillMethod::Radial360, fill_origin::kRadialBottom, 0.5f),
         {{20, 50}, {45, 90}, {45, 10}},
         {{80, 50}, {55, 90}, {55, 10}}},
        {"radial from bottom anticlockwise",
         Filled(FillMethod::Radial360, fill_origin::kRadialBottom, 0.5f, false),
         {{80, 50}, {55, 90}},
         {{20, 50}, {45, 90}}},
        {"radial from top clockwise",
         Filled(FillMethod::Radial360, fill_origin::kRadialTop, 0.5f),
         {{80, 50}, {55, 10}, {55, 90}},
         {{20, 50}, {45, 10}}},
        // A quarter clockwise from the top covers the top-right quadrant only.
        {"radial quarter from top",
         Filled(FillMethod::Radial360, fill_origin::kRadialTop, 0.25f),
         {{60, 20}, {90, 40}},
         {{40, 20}, {60, 80}, {90, 60}}},
        {"radial three quarters from right",
         Filled(FillMethod::Radial360, fill_origin::kRadialRight, 0.75f),
         {{60, 80}, {40, 80}, {40, 20}},
         {{60, 20}, {90, 30}}},
    };
    for (const FillCase& c : cases) {
        const std::vector<Vec2> t = Mesh(c.params);
        for (Vec2 p : c.inside)
            EXPECT_TRUE(Covered(t, p)) << c.name << " should cover " << p.x << "," << p.y;
        for (Vec2 p : c.outside)
            EXPECT_FALSE(Covered(t, p)) << c.name << " should leave " << p.x << "," << p.y;
    }
}

// For straight fills an amount of 0.3 must give 3000 of the 10000 square pixels. For the radial
// fill the loop asks only that the area grows with the amount: a 36 degree wedge from the middle
// of a side covers 1250 * tan(36°), about 908, and not a tenth of the square. lastRadial starts at
// 0, so the smallest amount must already draw something.
TEST(ImageGeometryTest, FillAreaIsProportionalToTheAmount) {
    float lastRadial = 0.0f;
    for (float amount : {0.1f, 0.3f, 0.5f, 0.77f}) {
        EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Horizontal, 0, amount))), 10000.0f * amount, 0.5f);
        EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Vertical, 1, amount))), 10000.0f * amount, 0.5f);
        const float radial = Area(Mesh(Filled(FillMethod::Radial360, 2, amount)));
        EXPECT_GT(radial, lastRadial) << amount;
        lastRadial = radial;
    }
    // A radial sweep of a square is not proportional to the angle, but a half is exactly half from
    // every origin, in both directions.
    for (int origin = 0; origin < 4; ++origin) {
        EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Radial360, origin, 0.5f))), 5000.0f, 0.5f) << origin;
        EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Radial360, origin, 0.5f, false))), 5000.0f, 0.5f) << origin;
    }
    // A quarter turn from the middle of a side ends at the middle of the next, which makes it
    // exactly one 50 x 50 quadrant.
    EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Radial360, 3, 0.25f))), 2500.0f, 0.5f);
}

// Nothing to draw means an empty list, not triangles without area.
TEST(ImageGeometryTest, EmptyAndFullFills) {
    EXPECT_TRUE(Mesh(Filled(FillMethod::Horizontal, 0, 0.0f)).empty());
    EXPECT_TRUE(Mesh(Filled(FillMethod::Radial360, 0, 0.0f)).empty());
    EXPECT_NEAR(Area(Mesh(Filled(FillMethod::Radial360, 0, 1.0f))), 10000.0f, 0.5f);
    // The amount is full here, so the missing width alone has to empty the mesh.
    ImageMeshParams empty = Filled(FillMethod::Horizontal, 0, 1.0f);
    empty.rect = {0, 0, 0, 10};
    EXPECT_TRUE(Mesh(empty).empty());
}

TEST(ImageGeometryTest, ShapesCoverWhatTheyShould) {
    ImageMeshParams p;
    p.rect = {0, 0, 100, 100};

    p.shape = ImageShape::Circle;
    std::vector<Vec2> circle = Mesh(p);
    // The circle is drawn with straight edges, so its area falls a little short of 7854. A regular
    // polygon with its corners on the circle needs at least 30 sides to stay within 60.
    EXPECT_NEAR(Area(circle), kPi * 50.0f * 50.0f, 60.0f);
    EXPECT_TRUE(Covered(circle, {50, 50}));
    EXPECT_FALSE(Covered(circle, {3, 3}));

    p.shape = ImageShape::RoundedRectangle;
    p.cornerRadius = 20.0f;
    std::vector<Vec2> rounded = Mesh(p);
    EXPECT_TRUE(Covered(rounded, {50, 2}));
    // The corner's arc is centred on (20, 20). (10, 10) is about 14 away from it and inside the
    // radius of 20, while (1, 1) is about 27 away and cut off.
    EXPECT_TRUE(Covered(rounded, {10, 10}));
    EXPECT_FALSE(Covered(rounded, {1, 1}));
    // Each corner loses a 20 x 20 square less a quarter circle, about 86, so roughly 9657 remains.
    EXPECT_NEAR(Area(rounded), 10000.0f - (4.0f - kPi) * 400.0f, 15.0f);

    // Polygon points are fractions of the rectangle: these become (50, 0), (100, 100) and (0,
    // 100), half of its area. At y = 10 the left edge is at x = 45, so (10, 10) is outside.
    const Vec2 triangle[] = {{0.5f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    p.shape = ImageShape::Polygon;
    p.polygon = triangle;
    std::vector<Vec2> poly = Mesh(p);
    EXPECT_NEAR(Area(poly), 5000.0f, 0.5f);
    EXPECT_TRUE(Covered(poly, {50, 50}));
    EXPECT_FALSE(Covered(poly, {10, 10}));

    // Too few points: the rectangle.
    p.polygon = std::span<const Vec2>(triangle, 2);
    EXPECT_NEAR(Area(Mesh(p)), 10000.0f, 0.5f);
}

// Points with dot(normal, p) >= distance are kept. Cutting at x = 4 leaves the four-cornered piece
// from 4 to 10. The second call reuses out and must replace its contents, as the whole square lies
// below x = 20.
TEST(ImageGeometryTest, ClipConvexKeepsThePositiveSide) {
    const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<Vec2> out;
    ClipConvex(square, {1, 0}, 4.0f, out);  // x >= 4
    ASSERT_EQ(out.size(), 4u);
    for (Vec2 p : out)
        EXPECT_GE(p.x, 4.0f - 1e-5f);
    ClipConvex(square, {1, 0}, 20.0f, out);
    EXPECT_TRUE(out.empty());
}

// The bowtie crosses itself, so it turns both ways although its points are the corners of a
// square. In dented the point (0.5, 0.2) lies inside the others, and the hull drops it and keeps
// the four corners.
TEST(ImageGeometryTest, ConvexityAndHull) {
    const Vec2 square[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vec2 bowtie[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    const Vec2 dented[] = {{0, 0}, {1, 0}, {0.5f, 0.2f}, {1, 1}, {0, 1}};
    EXPECT_TRUE(IsConvex(square));
    EXPECT_FALSE(IsConvex(bowtie));
    EXPECT_FALSE(IsConvex(dented));
    const std::vector<Vec2> hull = ConvexHull(dented);
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_TRUE(IsConvex(hull));
}

}  // namespace
}  // namespace platform::testing
