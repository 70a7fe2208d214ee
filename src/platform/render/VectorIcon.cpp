/*
 * Collects filled shapes in a unit square and turns the list into pixels, a PNG or SVG text.
 * Rasterising builds a temporary world with an off-screen render system, draws the shapes
 * enlarged, reads the frame back and averages it down to the requested size. The SVG path skips
 * rendering and writes the same coordinates scaled to its canvas. The raster and PNG functions
 * report failure through their return value and an `error` string.
 */
#include "platform/render/VectorIcon.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/ShapeRenderer.h"

namespace platform {

namespace {

constexpr int kMaxIconSize = 1024;
constexpr float kSvgCanvas = 512.0f;

// Enough samples per pixel that a 16 px icon's edges are smooth, without an outsized frame at 512.
int SupersampleFor(int size) {
    // 16 px gives 512 / 16 = 32, held to 8; 100 px gives 5; 512 px gives 1, raised to 4. The size
    // must not be zero, which RasterizeIcon ensures by checking its range first.
    return std::clamp(512 / size, 4, 8);
}

// Curves cut finely enough that the largest icon shows no corners.
int CircleSegments(float radius) {
    // A radius of 0.2 gets 80 segments, 0.05 would get 20 and is raised to 24, and 0.5 would get
    // 200 and is held to 160.
    return std::clamp(static_cast<int>(radius * 400.0f), 24, 160);
}

std::string SvgColour(Color c) {
    const auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // An orange {1, 0.5, 0, 0.5} gives fill="#FF8000" fill-opacity="0.500"; the opacity attribute
    // is left out for opaque colours, where SVG's default of 1 applies.
    std::string out = fmt::format("fill=\"#{:02X}{:02X}{:02X}\"", byte(c.r), byte(c.g), byte(c.b));
    if (c.a < 1.0f) out += fmt::format(" fill-opacity=\"{:.3f}\"", std::clamp(c.a, 0.0f, 1.0f));
    return out;
}

}  // namespace

void VectorIcon::AddPolygon(std::initializer_list<Vec2> points, Color color) {
    // Naming the vector type picks the other overload; passing the list on as it is would call
    // this one again.
    AddPolygon(std::vector<Vec2>(points), color);
}

void VectorIcon::AddPolygon(std::vector<Vec2> points, Color color) {
    IconShape shape;
    shape.kind = IconShape::Kind::Polygon;
    shape.points = std::move(points);
    shape.color = color;
    shapes.push_back(std::move(shape));
}

void VectorIcon::AddCircle(Vec2 center, float radius, Color color) {
    IconShape shape;
    shape.kind = IconShape::Kind::Circle;
    shape.center = center;
    shape.radius = radius;
    shape.color = color;
    shapes.push_back(std::move(shape));
}

void VectorIcon::AddBar(Vec2 a, Vec2 b, float width, Color color) {
    Vec2 along = b - a;
    // A bar whose ends coincide has no direction to normalise, so nothing is added. The limit is
    // on the squared length, about 1e-6 in length.
    if (along.LengthSquared() < 1e-12f) return;
    along = along.Normalized();
    // Half the width, at right angles to the bar. From (0, 0) to (1, 0) with width 0.2, side is
    // (0, 0.1) and the corners run (0, 0.1), (1, 0.1), (1, -0.1), (0, -0.1), going round the
    // outline as a convex polygon requires.
    const Vec2 side = Vec2{-along.y, along.x} * (width * 0.5f);
    AddPolygon({a + side, b + side, b - side, a - side}, color);
}

std::vector<Rgba8> RasterizeIcon(const VectorIcon& icon, int size, std::string& error) {
    if (size < 1 || size > kMaxIconSize) {
        error = fmt::format("an icon of {} px: sizes run from 1 to {}", size, kMaxIconSize);
        return {};
    }
    const int ss = SupersampleFor(size);
    // A 16 px icon is drawn at 16 * 8 = 128 px, a 1024 px one at 1024 * 4 = 4096 px.
    const int frame = size * ss;

    // The icon's own small world: one shape renderer seen by an off-screen render system whose
    // camera shows exactly the unit square (world y up, so the icon's y is turned over).
    World world;
    RenderOptions options;
    options.mode = RenderOptions::Mode::Offscreen;
    options.width = frame;
    options.height = frame;
    // Fully transparent, so samples no shape touches carry no weight in the averaging below.
    options.background = Color{0.0f, 0.0f, 0.0f, 0.0f};
    options.textCacheEntries = 1;
    auto system = RenderSystem::Create(world, options, error);
    if (!system) return {};
    RenderSystem& render = world.AddSystem(std::move(system));
    // With y negated the icon occupies x 0..1 and y -1..0, whose centre is this position; the size
    // of 0.5 reaches half a unit up and down from it.
    render.fallbackCamera.position = {0.5f, -0.5f};
    render.fallbackCamera.orthographicSize = 0.5f;

    auto& shapes = world.CreateObject("icon").AddComponent<ShapeRenderer>();
    std::vector<Vec2> flipped;
    for (const IconShape& s : icon.shapes) {
        if (s.kind == IconShape::Kind::Circle) {
            shapes.AddCircle({s.center.x, -s.center.y}, s.radius, s.color, CircleSegments(s.radius));
            continue;
        }
        flipped.clear();
        for (Vec2 p : s.points)
            flipped.push_back({p.x, -p.y});
        shapes.AddPolygon(flipped, s.color);
    }
    render.RenderFrame();

    std::vector<Rgba8> big;
    // The filter below indexes `big` by frame arithmetic alone, so a frame of another size must be
    // refused here.
    if (!render.ReadFrame(big) || big.size() != static_cast<std::size_t>(frame) * frame) {
        error = "cannot read the icon's frame back";
        return {};
    }
    // Box-filter each ss × ss block, weighting colour by coverage so edges do not darken.
    std::vector<Rgba8> out(static_cast<std::size_t>(size) * size);
    const float samples = static_cast<float>(ss * ss);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                const Rgba8* row = &big[static_cast<std::size_t>(y * ss + sy) * frame + x * ss];
                for (int sx = 0; sx < ss; ++sx) {
                    // Take a block half opaque red and half clear: a plain average would give a
                    // dark red of 128, but the weighted sum divided by the total alpha keeps red
                    // at 255, and the coverage goes into alpha alone, 127.5 rounded to 128.
                    const float w = row[sx].a;
                    r += row[sx].r * w;
                    g += row[sx].g * w;
                    b += row[sx].b * w;
                    a += w;
                }
            }
            Rgba8& px = out[static_cast<std::size_t>(y) * size + x];
            // Nothing covers this block: the pixel keeps its initial value and the divisions by
            // `a` are avoided.
            if (a <= 0.0f) continue;
            const auto channel = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            px = {channel(r / a), channel(g / a), channel(b / a), channel(a / samples)};
        }
    }
    return out;
}

bool SaveIconPng(const std::vector<Rgba8>& pixels, int size, const std::string& path, std::string& error) {
    // SDL is handed a bare pointer and reads size * size * 4 bytes from it, so the vector must
    // hold exactly that many pixels.
    if (size < 1 || pixels.size() != static_cast<std::size_t>(size) * size) {
        error = fmt::format("{}: {} pixels are not a {} px square", path, pixels.size(), size);
        return false;
    }
    // Rgba8 is four bytes in the order r, g, b, a: SDL's RGBA32 whatever the machine's byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels.data()), size, size,
                                                              32, size * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        error = fmt::format("{}: {}", path, SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) error = fmt::format("cannot write {}: {}", path, IMG_GetError());
    // The surface borrows the caller's pixels, so freeing it releases the surface alone and leaves
    // the vector untouched.
    SDL_FreeSurface(surface);
    return saved;
}

std::string IconSvg(const VectorIcon& icon) {
    std::string out = fmt::format(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{0}\" viewBox=\"0 0 {0} {0}\">\n",
        static_cast<int>(kSvgCanvas));
    // SVG paints later elements over earlier ones, so list order is kept. Coordinates need scaling
    // but no flip, since both y axes run down: 0.25 becomes 128.00.
    for (const IconShape& s : icon.shapes) {
        if (s.kind == IconShape::Kind::Circle) {
            out += fmt::format("  <circle cx=\"{:.2f}\" cy=\"{:.2f}\" r=\"{:.2f}\" {}/>\n",
                               s.center.x * kSvgCanvas, s.center.y * kSvgCanvas, s.radius * kSvgCanvas,
                               SvgColour(s.color));
            continue;
        }
        // Fewer than three corners enclose no area, so there is nothing to fill.
        if (s.points.size() < 3) continue;
        out += "  <path d=\"";
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            // M moves to the first corner, L draws a line to each later one, and the Z after the
            // loop closes the outline.
            out += fmt::format("{}{:.2f} {:.2f} ", i == 0 ? "M" : "L", s.points[i].x * kSvgCanvas,
                               s.points[i].y * kSvgCanvas);
        }
        out += fmt::format("Z\" {}/>\n", SvgColour(s.color));
    }
    out += "</svg>\n";
    return out;
}

}  // namespace platform
