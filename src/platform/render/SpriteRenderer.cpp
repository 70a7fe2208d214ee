/*
 * Maps a rectangle of texture pixels to a quad in the object's local space, placed so that the
 * pivot lands on the local origin. The pixel region fixes both the world size and the texture
 * coordinates, so the two stay consistent when a sprite uses part of a texture.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/Object.h"

namespace platform {

// A 200-pixel-wide texture shown 4 units wide gets 50 pixels per unit. Without a texture or a
// positive width, the default of 1 stays.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float worldWidth, Vec2 pivot) {
    auto sprite = std::make_shared<Sprite>();
    if (texture && worldWidth > 0.0f)
        sprite->pixelsPerUnit = static_cast<float>(texture->width()) / worldWidth;
    sprite->texture = std::move(texture);
    sprite->pivot = pivot;
    return sprite;
}

Rect Sprite::PixelRegion() const {
    if (region.width > 0.0f && region.height > 0.0f) return region;
    if (!texture) return {};
    return {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vec2 Sprite::WorldSize() const {
    const Rect r = PixelRegion();
    // The floor keeps a zero or negative scale from dividing by zero or mirroring the size.
    const float ppu = std::max(pixelsPerUnit, 1e-6f);
    return {r.width / ppu, r.height / ppu};
}

void SpriteRenderer::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (!sprite || !sprite->texture) return;
    const Texture& tex = *sprite->texture;
    const Rect px = sprite->PixelRegion();
    const Vec2 size = sprite->WorldSize();
    const float left = -sprite->pivot.x * size.x, bottom = -sprite->pivot.y * size.y;
    const float tw = static_cast<float>(tex.width()), th = static_cast<float>(tex.height());
    float u0 = px.x / tw, u1 = px.xMax() / tw;
    float v0 = px.y / th, v1 = px.yMax() / th;  // v0 is the top row
    // Swapping coordinates mirrors the picture inside the quad, whose corners stay put even with
    // an off-centre pivot.
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);

    const Matrix2D m = transform().LocalToWorld();
    const Color c = pass.Shade(Color::White());
    // Texture rows run downwards while local y runs up, so the bottom corners take v1.
    const Vertex bl{m.Apply({left, bottom}) + pass.offset, c, {u0, v1}};
    const Vertex br{m.Apply({left + size.x, bottom}) + pass.offset, c, {u1, v1}};
    const Vertex tr{m.Apply({left + size.x, bottom + size.y}) + pass.offset, c, {u1, v0}};
    const Vertex tl{m.Apply({left, bottom + size.y}) + pass.offset, c, {u0, v0}};
    ctx.list.Begin(sortingOrder, DrawSpace::World, pass.Blend(blend), tex.id());
    ctx.list.AddTriangle(bl, br, tr);
    ctx.list.AddTriangle(bl, tr, tl);
}

}  // namespace platform
