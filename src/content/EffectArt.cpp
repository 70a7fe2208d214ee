/*
 * Builds the look of blade waves and of the talisman out of triangles, rectangles, a glyph and a
 * light. DrawBladeWave chooses by shape: Arc samples a curve into three rows of points and passes
 * them in pairs to Band, which cuts them into coloured triangles, while Spear lists its two
 * triangles directly. The waves point towards -x. Nothing here moves or times an effect; the
 * functions only add components, and for the talisman a child, to the object they are given.
 */
#include "content/EffectArt.h"

#include <array>
#include <cmath>
#include <string>

#include "platform/core/Object.h"
#include "platform/render/Light2D.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/TextRenderer.h"

namespace content {
namespace {

using platform::Color;
using platform::Object;
using platform::Vec2;

constexpr const char* kDingGlyph = "定";
constexpr Color kTalismanPaper = Color::Hex(0xE8B93C);
constexpr Color kTalismanInk = Color::Hex(0x8E1C1C);
constexpr Color kTalismanLight = Color::Hex(0xFFD36A);

// Segments, not points: a row needs one point more, 15 in all, and a band takes 14 * 6 = 84
// vertices.
constexpr int kArcSegments = 14;

// One band of an arc wave between two rows of points, coloured per row.
void Band(platform::ShapeRenderer& shape, const std::array<Vec2, kArcSegments + 1>& front, Color frontColor,
          const std::array<Vec2, kArcSegments + 1>& back, Color backColor) {
    std::array<Vec2, kArcSegments * 6> points;
    std::array<Color, kArcSegments * 6> colors;
    // Each segment is a quad cut into two triangles. The last pass, i = 13, starts at k = 78,
    // fills up to index 83 and reads point 14 of both rows.
    for (int i = 0; i < kArcSegments; ++i) {
        const int k = i * 6;
        points[k + 0] = front[i];
        points[k + 1] = front[i + 1];
        points[k + 2] = back[i];
        points[k + 3] = front[i + 1];
        points[k + 4] = back[i + 1];
        points[k + 5] = back[i];
        // These indices follow the vertex order above: 0, 1 and 3 lie on the front row, 2, 4 and 5
        // on the back row. Reorder one and the other must follow.
        colors[k + 0] = colors[k + 1] = colors[k + 3] = frontColor;
        colors[k + 2] = colors[k + 4] = colors[k + 5] = backColor;
    }
    shape.AddTriangles(points, colors);
}

// The arc waves: rows of points from the lower tip to the upper one, bulging towards -x. A rising
// wave leans its top back.
void Arc(platform::ShapeRenderer& shape, const BladeWaveArt& art, float lean) {
    std::array<Vec2, kArcSegments + 1> edge, middle, tail;
    for (int i = 0; i <= kArcSegments; ++i) {
        // Runs from -1 at the lower tip through 0 at i = 7 to 1 at the upper tip.
        const float u = -1.0f + 2.0f * static_cast<float>(i) / kArcSegments;
        // Half a circle: 1 in the middle, 0.8 at u = 0.6, 0 at the tips. The max keeps a rounding
        // error from giving sqrt a negative number.
        const float bulge = std::sqrt(std::max(0.0f, 1.0f - u * u));
        const float y = art.halfHeight * u;
        // With lean 0.45 and depth 4.2 the top moves 1.89 back and the bottom 1.89 forward; the
        // middle stays put.
        const float shift = lean * art.depth * u;
        // For depth 4.8 the rows cross the middle at x = -4.8, -2.64 and -0.24. At the tips the
        // bulge is 0 and only the heights differ, so the wave tapers.
        edge[i] = {-art.depth * bulge + shift, y};
        middle[i] = {-art.depth * 0.55f * bulge + shift, y * 0.97f};
        tail[i] = {-art.depth * 0.05f * bulge + shift, y * 0.9f};
    }
    // Both bands give the middle row the same colour, so no seam shows where they meet.
    Band(shape, edge, art.core, middle, art.core.WithAlpha(0.85f));
    Band(shape, middle, art.core.WithAlpha(0.85f), tail, art.glow);
}

// A kite whose two triangles share the upper-lower edge. With depth 11.2 the tip is at x = -11.2,
// the shoulders at -3.92 and the tail at 11.2.
void Spear(platform::ShapeRenderer& shape, const BladeWaveArt& art) {
    const Vec2 tip{-art.depth, 0.0f}, upper{-art.depth * 0.35f, art.halfHeight},
        lower{-art.depth * 0.35f, -art.halfHeight}, tail{art.depth, 0.0f};
    const std::array<Vec2, 6> points{tip, upper, lower, upper, tail, lower};
    const Color half = art.core.WithAlpha(0.6f);
    const std::array<Color, 6> colors{art.core, half, half, half, art.glow, half};
    shape.AddTriangles(points, colors);
}

}  // namespace

void DrawBladeWave(Object& wave, const BladeWaveArt& art) {
    auto& shape = wave.AddComponent<platform::ShapeRenderer>();
    shape.blend = platform::BlendMode::Additive;
    shape.sortingOrder = kBladeWaveOrder;
    switch (art.shape) {
        case WaveShape::Crescent:
            Arc(shape, art, 0.0f);
            break;
        case WaveShape::Rising:
            Arc(shape, art, 0.45f);
            break;
        case WaveShape::Spear:
            Spear(shape, art);
            break;
    }
}

void DrawDingTalisman(Object& marker) {
    // A slip of gold paper edged in red ink, 8 wide and 13 tall, its centre at the marker.
    auto& paper = marker.AddComponent<platform::ShapeRenderer>();
    paper.sortingOrder = kDingMarkerOrder;
    // The ink goes down first and the paper over it, inset by 0.7 on each side, which leaves the
    // red edge.
    paper.AddRect({-4.0f, -6.5f, 8.0f, 13.0f}, kTalismanInk);
    paper.AddRect({-3.3f, -5.8f, 6.6f, 11.6f}, kTalismanPaper);
    paper.AddRect({-2.6f, 4.2f, 5.2f, 0.5f}, kTalismanInk);
    paper.AddRect({-2.6f, -4.7f, 5.2f, 0.5f}, kTalismanInk);

    Object& glyph = marker.CreateChild("glyph");
    auto& text = glyph.AddComponent<platform::TextRenderer>();
    text.text = kDingGlyph;
    text.lineHeight = 6.5f;
    text.pixelSize = 64;
    text.color = kTalismanInk;
    // One above the paper, while the halo below goes one under it.
    text.sortingOrder = kDingMarkerOrder + 1;

    auto& halo = marker.AddComponent<platform::Light2D>();
    halo.lightColor = kTalismanLight;
    halo.radius = 16.0f;
    halo.intensity = 0.9f;
    halo.sortingOrder = kDingMarkerOrder - 1;
}

}  // namespace content
