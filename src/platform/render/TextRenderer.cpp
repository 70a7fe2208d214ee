/*
 * Turns a string into world-space quads: the text cache lays it out in pixels, and one matrix
 * carries those pixels through the object's transform into the draw list.
 */
#include "platform/render/TextRenderer.h"

#include "platform/core/Object.h"
#include "platform/render/TextCache.h"

namespace platform {

void TextRenderer::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (ctx.text == nullptr || text.empty()) return;
    const TextLayout& layout = ctx.text->Layout(text, pixelSize);
    if (layout.quads.empty()) return;
    // At the defaults, 6 / 48 gives 0.125 units per pixel, so a layout 40 pixels wide spans 5
    // units. The floor of 1 keeps a zero pixelSize from dividing by zero.
    const float unitsPerPixel = lineHeight / static_cast<float>(std::max(pixelSize, 1));
    const float w = static_cast<float>(layout.width) * unitsPerPixel;
    const float h = static_cast<float>(layout.height) * unitsPerPixel;
    const float left = -anchor.x * w, bottom = -anchor.y * h;

    // Layout pixels run right and down from the top-left corner; the world runs up.
    const Matrix2D toLocal{unitsPerPixel, 0.0f, 0.0f, -unitsPerPixel, left, bottom + h};
    Matrix2D m = transform().LocalToWorld() * toLocal;
    // Added after the object's transform, so the pass offset is in world units and is not turned
    // or scaled with the object.
    m.tx += pass.offset.x;
    m.ty += pass.offset.y;
    AppendLayout(ctx.list, layout, m, pass.Shade(Color::White()), sortingOrder, DrawSpace::World,
                 pass.Blend(BlendMode::Alpha));
}

}  // namespace platform
