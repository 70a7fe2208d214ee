#pragma once
// The triangles of a UI image in its own local space (canvas units, y down): the outline of its
// shape, cut down to the filled part.
//
// Fill methods:
//   Horizontal  origin 0 fills from the left edge, 1 from the right
//   Vertical    origin 0 fills from the bottom edge, 1 from the top
//   Radial360   a sweep around the centre of the rectangle starting at the origin (0 bottom,
//               1 right, 2 top, 3 left), clockwise on screen unless `clockwise` is false
// The outline is convex, so every cut is exact: straight fills cut by one line, the radial sweep by
// wedges of at most a quarter turn.

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

enum class ImageShape { Rectangle, RoundedRectangle, Circle, Polygon };
enum class FillMethod { Horizontal, Vertical, Radial360 };

namespace fill_origin {
inline constexpr int kLeft = 0, kRight = 1;  // horizontal
inline constexpr int kBottom = 0, kTop = 1;  // vertical
inline constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;
}  // namespace fill_origin

struct ImageMeshParams {
    Rect rect;
    ImageShape shape = ImageShape::Rectangle;
    float cornerRadius = 0.0f;      // canvas units, rounded rectangles
    std::span<const Vec2> polygon;  // 0..1 of the rectangle, (0, 0) top-left; convex, in order
    bool filled = false;            // false: the whole shape
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool clockwise = true;
    float fillAmount = 1.0f;
};

// Working buffers, kept by the caller so that steady drawing allocates nothing.
struct ImageMeshScratch {
    std::vector<Vec2> outline, a, b;
};

inline constexpr int kCircleSegments = 48;
inline constexpr int kCornerSegments = 8;

// Appends the mesh as a triangle list (three points per triangle) to `triangles`.
void BuildImageMesh(const ImageMeshParams& params, ImageMeshScratch& scratch, std::vector<Vec2>& triangles);

// The outline of a shape filling `rect`, in order.
void ShapeOutline(const ImageMeshParams& params, std::vector<Vec2>& out);
// Keeps the part of the convex polygon `in` where Dot(normal, p) >= offset.
void ClipConvex(const std::vector<Vec2>& in, Vec2 normal, float offset, std::vector<Vec2>& out);
// The convex hull of `points`, in order (for polygons given out of order or not convex).
std::vector<Vec2> ConvexHull(std::span<const Vec2> points);
bool IsConvex(std::span<const Vec2> points);

}  // namespace platform
