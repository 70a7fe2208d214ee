#include "platform/render/TextRenderer.h"

#include "platform/core/Object.h"
#include "platform/render/TextCache.h"

namespace platform {

void TextRenderer::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (ctx.text == nullptr || text.empty()) return;
    const TextImage& image = ctx.text->Get(text, pixelSize);
    if (image.texture == 0) return;
    const float unitsPerPixel = lineHeight / static_cast<float>(std::max(pixelSize, 1));
    const float w = static_cast<float>(image.width) * unitsPerPixel;
    const float h = static_cast<float>(image.height) * unitsPerPixel;
    const float left = -anchor.x * w, bottom = -anchor.y * h;

    const Matrix2D m = transform().LocalToWorld();
    const Color c = pass.Shade(Color::White());
    const Vertex bl{m.Apply({left, bottom}) + pass.offset, c, {0.0f, 1.0f}};
    const Vertex br{m.Apply({left + w, bottom}) + pass.offset, c, {1.0f, 1.0f}};
    const Vertex tr{m.Apply({left + w, bottom + h}) + pass.offset, c, {1.0f, 0.0f}};
    const Vertex tl{m.Apply({left, bottom + h}) + pass.offset, c, {0.0f, 0.0f}};
    ctx.list.Begin(sortingOrder, DrawSpace::World, pass.Blend(BlendMode::Alpha), image.texture);
    ctx.list.AddTriangle(bl, br, tr);
    ctx.list.AddTriangle(bl, tr, tl);
}

}  // namespace platform
