#pragma once
// Filled shapes in the object's local space: convex polygons, circles, capsules, rectangles with a
// vertical gradient, and raw triangles. Props, backdrops and the ground are drawn with it. Curved
// shapes are cut into polygons when added, so a frame only transforms points.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

class ShapeRenderer : public Renderer {
  public:
    BlendMode blend = BlendMode::Alpha;

    // A convex polygon, points in order (either winding).
    void AddPolygon(std::span<const Vec2> points, Color color);
    void AddCircle(Vec2 center, float radius, Color color, int segments = 24);
    // The stadium swept by a circle of `radius` from `a` to `b`.
    void AddCapsule(Vec2 a, Vec2 b, float radius, Color color, int segmentsPerEnd = 10);
    void AddRect(const Rect& rect, Color color);
    void AddGradientRect(const Rect& rect, Color bottom, Color top);
    // Triangles as they are: three points per triangle, one colour per point.
    void AddTriangles(std::span<const Vec2> points, std::span<const Color> colors);
    void Clear();

    std::size_t triangleCount() const { return points_.size() / 3; }

  protected:
    void Draw(DrawContext& ctx, const DrawPass& pass) override;

  private:
    void AddFan(std::span<const Vec2> points, Color color);

    // Triangle soup in local space.
    std::vector<Vec2> points_;
    std::vector<Color> colors_;
};

}  // namespace platform
