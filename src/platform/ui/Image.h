#pragma once
// A UI image: a filled shape (rectangle, rounded rectangle, circle or convex polygon) in `color`,
// optionally textured by a sprite that is stretched over the rectangle, and optionally filled only in
// part: `type` Filled shows `fillAmount` (0..1) of it, cut horizontally, vertically or radially (see
// ImageGeometry.h for the origins and directions). Health bars, gauges and hold-progress rings are
// such images.

#include <memory>
#include <span>
#include <vector>

#include "platform/core/BlockPool.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageGeometry.h"

namespace platform {

struct Sprite;

class Image : public Graphic {
  public:
    // In the pool: every skill ball sets a polygon or two.
    using PolygonPoints = std::vector<Vec2, pool::Allocator<Vec2>>;
    enum class Type { Simple, Filled };

    std::shared_ptr<Sprite> sprite;  // none: the plain colour
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 12.0f;  // canvas units, for rounded rectangles
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    // Points 0..1 of the rectangle, (0, 0) top-left, in order around a convex outline. Fewer than
    // three points, or a shape that is not convex, are reported and replaced by their convex hull
    // (a rectangle when even that has no area).
    void SetPolygon(std::span<const Vec2> points);
    const PolygonPoints& polygon() const { return polygon_; }

    // The triangles of the image in its local space, as drawn (for tools and tests).
    void BuildMesh(const Rect& rect, std::vector<Vec2>& triangles);

    void Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) override;

  private:
    float fillAmount_ = 1.0f;
    PolygonPoints polygon_;
};

}  // namespace platform
