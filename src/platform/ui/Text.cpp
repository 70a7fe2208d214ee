/*
 * Draws a string by laying it out in pixels and scaling that layout back to canvas units. Populate
 * picks a raster size from the matrix, gets the layout from the text cache, aligns it in the
 * rectangle and appends it to the draw list.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TextCache.h"

namespace platform {

Vec2 Text::AlignedTopLeft(const Rect& rect, Vec2 size, TextAnchor alignment) {
    // Relies on the declaration order of TextAnchor, three columns to a row: LowerCenter is 7, so
    // 7 % 3 = 1 gives fx 0.5 and 7 / 3 = 2 gives fy 1.
    const int index = static_cast<int>(alignment);
    const float fx = static_cast<float>(index % 3) * 0.5f;  // 0 left, 0.5 centre, 1 right
    const float fy = static_cast<float>(index / 3) * 0.5f;  // 0 upper, 0.5 middle, 1 lower
    return {rect.x + (rect.width - size.x) * fx, rect.y + (rect.height - size.y) * fy};
}

int Text::PixelSizeFor(float pixelsPerUnit) const {
    const float pixels = std::round(std::max(fontSize, 0.0f) * pixelsPerUnit);
    return std::clamp(static_cast<int>(pixels), TextCache::kMinPixelSize, TextCache::kMaxPixelSize);
}

void Text::Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) {
    if (ctx.text == nullptr || text.empty() || fontSize <= 0.0f) return;
    const Color c = DrawColor(ctx, groupAlpha);
    if (c.a <= 0.0f) return;
    // Pixels per canvas unit along the text's line height, scale and rotation included.
    const float pixelsPerUnit = std::sqrt(matrix.c * matrix.c + matrix.d * matrix.d);
    if (pixelsPerUnit <= 1e-6f) return;
    // fontSize 36 at 1.5 pixels per unit asks for 54 pixels. Dividing fontSize by the size
    // actually chosen keeps the drawn line height right after rounding or clamping.
    const int pixelSize = PixelSizeFor(pixelsPerUnit);
    const TextLayout& layout = ctx.text->Layout(text, pixelSize);
    if (layout.quads.empty()) return;

    // The layout is `pixelSize` pixels per line; in canvas units that is `fontSize` per line.
    float unitsPerPixel = fontSize / static_cast<float>(pixelSize);
    const float width = static_cast<float>(layout.width) * unitsPerPixel;
    // Scaling the one factor shrinks both axes alike: a 300 wide text in a 200 wide rectangle is
    // drawn at two thirds.
    if (shrinkToFit && width > rect.width && rect.width > 0.0f) unitsPerPixel *= rect.width / width;
    const Vec2 size{static_cast<float>(layout.width) * unitsPerPixel,
                    static_cast<float>(layout.height) * unitsPerPixel};
    const Vec2 tl = AlignedTopLeft(rect, size, alignment);
    const Matrix2D toCanvas{unitsPerPixel, 0.0f, 0.0f, unitsPerPixel, tl.x, tl.y};
    AppendLayout(ctx.list, layout, matrix * toCanvas, c, ctx.sortingOrder, DrawSpace::Screen,
                 BlendMode::Alpha);
}

}  // namespace platform
