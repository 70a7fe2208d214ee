#include "platform/animation/BoneSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/animation/FigureDef.h"

namespace platform {

namespace {

// Inside a convex polygon of either winding (edges included).
bool Inside(const std::vector<Vec2>& points, Vec2 p) {
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
        if (anyPositive && anyNegative) return false;
    }
    return true;
}

constexpr int kSamplesPerSide = 4;  // 16 samples a pixel: smooth edges on a thin staff
constexpr int kMarginPixels = 1;

}  // namespace

std::shared_ptr<Sprite> MakeBoneSprite(const FigureDef& figure, std::string_view boneName,
                                       float pixelsPerUnit) {
    const int bone = figure.FindBone(boneName);
    if (bone < 0) return nullptr;
    const float ppu = std::clamp(pixelsPerUnit, 1.0f, 64.0f);

    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    bool any = false;
    for (const FigurePart& part : figure.parts) {
        if (part.bone != bone || part.points.size() < 3) continue;
        any = true;
        for (Vec2 p : part.points) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    }
    if (!any) return nullptr;

    const float margin = static_cast<float>(kMarginPixels) / ppu;
    lo = {lo.x - margin, lo.y - margin};
    const int width = static_cast<int>(std::ceil((hi.x - lo.x) * ppu)) + kMarginPixels;
    const int height = static_cast<int>(std::ceil((hi.y - lo.y) * ppu)) + kMarginPixels;
    auto texture = std::make_shared<Texture>(width, height);
    const float top = lo.y + static_cast<float>(height) / ppu;

    constexpr float kShare = 1.0f / (kSamplesPerSide * kSamplesPerSide);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Painted back to front in the figure's drawing order, premultiplied while it adds up.
            float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
            for (int sy = 0; sy < kSamplesPerSide; ++sy) {
                for (int sx = 0; sx < kSamplesPerSide; ++sx) {
                    const Vec2 at{lo.x + (static_cast<float>(x) + (sx + 0.5f) / kSamplesPerSide) / ppu,
                                  top - (static_cast<float>(y) + (sy + 0.5f) / kSamplesPerSide) / ppu};
                    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sa = 0.0f;
                    for (const FigurePart& part : figure.parts) {
                        if (part.bone != bone || part.points.size() < 3 || !Inside(part.points, at)) continue;
                        const Color c = part.color;
                        sr = c.r * c.a + sr * (1.0f - c.a);
                        sg = c.g * c.a + sg * (1.0f - c.a);
                        sb = c.b * c.a + sb * (1.0f - c.a);
                        sa = c.a + sa * (1.0f - c.a);
                    }
                    r += sr * kShare;
                    g += sg * kShare;
                    b += sb * kShare;
                    a += sa * kShare;
                }
            }
            if (a <= 0.0f) continue;
            texture->SetPixel(x, y, Color{r / a, g / a, b / a, a});
        }
    }
    texture->MarkDirty();

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->pixelsPerUnit = ppu;
    const Vec2 size{static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
    sprite->pivot = {-lo.x / size.x, -lo.y / size.y};
    return sprite;
}

}  // namespace platform
