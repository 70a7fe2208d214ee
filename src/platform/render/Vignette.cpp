#include "platform/render/Vignette.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// The overlay is a grid whose vertices carry the opacity; the renderer blends across each cell.
constexpr int kColumns = 32;
constexpr int kRows = 18;
constexpr float kInvisible = 0.5f / 255.0f;
}  // namespace

float Vignette::Darkening(Vec2 uv, float aspect) const {
    const float k = Clamp01(intensity) * 3.0f;
    if (k <= 0.0f) return 0.0f;
    float dx = std::fabs(uv.x - center.x) * k;
    const float dy = std::fabs(uv.y - center.y) * k;
    // Rounded: measure x in units of the frame's height so the clear centre is a circle.
    if (rounded) dx *= aspect;
    dx = Clamp01(dx);
    const float dy1 = Clamp01(dy);
    const float falloff = std::max(Clamp01(smoothness) * 5.0f, 0.05f);
    const float clear = std::pow(Clamp01(1.0f - (dx * dx + dy1 * dy1)), falloff);
    return 1.0f - clear;
}

void Vignette::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (intensity <= 0.0f || ctx.frameSize.x <= 0.0f || ctx.frameSize.y <= 0.0f) return;
    const float aspect = ctx.frameSize.x / ctx.frameSize.y;
    const Color base = pass.Shade(vignetteColor);
    const auto vertex = [&](int col, int row) {
        const Vec2 uv{static_cast<float>(col) / kColumns, static_cast<float>(row) / kRows};
        return Vertex{{uv.x * ctx.frameSize.x, uv.y * ctx.frameSize.y},
                      base.WithAlpha(base.a * Darkening(uv, aspect)),
                      {}};
    };
    ctx.list.Begin(sortingOrder, DrawSpace::Screen, BlendMode::Alpha);
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            const Vertex a = vertex(col, row), b = vertex(col + 1, row);
            const Vertex c = vertex(col + 1, row + 1), d = vertex(col, row + 1);
            // A cell clear at all four corners (below one step of 8-bit alpha) adds nothing: skip
            // it, which leaves the software renderer most of the frame's centre untouched.
            if (std::max({a.color.a, b.color.a, c.color.a, d.color.a}) < kInvisible) continue;
            ctx.list.AddTriangle(a, b, c);
            ctx.list.AddTriangle(a, c, d);
        }
    }
}

}  // namespace platform
