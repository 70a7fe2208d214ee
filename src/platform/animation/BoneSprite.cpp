/*
 * Rasterises the convex parts of one bone into a new texture and wraps it in a sprite. A first
 * walk over the parts finds their bounds, which fix the texture's size and its lower left corner.
 * Painting then goes one sample row at a time: Span gives the stretch a part covers, Over lays its
 * colour on those samples, and blocks of samples are averaged into pixels. The pivot is worked out
 * from the same corner, so it stays in step with the painting.
 */
#include "platform/animation/BoneSprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/animation/FigureDef.h"

namespace platform {

namespace {

// Colour already multiplied by its alpha, so averaging covered and empty samples does not darken
// the edges.
struct Premultiplied {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    // Half transparent red over opaque blue leaves r 0.5, b 0.5, a 1.
    void Over(Color c) {
        r = c.r * c.a + r * (1.0f - c.a);
        g = c.g * c.a + g * (1.0f - c.a);
        b = c.b * c.a + b * (1.0f - c.a);
        a = c.a + a * (1.0f - c.a);
    }
};

// Where the horizontal line at `y` crosses a convex polygon: [left, right], or false when it misses.
bool Span(const std::vector<Vec2>& points, float y, float& left, float& right) {
    left = std::numeric_limits<float>::max();
    right = -left;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Skips an edge lying wholly on one side; a product of 0 means an end touches the line and
        // counts.
        if ((a.y - y) * (b.y - y) > 0.0f) continue;
        if (a.y == b.y) {
            left = std::min({left, a.x, b.x});
            right = std::max({right, a.x, b.x});
            continue;
        }
        const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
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
    // lo has already moved out by the margin, so this adds the one at the far side: a part 1 unit
    // wide at 16 pixels per unit gives 17 + 1 = 18.
    const int width = static_cast<int>(std::ceil((hi.x - lo.x) * ppu)) + kMarginPixels;
    const int height = static_cast<int>(std::ceil((hi.y - lo.y) * ppu)) + kMarginPixels;
    auto texture = std::make_shared<Texture>(width, height);
    // Measured from lo, not hi, so the rounding up of the height falls above the parts and the
    // pivot still matches.
    const float top = lo.y + static_cast<float>(height) / ppu;

    // Painted a row of samples at a time, each part over the ones before it in the figure's
    // drawing order; the samples of a pixel are then averaged into it.
    const int samplesWide = width * kSamplesPerSide;
    std::vector<Premultiplied> row(static_cast<std::size_t>(samplesWide));
    std::vector<Premultiplied> pixels(static_cast<std::size_t>(width));
    constexpr float kShare = 1.0f / (kSamplesPerSide * kSamplesPerSide);
    const float sampleSize = 1.0f / (ppu * kSamplesPerSide);
    for (int y = 0; y < height; ++y) {
        std::fill(pixels.begin(), pixels.end(), Premultiplied{});
        for (int sy = 0; sy < kSamplesPerSide; ++sy) {
            std::fill(row.begin(), row.end(), Premultiplied{});
            const float at = top - (static_cast<float>(y * kSamplesPerSide + sy) + 0.5f) * sampleSize;
            for (const FigurePart& part : figure.parts) {
                float left = 0.0f, right = 0.0f;
                if (part.bone != bone || part.points.size() < 3 || !Span(part.points, at, left, right))
                    continue;
                // Takes the samples whose centres lie between the edges: from 2.0 to 5.0 sample
                // widths that is 2, 3 and 4.
                const int first = std::max(0, static_cast<int>(std::ceil((left - lo.x) / sampleSize - 0.5f)));
                const int last = std::min(samplesWide - 1,
                                          static_cast<int>(std::floor((right - lo.x) / sampleSize - 0.5f)));
                for (int sx = first; sx <= last; ++sx)
                    row[static_cast<std::size_t>(sx)].Over(part.color);
            }
            for (int sx = 0; sx < samplesWide; ++sx) {
                const Premultiplied& sample = row[static_cast<std::size_t>(sx)];
                Premultiplied& pixel = pixels[static_cast<std::size_t>(sx / kSamplesPerSide)];
                pixel.r += sample.r * kShare;
                pixel.g += sample.g * kShare;
                pixel.b += sample.b * kShare;
                pixel.a += sample.a * kShare;
            }
        }
        for (int x = 0; x < width; ++x) {
            const Premultiplied& p = pixels[static_cast<std::size_t>(x)];
            // Back to plain colour; an uncovered pixel is skipped, as its alpha of 0 cannot
            // divide.
            if (p.a > 0.0f)
                texture->SetPixel(x, y, Color{p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)});
        }
    }
    texture->MarkDirty();

    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->pixelsPerUnit = ppu;
    const Vec2 size{static_cast<float>(width) / ppu, static_cast<float>(height) / ppu};
    // The joint is the origin of the points, so lo.x = -0.25 in a sprite 1 unit wide gives 0.25.
    sprite->pivot = {-lo.x / size.x, -lo.y / size.y};
    return sprite;
}

}  // namespace platform
