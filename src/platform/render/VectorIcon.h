#pragma once
// An icon as filled shapes in a unit square (x right, y down, as in SVG): convex polygons and
// circles, painted in order. The same list is drawn by the render system into PNGs of any size and
// the window icon, and written out as an SVG, so every size and format shows one picture.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderSystem.h"

namespace platform {

struct IconShape {
    enum class Kind : std::uint8_t { Polygon, Circle };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // a polygon's corners, convex, in order
    Vec2 center{};             // a circle's
    float radius = 0.0f;
    Color color;
};

struct VectorIcon {
    std::vector<IconShape> shapes;

    void AddPolygon(std::initializer_list<Vec2> points, Color color);
    void AddPolygon(std::vector<Vec2> points, Color color);
    void AddCircle(Vec2 center, float radius, Color color);
    // A bar of `width` from `a` to `b` (a rotated rectangle).
    void AddBar(Vec2 a, Vec2 b, float width, Color color);
};

// The icon drawn at size × size pixels: rows from the top, straight (not premultiplied) alpha,
// transparent where no shape is. The render system draws it several times larger off-screen and
// the pixels are averaged down, so edges stay smooth at 16 px. Empty, with `error` set, when the
// size is not 1..1024 or the frame cannot be made.
std::vector<Rgba8> RasterizeIcon(const VectorIcon& icon, int size, std::string& error);

// Writes size × size pixels (as RasterizeIcon gives them) as a PNG with alpha.
bool SaveIconPng(const std::vector<Rgba8>& pixels, int size, const std::string& path, std::string& error);

// The icon as an SVG document on a 512 × 512 canvas.
std::string IconSvg(const VectorIcon& icon);

}  // namespace platform
