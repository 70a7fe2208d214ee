// DaSheng's arena: a cloud-bound peak in pale gold and grey. Far summits stand out of a sea of
// cloud under a high, pale sky; nearer, broken stone pillars and a weathered stele mark the old
// battleground on the summit; banks of cloud lie below the rim of the floor and long wisps hang across the
// sky.

#include <cmath>

#include "content/Arena.h"
#include "platform/render/ShapeRenderer.h"

namespace content {
namespace {

using platform::Color;
using platform::ShapeRenderer;
using platform::Vec2;

// A bank of cloud: overlapping discs along a line, brighter on top.
void AddCloudBank(ShapeRenderer& shape, float x0, float x1, float y, float size, float phase, Color body,
                  Color light) {
    for (float x = x0; x <= x1; x += size * 0.8f) {
        const float r = size * (0.7f + 0.3f * std::sin(x * 0.07f + phase));
        shape.AddCircle({x, y}, r, body, 20);
        shape.AddCircle({x + r * 0.15f, y + r * 0.3f}, r * 0.7f, light, 20);
    }
}

// A summit: a steep peak with a lit flank.
void AddSummit(ShapeRenderer& shape, float x, float base, float height, float width, Color rock, Color lit) {
    const Vec2 body[3] = {{x - width, base}, {x + width, base}, {x + width * 0.1f, base + height}};
    shape.AddPolygon(body, rock);
    const Vec2 flank[3] = {{x + width * 0.1f, base + height}, {x + width * 0.35f, base}, {x + width, base}};
    shape.AddPolygon(flank, lit);
}

void CloudPeak(const ArenaPalette& p) {
    // Far summits out of the sea of cloud.
    auto& summits = *ArenaLayer("summits", 0.55f, -82).GetComponent<ShapeRenderer>();
    // Far summits first, paler, then the nearer ones; each a main peak with a lower shoulder.
    const float farPeaks[][3] = {{-175, 30, 20}, {-60, 38, 22}, {25, 26, 16}, {120, 34, 20}, {200, 28, 18}};
    for (const auto& s : farPeaks)
        AddSummit(summits, s[0], 4.0f, s[1], s[2], p.ridgeFar, p.sun.WithAlpha(0.22f));
    const float peaks[][3] = {{-130, 44, 24}, {-18, 52, 26}, {78, 40, 22}, {160, 48, 26}};
    for (const auto& s : peaks) {
        AddSummit(summits, s[0], 0.0f, s[1], s[2], p.ridgeMid, p.sun.WithAlpha(0.28f));
        AddSummit(summits, s[0] + s[2] * 0.7f, 0.0f, s[1] * 0.55f, s[2] * 0.6f, p.ridgeMid,
                  p.sun.WithAlpha(0.2f));
    }
    auto& sea = *ArenaLayer("cloudSea", 0.45f, -78).GetComponent<ShapeRenderer>();
    AddCloudBank(sea, -380, 380, 6, 16, 0.4f, p.mist.WithAlpha(0.9f), p.sun.WithAlpha(0.35f));
    sea.AddGradientRect({-400, -30, 800, 36}, p.mist, p.mist.WithAlpha(0.85f));

    // The summit's old battleground: broken pillars and a stele, fixed near the walls.
    auto& ruins = *ArenaLayer("ruins", 0.15f, -62).GetComponent<ShapeRenderer>();
    const float pillars[][3] = {{-132, 30, 7}, {-116, 19, 6}, {108, 24, 6}, {128, 36, 7}};
    for (const auto& pl : pillars) {
        ruins.AddRect({pl[0], 0, pl[2], pl[1]}, p.ridgeNear);
        ruins.AddRect({pl[0] + pl[2] - 1.2f, 0, 1.2f, pl[1]}, p.sun.WithAlpha(0.25f));
        const Vec2 broken[3] = {{pl[0], pl[1]}, {pl[0] + pl[2], pl[1]}, {pl[0] + pl[2] * 0.3f, pl[1] + 4}};
        ruins.AddPolygon(broken, p.ridgeNear);
    }
    const Vec2 stele[4] = {{-58, 0}, {-46, 0}, {-47, 22}, {-57, 24}};
    ruins.AddPolygon(stele, p.ridgeNear);
    ruins.AddRect({-55, 8, 6, 12}, p.groundInk.WithAlpha(0.5f));

    // Clouds drifting past below the rim, in front of the floor's edge.
    auto& rim = *ArenaLayer("cloudRim", 0.0f, 18).GetComponent<ShapeRenderer>();
    AddCloudBank(rim, -220, 220, -9, 7, 2.1f, p.mist.WithAlpha(0.55f), p.sun.WithAlpha(0.2f));

    // Long wisps of cloud hang across the sky, slower than the summits, so they seem to drift as
    // the view follows the fight (drawn once: nothing of them moves on its own).
    auto& wisps = *ArenaLayer("cloudWisps", 0.75f, -88).GetComponent<ShapeRenderer>();
    const float bands[][4] = {
        {-210, 62, 120, 2.6f}, {-40, 74, 160, 2.0f}, {120, 58, 110, 2.4f}, {260, 70, 140, 1.8f}};
    for (const auto& w : bands) {
        wisps.AddCapsule({w[0], w[1]}, {w[0] + w[2], w[1] + 3.0f}, w[3], p.mist.WithAlpha(0.55f), 8);
        wisps.AddCapsule({w[0] + w[2] * 0.2f, w[1] - 3.0f}, {w[0] + w[2] * 0.8f, w[1] - 1.5f}, w[3] * 0.6f,
                         p.sun.WithAlpha(0.25f), 8);
    }
}

}  // namespace

ArenaPalette CloudBoundPeak() {
    ArenaPalette palette{Color::Hex(0x6E7381),       Color::Hex(0xE6D7A6), Color::Hex(0xFFF0C2),
                         Color::Hex(0xB4AE98),       Color::Hex(0x948F80), Color::Hex(0x5D5A52),
                         Color::Hex(0xF2E8CE, 0.4f), Color::Hex(0x4A4640), Color::Hex(0x27251F)};
    palette.scenery = &CloudPeak;
    return palette;
}

}  // namespace content
