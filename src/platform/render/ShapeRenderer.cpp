/*
 * Turns shapes into one flat list of local-space triangles and replays that list whenever a copy
 * is drawn. Outlines are fanned, while rectangles and raw triangles are written straight in. Every
 * path appends equally many points and colours, in whole triangles, because drawing walks both
 * lists with one index. Shapes accumulate until cleared, and later ones follow earlier ones into
 * the batch.
 */
#include "platform/render/ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"

namespace platform {

// Joins the first point to each following edge, so n points give n - 2 triangles: a 24-point ring
// gives 22. Fewer than three points add nothing. The fan covers the outline correctly only if it
// is convex.
void ShapeRenderer::AddFan(std::span<const Vec2> points, Color color) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        points_.insert(points_.end(), {points[0], points[i], points[i + 1]});
        colors_.insert(colors_.end(), {color, color, color});
    }
}

void ShapeRenderer::AddPolygon(std::span<const Vec2> points, Color color) {
    AddFan(points, color);
}

void ShapeRenderer::AddCircle(Vec2 center, float radius, Color color, int segments) {
    segments = std::max(segments, 3);
    std::vector<Vec2> ring(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        ring[static_cast<std::size_t>(i)] = center + Vec2{std::cos(a), std::sin(a)} * radius;
    }
    AddFan(ring, color);
}

// Both half circles include their end points, so 10 segments per end give 22 outline points and 20
// triangles. The fan closes the straight sides by itself.
void ShapeRenderer::AddCapsule(Vec2 a, Vec2 b, float radius, Color color, int segmentsPerEnd) {
    segmentsPerEnd = std::max(segmentsPerEnd, 2);
    Vec2 axis = b - a;
    // Ends closer than about 1e-6 units give no usable direction to normalise, so the capsule
    // becomes a circle.
    if (axis.LengthSquared() < 1e-12f) {
        AddCircle(a, radius, color, segmentsPerEnd * 2);
        return;
    }
    axis = axis.Normalized();
    const float base = std::atan2(axis.y, axis.x);
    std::vector<Vec2> outline;
    outline.reserve(static_cast<std::size_t>(segmentsPerEnd + 1) * 2);
    // Half circle around b from -90 to +90 degrees of the axis, then around a from +90 to +270.
    for (int i = 0; i <= segmentsPerEnd; ++i) {
        const float t = base - kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(segmentsPerEnd);
        outline.push_back(b + Vec2{std::cos(t), std::sin(t)} * radius);
    }
    for (int i = 0; i <= segmentsPerEnd; ++i) {
        const float t = base + kPi * 0.5f + kPi * static_cast<float>(i) / static_cast<float>(segmentsPerEnd);
        outline.push_back(a + Vec2{std::cos(t), std::sin(t)} * radius);
    }
    AddFan(outline, color);
}

void ShapeRenderer::AddRect(const Rect& r, Color color) {
    AddGradientRect(r, color, color);
}

void ShapeRenderer::AddGradientRect(const Rect& r, Color bottom, Color top) {
    const Vec2 bl{r.x, r.y}, br{r.xMax(), r.y}, tr{r.xMax(), r.yMax()}, tl{r.x, r.yMax()};
    points_.insert(points_.end(), {bl, br, tr, bl, tr, tl});
    colors_.insert(colors_.end(), {bottom, bottom, top, bottom, top, top});
}

void ShapeRenderer::AddTriangles(std::span<const Vec2> points, std::span<const Color> colors) {
    // Drops a trailing partial triangle: 8 points keep 6.
    const std::size_t n = points.size() - points.size() % 3;
    for (std::size_t i = 0; i < n; ++i) {
        points_.push_back(points[i]);
        // Missing colours repeat the last one given; with none at all, points are white.
        colors_.push_back(colors.empty() ? Color::White() : colors[std::min(i, colors.size() - 1)]);
    }
}

void ShapeRenderer::Clear() {
    points_.clear();
    colors_.clear();
}

void ShapeRenderer::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (points_.empty()) return;
    const Matrix2D m = transform().LocalToWorld();
    ctx.list.Begin(sortingOrder, DrawSpace::World, pass.Blend(blend));
    for (std::size_t i = 0; i + 2 < points_.size(); i += 3) {
        ctx.list.AddTriangle({m.Apply(points_[i]) + pass.offset, pass.Shade(colors_[i]), {}},
                             {m.Apply(points_[i + 1]) + pass.offset, pass.Shade(colors_[i + 1]), {}},
                             {m.Apply(points_[i + 2]) + pass.offset, pass.Shade(colors_[i + 2]), {}});
    }
}

}  // namespace platform
