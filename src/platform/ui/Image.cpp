/*
 * Turns an image's shape, fill and sprite into triangles on the UI draw list. Populate drives it:
 * BuildMesh produces triangles in local space, which are then moved to the screen and mapped into
 * the sprite's texture region. The setters only store state, which the next build reads. Working
 * buffers are shared per thread, so their contents last only until the next image is drawn.
 */
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Clamp01(amount);
}

void Image::SetPolygon(std::span<const Vec2> points) {
    if (IsConvex(points)) {
        polygon_.assign(points.begin(), points.end());
        return;
    }
    const std::vector<Vec2> hull = ConvexHull(points);
    // Copied by iterators because the pooled member and the plain hull vector have different
    // allocator types.
    polygon_.assign(hull.begin(), hull.end());
    const std::string& name = object().name;
    if (polygon_.size() < 3) {
        polygon_.clear();
        Log::Warning("UI image '{}': a polygon of {} points has no area; drawn as a rectangle", name,
                     points.size());
    } else {
        Log::Warning("UI image '{}': the polygon of {} points is not convex; its convex hull is drawn", name,
                     points.size());
    }
}

namespace {

// Every image builds its mesh into the same buffers and draws it at once: an image made this frame
// (a new skill ball) finds them already grown, so drawing it allocates nothing.
struct MeshBuffers {
    ImageMeshScratch scratch;
    std::vector<Vec2> triangles;
};
MeshBuffers& SharedMeshBuffers() {
    static thread_local MeshBuffers buffers;
    return buffers;
}

}  // namespace

void Image::BuildMesh(const Rect& rect, std::vector<Vec2>& triangles) {
    ImageMeshParams p;
    p.rect = rect;
    p.shape = shape;
    p.cornerRadius = cornerRadius;
    // A view of the member, not a copy: the polygon must not change while the mesh is built.
    p.polygon = polygon_;
    p.filled = type == Type::Filled;
    p.fillMethod = fillMethod;
    p.fillOrigin = fillOrigin;
    p.clockwise = fillClockwise;
    p.fillAmount = fillAmount_;
    BuildImageMesh(p, SharedMeshBuffers().scratch, triangles);
}

void Image::Populate(UiDrawContext& ctx, const Matrix2D& matrix, const Rect& rect, float groupAlpha) {
    const Color c = DrawColor(ctx, groupAlpha);
    if (c.a <= 0.0f) return;
    std::vector<Vec2>& triangles = SharedMeshBuffers().triangles;
    // The builder appends, so the previous image's triangles must go first; clearing keeps the
    // capacity.
    triangles.clear();
    BuildMesh(rect, triangles);
    if (triangles.empty()) return;

    // A sprite is stretched over the rectangle: texture coordinates follow the local position.
    const Texture* texture = sprite && sprite->texture ? sprite->texture.get() : nullptr;
    Rect uv{0.0f, 0.0f, 0.0f, 0.0f};
    if (texture != nullptr && texture->width() > 0 && texture->height() > 0) {
        const Rect region = sprite->PixelRegion();
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        // Pixels to texture fractions: x 64 and width 32 in a 256-wide texture give 0.25 and
        // 0.125.
        uv = {region.x / tw, region.y / th, region.width / tw, region.height / th};
    } else {
        texture = nullptr;
    }
    const auto vertex = [&](Vec2 local) {
        Vec2 t{};
        if (texture != nullptr) {
            // Local x starts at rect.x, not 0: with x -50 and width 100, local 0 is halfway, so u
            // = 0.25 + 0.5 * 0.125 = 0.3125.
            t = {uv.x + (local.x - rect.x) / rect.width * uv.width,
                 uv.y + (local.y - rect.y) / rect.height * uv.height};
        }
        return Vertex{matrix.Apply(local), c, t};
    };
    ctx.list.Begin(ctx.sortingOrder, DrawSpace::Screen, BlendMode::Alpha, texture ? texture->id() : 0);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        ctx.list.AddTriangle(vertex(triangles[i]), vertex(triangles[i + 1]), vertex(triangles[i + 2]));
    }
}

}  // namespace platform
