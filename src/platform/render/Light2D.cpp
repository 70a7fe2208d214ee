#include "platform/render/Light2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/render/BuiltinTextures.h"

namespace platform {

namespace {
// Amounts above 1 are drawn as several layers, each at most 1, up to this many.
constexpr int kMaxLayers = 4;
}  // namespace

void Light2D::Draw(DrawContext& ctx, const DrawPass& pass) {
    if (intensity <= 0.0f || radius <= 0.0f) return;
    const Vec2 c = transform().position() + pass.offset;
    // The light adds colour × intensity. Its colour is drawn at full strength (brightest channel
    // 1) and the rest goes into the layers' alpha, so a dim colour at a high intensity (a broad
    // glow of 10) still grows with the intensity instead of stopping at a few layers.
    const float strongest = std::max({lightColor.r, lightColor.g, lightColor.b});
    if (strongest <= 0.0f) return;
    const float amount = intensity * lightColor.a * strongest;
    const int layers = std::clamp(static_cast<int>(std::ceil(amount)), 1, kMaxLayers);
    const float perLayer = std::min(amount / static_cast<float>(layers), 1.0f);
    Color tint =
        pass.Shade(Color{lightColor.r / strongest, lightColor.g / strongest, lightColor.b / strongest, 1.0f});
    tint.a *= perLayer;

    const TextureId glow = BuiltinTextures::RadialGlow()->id();
    const Vertex bl{{c.x - radius, c.y - radius}, tint, {0.0f, 1.0f}};
    const Vertex br{{c.x + radius, c.y - radius}, tint, {1.0f, 1.0f}};
    const Vertex tr{{c.x + radius, c.y + radius}, tint, {1.0f, 0.0f}};
    const Vertex tl{{c.x - radius, c.y + radius}, tint, {0.0f, 0.0f}};
    ctx.list.Begin(sortingOrder, DrawSpace::World, BlendMode::Additive, glow);
    for (int i = 0; i < layers; ++i) {
        ctx.list.AddTriangle(bl, br, tr);
        ctx.list.AddTriangle(bl, tr, tl);
    }
}

}  // namespace platform
